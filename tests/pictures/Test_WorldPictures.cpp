// The census of the world's pictures that the rules name: every name the code writes out in full,
// and every name a routine of the rules composes, driven over its whole domain from the game's
// tables: ships in each dress and view, missiles in flight, places and cities, equipment, the
// combat screen's gauges and the fleet battle's blips, and the faces of every skill and ability.
// A screen that asks for any of them never falls back to a placeholder, even where no test visits it.
#include "pictures/PictureCensus.h"

#include "combat/CombatPictureNames.h"
#include "combat/FleetBattle.h"
#include "ships/EquipmentOffers.h"
#include "ships/EquipmentUpgrade.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/PlayerRecord.h"
#include "trade/TradeDisplay.h"
#include "travel/LocationPictures.h"
#include "travel/StatusFigures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int32_t LastPictureId = 60;  // past the tables: an unknown id falls back to a known picture
constexpr int32_t LastRank = 10;       // past the ranks: the highest rank's captains fly advanced skills

// Whole picture names between quotation marks in the game's code, comments left out. A name that a
// stem goes in front of ("stem + "_on.jpg"", "Suffixed(stem, "M.jpg")") is no whole name.
TEST(WorldPictures, EveryPictureTheCodeNamesInFullIsDrawn)
{
    const std::regex quoted(R"re("([A-Za-z0-9][A-Za-z0-9_+\-]*\.(jpg|bmp))")re");
    const std::regex appended(R"(\+|Suffix)");
    PictureCensus census;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VIZIZIDE_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            line = line.substr(0, line.find("//"));
            for (std::sregex_iterator m(line.begin(), line.end(), quoted), end; m != end; ++m)
                if (!std::regex_search(line.substr(0, size_t(m->position(0))), appended))
                    census.Count(entry.path().filename().string() + ":" + std::to_string(number), (*m)[1]);
        }
    }
    census.ExpectAllInTheSet();
}

// Every class in the dress of every faction (the own faction flies its side's), in every view the
// screens show it; the wireframes carry no faction.
TEST(WorldPictures, EveryShipInEveryDressAndView)
{
    PictureCensus census;
    for (int32_t shipClass = StarbaseClass; shipClass <= LastShipClass; ++shipClass) {
        census.Count("GetShipTopWirePicture", GetShipTopWirePicture(shipClass));
        census.Count("GetShipSideWirePicture", GetShipSideWirePicture(shipClass));
        if (shipClass == NoShipClass) continue;
        for (int32_t faction = Fac::Pirates; faction <= Fac::OwnFaction; ++faction) {
            census.Count("GetShipScenePicture", GetShipScenePicture(shipClass, faction));
            census.Count("GetShipSmallScenePicture", GetShipSmallScenePicture(shipClass, faction));
            for (bool enemy : {false, true}) {
                census.Count("ShipLookPicture", ShipLookPicture(shipClass, faction, enemy, ShipLook::Plain));
                census.Count("ShipLookPicture", ShipLookPicture(shipClass, faction, enemy, ShipLook::Shielded));
                for (int frame = 1; frame <= FiringFrames; ++frame)
                    census.Count("ShipLookPicture", ShipLookPicture(shipClass, faction, enemy, ShipLook::Firing, frame));
            }
        }
    }
    for (int32_t type = 1; type <= LastMissileType; ++type)
        for (bool enemy : {false, true}) census.Count("MissileInFlightPicture", MissileInFlightPicture(1, type, enemy));
    census.ExpectAllInTheSet();
}

// A place's mark on the system map, its own picture and its greyed memory; the cities' pictures.
TEST(WorldPictures, EveryPlaceAndCity)
{
    PictureCensus census;
    for (int32_t id = 1; id <= LastPictureId; ++id) {
        census.Count("GetLocationSmallPicture", GetLocationSmallPicture(id));
        census.Count("GetLocationLargePicture", GetLocationLargePicture(id));
        census.Count("GetLocationGreyedPicture", GetLocationGreyedPicture(id));
        census.Count("GetCityPicture", GetCityPicture(id));
    }
    census.ExpectAllInTheSet();
}

// Every item of every equipment category as the dealer and the data sheet show it, and greyed as a
// refused upgrade shows it. The pictures do not depend on the ship, so one class stands for all.
TEST(WorldPictures, EveryEquipmentItemPlainAndGreyed)
{
    using namespace EquipmentCategory;
    constexpr int32_t LastItem[] = {LastGunType,          LastMissileType,           LastEngineType,
                                    LastCargoUpgradeType, LastTargetingComputerType, LastEcmType};
    PictureCensus census;
    for (int32_t category = First; category <= Last; ++category)
        for (int32_t item = 0; item <= LastItem[category - First]; ++item)
            for (bool greyed : {false, true})
                census.Count("EquipmentItemFace", EquipmentItemFace(category, 1, item, greyed));
    census.ExpectAllInTheSet();
}

// The combat screen's gauges and radar in both layouts, the travel screen's bars at every step, the
// trade window's quantity steps, and the fleet battle's blips of every role and class on both sides.
TEST(WorldPictures, EveryGaugeBarAndBlip)
{
    PictureCensus census;
    for (int32_t frame = 0; frame <= ShieldGaugeFrames; ++frame) census.Count("ShieldGaugePicture", ShieldGaugePicture(frame));
    for (bool large : {false, true}) {
        for (int32_t shown = 0; shown <= FiveStepGauge; ++shown)
            census.Count("ActionPointGaugePicture", ActionPointGaugePicture(large, false, shown));
        for (int32_t shown = 0; shown <= EightStepGauge; ++shown)
            census.Count("ActionPointGaugePicture", ActionPointGaugePicture(large, true, shown));
        for (bool playerSide : {false, true}) {
            for (int stage = 1; stage <= RadarStages; ++stage)
                census.Count("ReinforcementRadarPicture", ReinforcementRadarPicture(large, playerSide, stage));
            census.Count("IdleRadarPicture", IdleRadarPicture(large, playerSide));
        }
    }
    for (int32_t step = 0; step <= ShieldBarSteps; ++step) census.Count("ShieldBarPicture", ShieldBarPicture(step));
    for (int32_t step = 0; step <= ExperienceBarSteps; ++step)
        census.Count("ExperienceBarPicture", ExperienceBarPicture(step));
    for (int step = 0; step < TradeStepCount; ++step)
        for (bool on : {false, true}) census.Count("TradeStepPicture", TradeStepPicture(step, on));
    TDataRow row{};
    for (int32_t role = FleetRole::Flagship; role <= FleetRole::Escort; ++role)
        for (int32_t shipClass = StarbaseClass; shipClass <= LastShipClass; ++shipClass) {
            row[FleetShip::Role] = role;
            row[FleetShip::ShipClass] = shipClass;
            for (bool own : {false, true})
                for (bool selected : {false, true})
                    census.Count("FleetBlipPicture", FleetBlipPicture(row, own, selected));
        }
    census.ExpectAllInTheSet();
}

// Every skill in every face, in both layouts and at every rank (the highest flies advanced ones), the ship
// special standing for each special; every ship special on its data sheet; every ability in its faces.
TEST(WorldPictures, EverySkillAndAbilityInEveryFace)
{
    PictureCensus census;
    for (uint8_t large : {0, 1})
        for (int32_t rank = 1; rank <= LastRank; ++rank)
            for (int32_t special = 0; special <= LastShipSpecial; ++special) {
                ClearGameState();
                LargeLayout = large;
                Player[PlayerF::Rank] = rank;
                BarShipSpecial = special;
                for (int32_t skill = 1; skill <= LastCombatSkill; ++skill)
                    for (SkillFace face : {SkillFace::On, SkillFace::Off, SkillFace::Over, SkillFace::Active})
                        census.Count("GetCombatSkillFace", GetCombatSkillFace(skill, face));
            }
    for (int32_t special = 0; special <= LastShipSpecial; ++special)
        census.Count("GetShipSpecialFace", GetShipSpecialFace(special, SkillFace::On));
    for (int32_t ability = 1; ability <= LastAbility; ++ability)
        for (SkillFace face : {SkillFace::Off, SkillFace::Over}) census.Count("GetAbilityFace", GetAbilityFace(ability, face));
    census.ExpectAllInTheSet();
}

} // namespace
