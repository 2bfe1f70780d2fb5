/*
 * Plays one day as a table of functions without parameters, which work on the shared game state:
 * the player, ship, faction, system and location records. AdvanceDay calls them from first to last
 * and looks at GameEnded before each. The order carries meaning: the date and the war move before
 * the money and the markets, and the victory check and the stories come at the end, where they
 * judge the day's results.
 */
#include "simulation/DayStep.h"

#include "crew/CareerProgress.h"
#include "shell/MessageBoxService.h"
#include "ships/OwnFaction.h"
#include "simulation/FactionWar.h"
#include "simulation/HiddenLocations.h"
#include "simulation/Markets.h"
#include "simulation/MissionOffers.h"
#include "simulation/NewsList.h"
#include "simulation/RadarRefill.h"
#include "simulation/WorldMessages.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/GameData_Economy.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryLines.h"
#include "story/StoryScreenService.h"
#include "trade/Companies.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t WaitFloor = -100;
constexpr int32_t LoanWarningDays = 30;
constexpr int32_t LoanRenewalDays = 500;
constexpr int32_t TreasureFleetStopDays = 60;
constexpr int32_t TreasureFleetPause = -180;
constexpr int32_t TreasureFleetStartChance = 50;  // R(100) <= 50
constexpr int32_t InvestmentDays = 200;

// --- 1. Location timers ----------------------------------------------------------------------

void CountDownLocationTimers()
{
    for (int s = 1; s <= LastSystem; ++s)
        for (int l = 1; l <= LastLocation; ++l) {
            TDataRow& row = Locations[s][l];
            row[Loc::BoughtToday] = 0;
            // These three go on below 0, one a day, and rest at -100; a 1 becomes 0, then -1.
            for (int field : {Loc::GovernorWait, Loc::GovernorWait2, Loc::BarWait})
                row[field] = std::max(SatSub(row[field], 1), WaitFloor);
            for (int field : {Loc::RaidWait, Loc::FamilyVisitWait}) row[field] = std::max(SatSub(row[field], 1), 0);
        }
}

// --- 2. Date and age -------------------------------------------------------------------------

struct AgeMilestone {
    int32_t age;
    const char* story;
    const char* warning;
};

constexpr const char* NeedMoreTimeWarning =
    "The older your hero gets, the longer you will need to travel from one location to the next. It\u00b4s time to "
    "retire at a local bar and start a new game.";

constexpr AgeMilestone AgeMilestones[] = {
    {70,
     "You have reached the age of 70 years. By all accounts, this is quite old for an adventurer. You know that you "
     "are starting to get too old for this job. Not everyone can achieve everything in one lifetime. Sometimes "
     "it\u00b4s best to leave things to a new generation of adventurers, just starting out and trying new ways and new "
     "abilities. You know that some decide to prolong their life with age drugs bought in bars, but do you really "
     "want to take that route?",
     "The older your hero gets, the longer you will take to travel from one location to the next. It\u00b4s time to "
     "retire at a local bar and start a new game."},
    {80,
     "You have reached the age of 80 years. People keep telling you that it\u00b4s time to retire. Not everyone can "
     "achieve everything in one lifetime. Sometimes it\u00b4s best to leave things to another generation of "
     "adventurers, just starting out and trying new ways and new abilities. You know that some decide to prolong "
     "their life with age drugs bought in bars, but do you really want to take that route?",
     NeedMoreTimeWarning},
    {120,
     "You have reached the age of 120 years. You are old and senile. Sometimes it\u00b4s difficult to eat without "
     "help. There is no sense in adventuring anymore. Not everyone can achieve everything in one lifetime. Sometimes "
     "it\u00b4s best to leave things to another generation of adventurers, just starting out and trying new ways and "
     "new abilities. You know that some decide to prolong their life with age drugs bought in bars, but do you "
     "really want to take that route?",
     NeedMoreTimeWarning},
};

void AdvanceDate()
{
    // Taken before the date moves, so that the loop below can tell the day on which an age is
    // reached from the other days of that year.
    const int32_t before = GetPlayerAge();
    GameDate = SatAdd(GameDate, 1);
    const int32_t after = GetPlayerAge();
    for (const AgeMilestone& milestone : AgeMilestones) {
        // A hero of 69 who turns 70 gets the page once; on the next day both ages are 70 and it is
        // skipped. The test is for equality, so an age that jumps over a milestone shows nothing.
        if (after != milestone.age || before == milestone.age) continue;
        ShowStoryPage("Old age...", GetHeroPortraitFile(), milestone.story);
        ShellScreens().ShowInformation("Warning", milestone.warning);
    }
}

// --- 3. War and events -----------------------------------------------------------------------

void WarAndEvents()
{
    // Relations come first: a siege opened in this call is there for ResolveSieges below, so its
    // first day is fought on the day it opens.
    UpdateFactionRelations();
    UpdateGalaxyEvents();
    ResolveSieges();
}

// --- 4. Loan ---------------------------------------------------------------------------------

void AgeLoan()
{
    if (Player[PlayerF::Loan] <= 0) return;
    Player[PlayerF::LoanDaysLeft] -= 1;
    Player[PlayerF::EarlyRepaymentWindow] = SatSub(Player[PlayerF::EarlyRepaymentWindow], 1);
    if (Player[PlayerF::LoanDaysLeft] == LoanWarningDays)
        ShellScreens().ShowInformation(
            "Loan", "You have less than 30 days left to repay your loan or the loan will automatically "
                    "renewed with a doubled interest rate!");
    if (Player[PlayerF::LoanDaysLeft] > 0) return;
    // What doubles is the amount owed: 1,000 becomes 2,000 with 500 new days, and after 470 of
    // them the warning comes again.
    Player[PlayerF::Loan] = SatMul(Player[PlayerF::Loan], 2);  // an unpaid loan stops doubling at the top
    Player[PlayerF::LoanDaysLeft] = LoanRenewalDays;
    ShellScreens().ShowInformation(
        "Loan", "You have not paid back your debt in time. The loan is automatically renewed with a doubled "
                "interest rate!");
}

// --- 5. Treasure fleet -----------------------------------------------------------------------

struct FleetStop {
    int32_t from;
    int32_t to;  // 0: the fleet's voyage ends
};

// A fleet from 22 passes 23, 7, 3, 2 and 1; one from 11 passes 10, 8, 4, 2 and 1. Either voyage
// has six stops of 60 days, 360 in all.
constexpr FleetStop TreasureFleetRoute[] = {{23, 7}, {22, 23}, {11, 10}, {10, 8}, {8, 4},
                                            {7, 3},  {4, 2},   {3, 2},   {2, 1},  {1, 0}};

constexpr int32_t FleetStartSystems[] = {22, 11};

void MoveTreasureFleet()
{
    int32_t& system = Player[PlayerF::TreasureFleetSystem];
    // Above 0 the counter holds the days left at the present stop; below 0 it counts the pause
    // between voyages.
    int32_t& counter = Player[PlayerF::TreasureFleetCounter];
    counter = SatSub(counter, 1);
    if (counter == 0)
        for (const FleetStop& stop : TreasureFleetRoute) {
            if (stop.from != system) continue;
            system = stop.to;
            counter = stop.to == 0 ? -1 : TreasureFleetStopDays;
            // One hop a day: without the break a fleet leaving 11 would also match the later
            // entries for 10, 8, 4, 2 and 1 and end its voyage at once.
            break;
        }
    // The voyage ends at -1, so the first draw for a new one comes 179 days later. A failed draw
    // leaves -180, which sinks below the limit the next day and is drawn again, so from then on
    // there is a draw a day.
    if (counter > TreasureFleetPause) return;
    counter = TreasureFleetPause;
    if (Random(100) > TreasureFleetStartChance) return;
    // System 22 is preferred; 11 gets its turn when faction 1 does not own 22. If it owns neither,
    // the counter keeps -180 and tomorrow draws again.
    for (int32_t start : FleetStartSystems)
        if (StarSystems[start][Sys::Owner] == 1) {
            system = start;
            counter = TreasureFleetStopDays;
            return;
        }
}

// --- 6. War bonds ----------------------------------------------------------------------------

void AgeWarBonds()
{
    Player[PlayerF::WarBondLockDays] = std::max(SatSub(Player[PlayerF::WarBondLockDays], 1), 0);
    int32_t& value = Player[PlayerF::WarBonds];
    if (value > 0) {
        const int32_t risk = Player[PlayerF::WarBondRisk];
        // Risk 0 costs 1 percent, 1 to 3 cost 2 to 4, and 4 or more costs 5. Bonds worth 10,000 at
        // risk 2 lose 300 on a bad day, and 15 days in 100 are bad.
        const int32_t loss = risk <= 0 ? 1 : risk >= 4 ? 5 : risk + 1;
        if (Random(100) < 15) value -= Percent(value, loss);
    }
    // Clears the risk that siege days set, so bonds bought later do not start with the old one.
    if (value <= 0) Player[PlayerF::WarBondRisk] = 0;
}

// --- 7 and 8. Property ----------------------------------------------------------------------

void UpdateProperty()
{
    UpdateCompanies();
    UpdateOwnFactionSystems();
}

void PayForOwnedHideouts()
{
    for (int s = 1; s <= LastSystem; ++s)
        for (int l = 1; l <= LastLocation; ++l) {
            TDataRow& row = Locations[s][l];
            if (row[Loc::Exists] <= 0 || row[Loc::Kind] != Loc::KindPirateHideout || row[Loc::PropertyOwned] <= 0)
                continue;
            row[Loc::PropertyDayCounter] += 1;
            if (row[Loc::PropertyDayCounter] < 7) continue;
            row[Loc::PropertyDayCounter] = 0;
            row[Loc::Balance] = SatSub(row[Loc::Balance], GetHideoutWeeklyCost(StarSystems[s][Sys::Type]));
        }
}

// --- 9. Shields ------------------------------------------------------------------------------

void RechargeShields()
{
    const int32_t most = GetShipMaxShields(PlayerShip[Ship::ShipClass], PlayerSide);
    int32_t& shields = PlayerShip[Ship::Shields];
    shields = SatAdd(shields, PlayerHasAbility(Ability::FastRecharge) ? 20 : 10);
    // Half of the maximum is the least after this step: with a maximum of 300, shields of 50 go to
    // 60 and are lifted to 150, while 295 end at 300.
    shields = std::max(std::min(shields, most), most / 2);
}

// --- 10 and 11. Markets, offers, cargo space ------------------------------------------------

// An open trade window shows the new prices and stock at once: it never offers a price the sale
// would not pay.
void MarketsAndOffers()
{
    UpdateMarketPrices();
    UpdateMarketStock();
    TradeScreens().RefreshTradeWindow();
    GenerateMissionOffers();
}

void UpdateCargoSpace()
{
    const int32_t capacity = GetCargoCapacity(PlayerShip[Ship::ShipClass], PlayerShip[Ship::CargoUpgrade]);
    if (capacity == PlayerShip[Ship::CargoCapacity]) return;
    PlayerShip[Ship::CargoCapacity] = capacity;
    TradeScreens().RefreshTradeWindow();
}

// --- 12. Price knowledge ---------------------------------------------------------------------

void LearnTodaysPrices()
{
    const bool trader = PlayerHasAbility(Ability::Trader);
    const bool advanced = PlayerHasAbility(Ability::AdvancedTrader);
    const bool algorithms = PlayerShip[Ship::TargetingComputer] == TargetingComputers::PriceAlgorithms;
    for (int s = 1; s <= LastSystem; ++s) {
        const int32_t r = Random(100);
        // Per system: 30 in 100 without help, 60 with the Trader ability or the price algorithms,
        // everything with Advanced Trader; the system the ship is in is known in each case. The
        // marks are overwritten, so yesterday's knowledge does not last.
        PricesKnownSystems[s] = ((!trader && !advanced && r < 30) || ((trader || algorithms) && r < 60) || advanced ||
                                 s == PlayerShip[Ship::System])
                                    ? 1
                                    : 0;
    }
    for (int l = 1; l <= LastLocation; ++l) {
        const int32_t r = Random(100);
        // Either ability or the algorithms opens all locations; without them it is 30 in 100. The
        // array is indexed by location number alone, so one draw serves that number in every
        // system.
        PricesKnownLocations[l] =
            ((!trader && !advanced && r < 30) || trader || advanced || algorithms || l == PlayerShip[Ship::Location]) ? 1
                                                                                                                     : 0;
    }
}

// --- 13. Investment income -------------------------------------------------------------------

void PayInvestment(int32_t divisor, const std::string& ability, const std::string& percent)
{
    Player[PlayerF::InvestmentDays] = 0;
    // The divisor and the percent text must agree: 20 goes with 5%, 10 with 10%. Credits of 10,000
    // bring 500 or 1,000.
    const int32_t v = Player[PlayerF::Credits] / divisor;
    SatAddTo(Player[PlayerF::Credits], v);
    TravelScreens().RefreshStatusBars();
    ShellScreens().ShowLootMessage("treasurer.jpg", "Your different investments (\"" + ability +
                                                        "\") increase your wealth by " + percent + ". You receive $ " +
                                                        FormatMoney(v) + ".");
}

void CollectInvestmentIncome()
{
    const bool tycoon = PlayerHasAbility(Ability::Tycoon);
    const bool advanced = PlayerHasAbility(Ability::AdvancedTycoon);
    int32_t& days = Player[PlayerF::InvestmentDays];
    if ((tycoon && !advanced) || advanced) days = SatAdd(days, 1);
    // Pays on the 201st counted day. The advanced ability replaces the plain one, so the two never
    // pay together.
    if (days > InvestmentDays && tycoon && !advanced) PayInvestment(20, "Tycoon ability", "5%");
    if (days > InvestmentDays && advanced) PayInvestment(10, "Advanced Tycoon ability", "10%");
}

// --- 16. Criminal flags ----------------------------------------------------------------------

void AgeCriminalFlags()
{
    for (int f = 1; f <= LastFaction; ++f) {
        int32_t& flag = Factions[f][Fac::CriminalFlag];
        // A flag of 2 goes to 1 silently and to 0 with the message; a flag at 0 is passed over, so
        // the news comes once.
        if (Factions[f][Fac::Exists] <= 0 || flag <= 0) continue;
        flag -= 1;
        if (flag > 0) continue;
        flag = 0;
        ShellScreens().ShowInformation("Escaped!", "You have escaped the investigations of the " + FactionLongName(f) +
                                                       " and your criminal flag has weared off.");
    }
}

// --- 18. Hidden locations --------------------------------------------------------------------

void UpdateSpawnsOnFlight()
{
    if (TravelScreens().FlightWindowVisible() && SelectedLocation > 0) UpdateSpawns();
}

// --- 20 and 21. Stories ----------------------------------------------------------------------

void RunStories()
{
    // A true result means no more stories today: the war news and the alien line wait for another
    // day.
    if (RunDailyStorySteps() || GameEnded != 0) return;
    CheckWarNews();
    AdvanceAlienStoryLine();
}

using DayStep = void (*)();

// The order is part of the rules. WarAndEvents stands before CheckWarVictory so that a capital
// taken today is judged today, and the radar contacts age before they are refilled.
constexpr DayStep DaySteps[] = {
    CountDownLocationTimers, AdvanceDate,         WarAndEvents,       AgeLoan,           MoveTreasureFleet,
    AgeWarBonds,             UpdateProperty,      PayForOwnedHideouts, RechargeShields, MarketsAndOffers,
    UpdateCargoSpace,        LearnTodaysPrices,   CollectInvestmentIncome, AgeRadarContacts, RefillRadarContacts,
    AgeCriminalFlags,        CheckCareerProgress, UpdateSpawnsOnFlight, CheckWarVictory,  RunStories,
};

} // namespace

void AdvanceDay()
{
    for (DayStep step : DaySteps) {
        // Tested before each step, so a game that has already ended does not even move the date.
        if (GameEnded != 0) return;
        step();
    }
}
