/*
 * Turns experience points into levels and hands out what a level or a medal brings.
 * CheckCareerProgress raises the level by at most one step, pays or decorates the captain
 * depending on whether he belongs to one of the four factions, lets him choose a skill at rank
 * levels and at the last level, and finally has ApplyNewLevel recompute what a skill can
 * influence. Medals take a separate path through AwardMedal. The progress is kept in the shared
 * Player array, where ribbons, ranks and medals are recorded before their ceremony is presented.
 */
#include "crew/CareerProgress.h"

#include "audio/SoundService.h"
#include "crew/CareerAwards.h"
#include "crew/CrewScreenService.h"
#include "crew/PromisedPlanets.h"
#include "crew/Rewards.h"
#include "shell/MessageBoxService.h"
#include "simulation/Markets.h"
#include "simulation/MissionOffers.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/GameData_Equipment.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/LocationPictures.h"
#include "travel/TravelScreenService.h"

#include <string>

namespace {
constexpr int32_t SkillUpgradeLevel = 19;
constexpr const char* Congratulations = "Congratulations!";

// A faction outside this range takes the independent path, with cash instead of ribbons. The
// result also protects the `faction - 1` index in GrantOwnPlanet.
bool Member(int32_t faction) { return faction >= Fac::Federation && faction <= Fac::Dedivez; }

void RewardIndependent(int32_t level)
{
    PlayAwardJingle();
    // The last level counts as a standing even if IsRankLevel does not name it, so the final step
    // pays the higher rate.
    const bool standing = IsRankLevel(level) || level == LastExperienceLevel;
    if (!standing)
        ShellScreens().ShowInformation(
            Congratulations, "You have gathered enough experience to advance to a new experience level and get a cash "
                             "reward.");
    else if (level == LastExperienceLevel)
        ShellScreens().ShowInformation(Congratulations,
                                       "You have reached the peak of your career. Everyone in the galaxy knows "
                                       "you and your name will be known forever.");
    else
        ShellScreens().ShowInformation(Congratulations,
                                       "You have gathered enough experience to advance to a higher civilian standing.");
    // PayReward returns the amount as text, so the payment has to come before the message that
    // quotes it.
    const std::string amount = PayReward(IndependentLevelReward(level, standing));
    ShowExperienceMessage("You receive a reward of $ " + amount + " for gaining a new experience level. " +
                          (standing ? "Well done!" : "Not long now until you move up to a higher civilian standing."));
}

// At the last level a member is given a planet of the faction's heartland, or promised it.
void GrantOwnPlanet(int32_t faction)
{
    // The table starts at index 0 for faction 1, so only a member may get here; faction 0 would
    // read before its start.
    const auto [s, l] = PromisedPlanets[faction - 1];
    // Set whether the planet is granted or merely promised; its present owner only selects the
    // text.
    Player[PlayerF::HomePlanetGranted] = 1;
    const std::string where = "the planet " + LocationTexts[s][l][Loc::TextName] + " in the " +
                              SystemNames[s][Sys::TextName] + " system.";
    const std::string text =
        Locations[s][l][Loc::Owner] == faction
            ? "Congratulations! For your good services you have been granted the private ownership of " + where +
                  " This is the highest reward you ever dreamed of achieving."
            : "You have been promised the private ownership of " + where +
                  " Right now your faction is not in control of this planet. If the opportunity should arise, "
                  "conquer it and at the time you retire its yours alone!";
    ShellScreens().ShowPictureMessage(GetLocationLargePicture(Locations[s][l][Loc::Picture]), "Your own planet!", text);
}

// Runs at every level gained, not just when the ability was chosen; setting both flags again
// changes nothing.
void RevealHideoutsToSyndicate()
{
    if (!PlayerHasAbility(Ability::Syndicate)) return;
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t l = 1; l <= LastLocation; ++l) {
            if (Locations[s][l][Loc::Kind] != Loc::KindPirateHideout) continue;
            Locations[s][l][Loc::Exists] = 1;
            Locations[s][l][Loc::HideoutRevealed] = 1;
        }
}

// A skill just chosen may change the cargo hold, the hideouts shown, prices, stock and offers; the
// bars show the new level's points, which the full bar of the old one would belie.
void ApplyNewLevel()
{
    PlayerShip[Ship::CargoCapacity] = GetCargoCapacity(PlayerShip[Ship::ShipClass], PlayerShip[Ship::CargoUpgrade]);
    TravelScreens().RefreshStatusBars();
    RevealHideoutsToSyndicate();
    // Prices and stock are both renewed before the trade window is refreshed, or it would be
    // redrawn with the old figures.
    UpdateMarketPrices();
    UpdateMarketStock();
    TradeScreens().RefreshTradeWindow();
    GenerateMissionOffers();
}

void AwardMedal(int32_t flag, bool gold)
{
    const int32_t faction = Player[PlayerF::Faction];
    // The flag is both the record of the medal and the guard against a second one. It is set
    // before a screen opens, so a repeated call brings neither ceremony nor skill.
    if (Player[flag] != 0) return;
    Player[flag] = 1;
    PlayAwardJingle();
    // Only the four factions have a ceremony to hold; the medal and its ability come all the same.
    if (Member(faction)) {
        const Award award = MedalAward(faction, gold);
        CrewScreens().ComposePromotionUniform();
        CrewDecisionsInForce().presentAward(award);
    }
    ShellScreens().ShowInformation("New ability",
                                   "For every new rank or medal you receive you may choose one new ability.");
    CrewScreens().ChooseNewSkill();
}
} // namespace

// The bands are searched upwards and their upper ends are inclusive. Level 12 falls in the second
// band: 25'000 * 12 = 300'000 with a new standing, 10'000 * 12 = 120'000 without. A level above
// the last band yields 0.
int32_t IndependentLevelReward(int32_t level, bool standing)
{
    struct Band {
        int32_t highestLevel;
        int32_t standing;
        int32_t other;
    };
    static constexpr Band Bands[] = {{10, 10'000, 5'000}, {14, 25'000, 10'000}, {18, 100'000, 50'000},
                                     {LastExperienceLevel, 200'000, 100'000}};
    for (const Band& band : Bands)
        if (level <= band.highestLevel) return (standing ? band.standing : band.other) * level;
    return 0;
}

void CheckCareerProgress()
{
    // The threshold is that of the level still held, so this test must stay ahead of the
    // increment.
    if (Player[PlayerF::ExperiencePoints] < GetExperienceForLevel(Player[PlayerF::Level])) return;
    if (Player[PlayerF::Level] >= LastExperienceLevel) return;
    Player[PlayerF::Level] += 1;
    Player[PlayerF::ExperiencePoints] = 0;  // points beyond the threshold are dropped
    Player[PlayerF::Lives] += LivesPerLevel;
    const int32_t level = Player[PlayerF::Level];
    const int32_t faction = Player[PlayerF::Faction];
    const bool member = Member(faction);

    if (member)
        ShellScreens().ShowInformation(Congratulations, "You have been rewarded!");
    else
        RewardIndependent(level);

    Award award;
    bool ceremony = false;
    // At most one branch runs. A member's planet is reached only if the last level is neither a
    // ribbon nor a rank level; an independent captain skips the ribbons but still rises in Rank.
    if (member && IsRibbonLevel(level)) {
        PlayAwardJingle();
        Player[PlayerF::Ribbons] += 1;
        award = RibbonAward(faction, level);
        ceremony = true;
    } else if (IsRankLevel(level)) {
        PlayPromotionJingle();
        // Raised first, because PromotionAward is given the new rank.
        Player[PlayerF::Rank] += 1;
        award = PromotionAward(faction, Player[PlayerF::Rank], level, Player[PlayerF::Profession]);
        ceremony = true;
    } else if (member && level == LastExperienceLevel) {
        PlayPromotionJingle();
        GrantOwnPlanet(faction);
    }
    if (ceremony) {
        CrewScreens().ComposePromotionUniform();
        CrewDecisionsInForce().presentAward(award);
    }
    // Tested apart from the branches above, since the last level brings a skill to members and
    // independents alike, with or without a ceremony.
    if (IsRankLevel(level) || level == LastExperienceLevel) {
        ShellScreens().ShowInformation("New ability", "For every new rank you receive you may choose one new ability.");
        CrewScreens().ChooseNewSkill();
    }
    if (level == SkillUpgradeLevel)
        ShellScreens().ShowPictureMessage(
            GetHeroPortraitFile(), "Skill upgrade!",
            "Looking back at how you started you feel your skills have significantly improved over "
            "time. Your standard \"fire gun\", \"fire missile\" and \"fire ECM\" abilities have been "
            "upgraded.");
    // Stays last: run before ChooseNewSkill, it would miss the skill picked at this level.
    ApplyNewLevel();
}

void AwardSilverStar() { AwardMedal(PlayerF::SilverMedal, false); }

void AwardGoldStar() { AwardMedal(PlayerF::GoldMedal, true); }
