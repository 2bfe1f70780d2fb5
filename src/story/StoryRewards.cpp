// Story effects on the captain's money and fame, the governor's favour, the battle droids aboard,
// the hideouts of the place's system and the end of a visit.
#include "story/StoryEffectKinds.h"

#include "crew/Rewards.h"
#include "shell/MessageBoxService.h"
#include "ships/GovernorDealings.h"
#include "ships/ShipScreensService.h"
#include "simulation/MissionProgress.h"
#include "state/GameData_Character.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/PatrolScan.h"
#include "travel/TravelScreenService.h"

#include <algorithm>

namespace {

// The shares of the fortune that money effects of scale 1..4 are worth, and the shares of the
// next level's experience that experience effects of scale 1..4 are worth.
constexpr int32_t FortunePercents[] = {50, 10, 5, 1};
constexpr int32_t LevelPercents[] = {100, 50, 25, 10};
constexpr int32_t GovernorLocation = 2;  // the seat whose popularity counts for the system
constexpr int32_t PopularityGain = 5;
constexpr int32_t LeastPopularityAfterFavour = 70;

// Scale 0 or below: the amount itself, at least 1; scale 1..4: that share of `base`; a larger
// scale: the amount as the share.
int32_t ScaledAmount(EffectValues values, int32_t base, const int32_t (&percents)[4])
{
    if (values.scale <= 0) return std::max(values.amount, 1);
    const int32_t percent = values.scale <= 4 ? percents[values.scale - 1] : values.amount;
    return Percent(base, percent);
}

int32_t FortuneShare(EffectValues values)
{
    const int32_t amount = ScaledAmount(values, GetPlayerFortune(), FortunePercents);
    return values.scale > 0 && amount > 0 ? RoundUpToNiceAmount(amount) : amount;
}

bool InGalaxy(int32_t system)
{
    return system >= 1 && system <= LastSystem;
}

} // namespace

void PayStoryCash(EffectValues values)
{
    const int32_t amount = FortuneShare(values);
    if (amount <= 0) return;
    const std::string paid = PayReward(amount);
    ShellScreens().ShowLootMessage("treasurer.jpg", "You receive a cash reward of $" + paid);
}

void GrantStoryExperience(EffectValues values)
{
    const int32_t points = ScaledAmount(values, GetExperienceForLevel(Player[PlayerF::Level]), LevelPercents);
    if (points <= 0) return;
    AddFame(points);
    TravelScreens().RefreshStatusBars();
    // The points granted, also when a share of the level decided them.
    ShowExperienceMessage("You receive " + std::to_string(points) +
                          " experience points. The more you have, the more likely you will be promoted.");
}

void TakeStoryMoney(EffectValues values)
{
    // No more than the captain has, but always a dollar at least, even from an empty purse.
    const int32_t amount = std::max(std::min(FortuneShare(values), Player[PlayerF::Credits]), 1);
    Player[PlayerF::Credits] = SatSub(Player[PlayerF::Credits], amount);
    TravelScreens().RefreshStatusBars();
    ShellScreens().ShowLootMessage("treasurer.jpg", "Oh No! You lose $" + FormatMoney(amount) + ".");
}

void RaiseGovernorPopularity(int32_t system, const std::string& picture)
{
    if (!InGalaxy(system)) return;
    int32_t& popularity = Locations[system][GovernorLocation][Loc::GovernorPopularity];
    popularity = std::max(SatAdd(popularity, PopularityGain), LeastPopularityAfterFavour);
    const int32_t owner = StarSystems[system][Sys::Owner];
    const bool governed = owner >= Fac::Federation && owner <= Fac::OwnFaction;
    ShellScreens().ShowPictureMessage(governed ? GovernorPortrait(system, GovernorLocation) : picture, "Governor",
                                      "Your popularity with the local governor of the " +
                                          SystemNames[system][Sys::TextName] + " system increases.");
}

void AddStoryBattleDroids(int32_t amount)
{
    const int32_t droids = std::max(amount, 1);
    SatAddTo(PlayerShip[Ship::BattleDroids], droids);
    ShellScreens().ShowInformation("Battle droids", "You get " + std::to_string(droids) + " battle droids.");
}

void ShowHiddenHideouts(int32_t system)
{
    if (!InGalaxy(system)) return;
    RevealHiddenHideouts(system, AbsentHideouts::All);
    DrawSystemView(1, PlayerShip[Ship::System]);
    // Told also when none was hidden: the story does not know.
    ShellScreens().ShowInformation("Pirate hideout",
                                   "You get to know the location of a hidden pirate hideout in this sector...");
}

void EndVisitByStory()
{
    StoryEndedVisit = 1;
    DrawSystemView(1, PlayerShip[Ship::System]);
    CheckMissionProgress();
    TradeScreens().ClosePlanetScreen();
    ShipScreens().ClosePirateOutpost();
    ShipScreens().CloseSystemManagement();
}
