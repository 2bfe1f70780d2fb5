#include "ships/PirateOutpost.h"

#include "combat/Raids.h"
#include "shell/MessageBoxService.h"
#include "ships/ShipScreensService.h"
#include "simulation/DayStep.h"
#include "simulation/NewsList.h"
#include "state/Abilities.h"
#include "state/GameData_Economy.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryLines.h"
#include "travel/TravelScreenService.h"

namespace {

constexpr int32_t NewsCount = 20;
constexpr int32_t ActivityBaseDays = 180;
constexpr int32_t ActivityExtraDays = 90;

struct ActivityFacts {
    int32_t newsType;
    const char* headline;
    int32_t (*price)(int32_t systemType);
    const char* poorText;
};

constexpr const char* PoorForCompany = "Unfortunately you do not have enough money to buy the company.";

const ActivityFacts& Facts(OutpostActivity activity)
{
    static const ActivityFacts table[OutpostActivityCount] = {
        {NewsType::PiratesAttack, "Pirates attack", GetPiracyActionPrice,
         "Unfortunately you do not have enough money to use this option."},
        {NewsType::CrimeNetwork, "Rumors", GetBlackmailActionPrice, PoorForCompany},
        {NewsType::ContrabandPeak, "Increased drosking", GetContrabandActionPrice, PoorForCompany},
        {NewsType::PirateSuppression, "Pirates supress", GetSuppressionActionPrice, PoorForCompany},
    };
    return table[static_cast<int>(activity) - 1];
}

TDataRow& Outpost() { return Locations[OutpostSystem()][OutpostLocation()]; }
int32_t OutpostSystemType() { return StarSystems[OutpostSystem()][Sys::Type]; }

void Refuse(const char* text) { ShellScreens().ShowInformation("N/A", text); }

// Piracy runs twice as long as the others.
int32_t ActivityDays(OutpostActivity activity)
{
    const int32_t days = ActivityBaseDays + Random(ActivityExtraDays);
    return activity == OutpostActivity::Piracy ? 2 * days : days;
}

// The faction the pirates fight for in a siege: the system's owner, or the player's own faction
// when it is one of the two sides.
int32_t SuppressionSide(int32_t system)
{
    const int32_t playerFaction = Player[PlayerF::Faction];
    const int32_t owner = StarSystems[system][Sys::Owner];
    if (playerFaction == StarSystems[system][Sys::SiegeAttacker] || playerFaction == owner) return playerFaction;
    return owner;
}

} // namespace

int32_t OutpostActivityPrice(OutpostActivity activity, int32_t systemType) { return Facts(activity).price(systemType); }

int32_t OutpostActivityNewsType(OutpostActivity activity) { return Facts(activity).newsType; }

int32_t OutpostActivityDaysLeft(OutpostActivity activity, int32_t system)
{
    const int32_t type = OutpostActivityNewsType(activity);
    for (int32_t k = 1; k <= NewsCount; ++k) {
        const TDataRow& item = NewsItems[k];
        if (item[News::Present] > 0 && item[News::DaysLeft] > 0 && item[News::System2] == system &&
            item[News::Type] == type)
            return item[News::DaysLeft];
    }
    return 0;
}

int32_t OutpostSystem() { return PlayerShip[Ship::System]; }
int32_t OutpostLocation() { return PlayerShip[Ship::Location]; }
bool OutpostOwned() { return Outpost()[Loc::PropertyOwned] != 0; }

void BuyPirateOutpost()
{
    const int32_t price = GetHideoutPrice(OutpostSystemType());
    if (Outpost()[Loc::PropertyOwned] == 1) return Refuse("You already own this outpost.");
    if (PlayerAbilities[Ability::PirateHideout] == 0)
        return Refuse("You need to have the ability \"Pirate hideout\" in order to take over a pirate hideout.");
    if (price > Player[PlayerF::Credits]) return ShellScreens().ShowInformation("Not enough money!", PoorForCompany);
    ShellScreens().ShowInformation("Buy outpost", "Congratulations! You are the owner of this pirate outpost.");
    Player[PlayerF::Credits] -= price;
    Outpost()[Loc::PropertyOwned] = 1;
    Outpost()[Loc::Balance] = 0;
    ShipScreens().RefreshPirateOutpost();
    // The purchase plays the background story's steps waiting for the player to act on or to arrive
    // at the place; the planet tiers wait for their own moments.
    RunPendingStoryStepsAt({StoryStep::TriggerActOn, StoryStep::TriggerArrive}, OutpostSystem(), OutpostLocation());
}

namespace {

// Pays the debts in full, or with too little money offers to give the outpost up.
void SettleDebts(int32_t debts)
{
    const int32_t credits = Player[PlayerF::Credits];
    if (credits >= debts && credits > 0) {
        Player[PlayerF::Credits] -= debts;
        Outpost()[Loc::Balance] = 0;
        ShellScreens().ShowInformation(LocationTexts[OutpostSystem()][OutpostLocation()][Loc::TextCodeName],
                                       "You pay the debts.");
        return;
    }
    if (!ShellScreens().AskYesNo("Not enough money",
                                 "You do not have enough money to pay everything. Do you want to abandon the outpost?"))
        return;
    // The debts stay with the place.
    Outpost()[Loc::PropertyOwned] = 0;
    ShellScreens().ShowInformation("Abandon", "You abandon the outpost. Soon someone else takes your place.");
}

} // namespace

void PayOutpostDebts()
{
    if (!OutpostOwned()) return Refuse("You have to own this outpost to use these options.");
    const int32_t debts = -Outpost()[Loc::Balance];
    if (debts > 0) SettleDebts(debts);
    ShipScreens().RefreshPirateOutpost();
}

void StartOutpostActivity(OutpostActivity activity)
{
    const int32_t s = OutpostSystem();
    const ActivityFacts& facts = Facts(activity);
    const int32_t price = facts.price(OutpostSystemType());
    if (OutpostActivityDaysLeft(activity, s) > 0) return Refuse("The chosen pirate hideout action is already active.");
    if (!OutpostOwned()) return Refuse("You have to own this outpost to use these options.");
    if (activity == OutpostActivity::Supressing && StarSystems[s][Sys::Sieged] == 0)
        return Refuse("There are no enemy forces in this system that the pirates could suppress.");
    if (Outpost()[Loc::Balance] < 0) return Refuse("You first have to pay the debts of this outpost.");
    if (price > Player[PlayerF::Credits]) return ShellScreens().ShowInformation("Not enough money!", facts.poorText);

    Player[PlayerF::Credits] -= price;
    const int32_t k = PushNewsItem();
    TDataRow& item = NewsItems[k];
    item[News::Present] = 1;
    item[News::Type] = facts.newsType;
    item[News::Day] = GameDate;
    item[News::DaysLeft] = ActivityDays(activity);
    item[News::System] = s;
    item[News::System2] = s;
    if (activity == OutpostActivity::Supressing) item[News::JoinedFaction] = SuppressionSide(s);
    NewsHeadlines[k] = SystemNames[s][1] + " : " + facts.headline;
    if (activity == OutpostActivity::Piracy) {
        AdvanceDay();
        DrawSystemView(1, s);
    }
    ShipScreens().RefreshPirateOutpost();
    TravelScreens().UpdateShipsLog();
    TravelScreens().ShowNewsItem(k);
}

void HideAtOutpost()
{
    const int32_t s = OutpostSystem();
    const int32_t owner = StarSystems[s][Sys::Owner];
    const int32_t days = Factions[owner][Fac::CriminalFlag];
    if (days == 0)
        return Refuse("You are not criminal flagged in this system at this time. If you have been caught comitting a "
                      "crime you can use this option to wait until your criminal flag has been lifted.");
    if (!ShellScreens().AskYesNo("Hide", "Do you really wish to hide " + std::to_string(days) +
                                             " days until the criminal flag wears off?"))
        return;
    for (int32_t day = 0; day < days; ++day) AdvanceDay();
    // Whatever the days did to the flag, the pirates have kept the player out of sight.
    Factions[owner][Fac::CriminalFlag] = 0;
    DrawSystemView(1, s);
}

bool ExploreOutpost()
{
    if (RunStoryStepsOnExplore(OutpostSystem(), OutpostLocation())) return true;
    Refuse("You do not want to attract any more attention. Explore a different place or return at a later time.");
    return false;
}

bool AttackPirateOutpost()
{
    if (PlayerAbilities[Ability::PirateBuster] == 0) {
        Refuse("You need to have the ability \"Pirate buster\" in order to attack a pirate outpost.");
        return false;
    }
    RaidPirateBase();
    return true;
}

void LeavePirateOutpost()
{
    AdvanceDay();
    DrawSystemView(1, OutpostSystem());
}

void RenamePirateOutpost(const std::string& codeName)
{
    if (!OutpostOwned()) return;
    LocationTexts[OutpostSystem()][OutpostLocation()][Loc::TextCodeName] = codeName;
}
