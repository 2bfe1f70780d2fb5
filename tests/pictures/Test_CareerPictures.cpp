// The census of the pictures of a captain's life that the rules compose: the portrait through the
// ages, every layer of every uniform, the ribbons, promotions and medals of every faction, the
// factions' logos, and the governors' daughters in the proposal box.
#include "pictures/PictureCensus.h"

#include "crew/CareerAwards.h"
#include "crew/CareerProgress.h"
#include "crew/Uniform.h"
#include "ships/GovernorDealings.h"
#include "simulation/NewGameSetup.h"
#include "state/FactionLogo.h"
#include "state/GameData_Character.h"
#include "state/ProfessionStart.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t DaysPerYear = 360;
constexpr int32_t OldestAge = 160;  // past the oldest portrait's age
constexpr int32_t LastRank = 10;    // past the ranks: the highest rank's titles and insignia answer
constexpr int32_t Genders[] = {1, 2};  // male, female

// Each portrait of each race (a captain's race is the faction of origin) at every age a captain
// lives to; the portraits of a race end where the routine gives none.
TEST(CareerPictures, EveryPortraitAtEveryAge)
{
    PictureCensus census;
    for (int32_t race = Fac::Pirates; race <= Fac::OwnFaction; ++race)
        for (int32_t portrait = 0;; ++portrait) {
            ClearGameState();
            Player[PlayerF::Race] = race;
            Player[PlayerF::Portrait] = portrait;
            if (GetHeroPortraitFile().empty()) break;
            for (int32_t years = 0; years <= OldestAge; ++years) {
                GameDate = years * DaysPerYear;
                census.Count("GetHeroPortraitFile", GetHeroPortraitFile());
            }
        }
    census.ExpectAllInTheSet();
}

// Every layer of every uniform a captain can wear, hidden layers too: the screen loads them all.
TEST(CareerPictures, EveryLayerOfEveryUniform)
{
    PictureCensus census;
    for (int32_t faction = Fac::Pirates; faction <= Fac::OwnFaction; ++faction)
        for (int32_t race = Fac::Pirates; race <= Fac::OwnFaction; ++race)
            for (int32_t gender : Genders)
                for (int32_t rank = 1; rank <= LastRank; ++rank) {
                    ClearGameState();
                    Player[PlayerF::Faction] = faction;
                    Player[PlayerF::Race] = race;
                    Player[PlayerF::Gender] = gender;
                    Player[PlayerF::Rank] = rank;
                    const UniformLayers u = ComposeUniformLayers();
                    census.Count("ComposeUniformLayers", u.uniform);
                    for (const UniformLayer* layer : {&u.shoulder, &u.collar, &u.silverStar, &u.goldStar,
                                                      &u.medalOfHonour, &u.awardPlace})
                        census.Count("ComposeUniformLayers", layer->picture);
                    for (const UniformLayer& layer : u.wings) census.Count("ComposeUniformLayers", layer.picture);
                    for (const UniformLayer& layer : u.ribbons) census.Count("ComposeUniformLayers", layer.picture);
                }
    census.ExpectAllInTheSet();
}

// The award ceremony's pictures for every faction at every level, rank and profession.
TEST(CareerPictures, EveryRibbonPromotionAndMedal)
{
    PictureCensus census;
    const auto count = [&](const char* routine, const Award& award) {
        census.Count(routine, award.background);
        census.Count(routine, award.medal);
    };
    for (int32_t faction = Fac::Pirates; faction <= Fac::OwnFaction; ++faction) {
        for (int32_t level = 1; level <= LastExperienceLevel; ++level) {
            count("RibbonAward", RibbonAward(faction, level));
            for (int32_t rank = 1; rank <= LastRank; ++rank)
                for (int32_t profession = Profession::First; profession <= Profession::Last; ++profession)
                    count("PromotionAward", PromotionAward(faction, rank, level, profession));
        }
        for (bool gold : {false, true}) count("MedalAward", MedalAward(faction, gold));
    }
    census.ExpectAllInTheSet();
}

// The factions' logos as a new game names them, and the governors' daughters, large, for a captain
// of every race.
TEST(CareerPictures, EveryFactionLogoAndDaughter)
{
    PictureCensus census;
    for (int32_t race = Fac::Pirates; race <= Fac::OwnFaction; ++race) {
        ClearGameState();
        WriteFactionNames();
        Player[PlayerF::Race] = race;
        for (int32_t faction = Fac::Pirates; faction <= Fac::OwnFaction; ++faction) {
            census.Count("FactionLogoPicture", FactionLogoPicture(faction));
            census.Count("LargeDaughterPicture", LargeDaughterPicture(faction));
        }
    }
    census.ExpectAllInTheSet();
}

} // namespace
