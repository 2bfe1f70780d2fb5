/*
 * Tests the step from one day to the next, mostly by setting the game state, calling AdvanceDay
 * and looking at the state and the recorded boxes. Short tests bring single counters, a loan,
 * shields or radar contacts to their limits; two long runs play thousands of days, one checking
 * rules that must hold after each day, the other comparing two ways of drawing mission offers. The
 * state is global, so every test starts from SetUpTestGalaxy with a fixed seed, and some call it
 * again between cases.
 */
#include "simulation/GalaxyFixture.h"

#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "simulation/DayStep.h"
#include "simulation/Markets.h"
#include "simulation/MissionKinds.h"
#include "simulation/MissionOffers.h"
#include "simulation/PlainOfferDraws.h"
#include "simulation/RadarRefill.h"
#include "state/Abilities.h"
#include "state/IntMath.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/TravelScreenService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace {

class DayStep : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    ScriptedEventSource script;
    // boxes is built from script, so script has to be declared first.
    BoxRecorder boxes{script};

    void SetUp() override { SetUpTestGalaxy(4242); }
};

// The travel screens as far as a day's rules look at them: a flight is under way.
class FlightUnderway final : public TravelView {
public:
    FlightUnderway() : replaced_(InstallTravelView(this)) {}
    // Puts back the view that was there before, so views have to go in the reverse order of their
    // coming; a local object does this by itself.
    ~FlightUnderway() override { InstallTravelView(replaced_); }
    bool FlightWindowVisible() const override { return true; }

private:
    TravelView* replaced_;
};

// A year has 360 days here, so GameDate starts one day before 35 full years, and 35 + 35 = 70. The
// other events are set up to fall due on the same day.
TEST_F(DayStep, BoxesOfOneDayComeInTheOrderOfItsSteps)
{
    // Age 70 is reached today (profession 1 starts at 35): story page, warning, then the end of the
    // siege the mission belongs to, then loan, then investment income, then the escaped criminal flag.
    GameDate = 35 * 360 - 1;
    const int32_t besieged = 5;
    StarSystems[besieged][Sys::Sieged] = 1;
    StarSystems[besieged][Sys::SiegeAttacker] = 4;
    StarSystems[besieged][Sys::SiegeLength] = 300;
    // Day 299 of 300: today's step completes the siege.
    StarSystems[besieged][Sys::SiegeDays] = 299;
    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::SiegeSystem] = besieged;
    Player[PlayerF::Loan] = 1000;
    // Falls to 30 today, which brings the reminder. The twenty days further down take it to 10 and
    // must bring no other.
    Player[PlayerF::LoanDaysLeft] = 31;
    PlayerAbilities[Ability::Tycoon] = 1;
    Player[PlayerF::InvestmentDays] = 200;
    Factions[2][Fac::CriminalFlag] = 1;
    AdvanceDay();
    const std::vector<std::string> expected = {"Old age...", "Warning", "Mission canceled", "Loan", "", "Escaped!"};
    EXPECT_EQ(boxes.Topics(), expected);
    EXPECT_EQ(boxes[0].box, "Form38");
    EXPECT_EQ(boxes[4].box, "FMessage7");
    // 5% of the 10,000 credits from SetUpTestGalaxy are 500, so no earlier step of this day may
    // touch the credits.
    EXPECT_EQ(boxes[4].text, "Your different investments (\"Tycoon ability\") increase your wealth by 5%. You "
                             "receive $ 500.");
    EXPECT_EQ(boxes[5].text, "You have escaped the investigations of the Outer Rim Alliance and your criminal "
                             "flag has weared off.");

    // The age stays 70 for a year: no more age boxes.
    boxes.Clear();
    for (int day = 0; day < 20; ++day) AdvanceDay();
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(DayStep, UnpaidLoanDoublesWithoutOverflowing)
{
    // Doubled this would be 3,000,000,000, above the 2,147,483,647 an int32_t can hold, so the
    // loan must stop at MaxInt32.
    Player[PlayerF::Loan] = 1'500'000'000;
    Player[PlayerF::LoanDaysLeft] = 1;
    AdvanceDay();
    EXPECT_EQ(Player[PlayerF::Loan], MaxInt32);
    EXPECT_EQ(Player[PlayerF::LoanDaysLeft], 500);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "You have not paid back your debt in time. The loan is automatically renewed with a "
                             "doubled interest rate!");
}

TEST_F(DayStep, CountersAtTheLowestNumberStopThereInsteadOfWrappingAround)
{
    // A saved game may hold any number in these fields; wrapping would turn them into ~68 years.
    struct Case {
        const char* what;
        // Points into the global rows, so the same table sets the counters and reads them back
        // after the day.
        int32_t* counter;
        // Two floors occur: the governor and bar waits end at -100, the others at 0.
        int32_t after;
    };
    TDataRow& location = Locations[2][1];
    const Case cases[] = {
        {"governor wait", &location[Loc::GovernorWait], -100},
        {"second governor wait", &location[Loc::GovernorWait2], -100},
        {"bar wait", &location[Loc::BarWait], -100},
        {"raid wait", &location[Loc::RaidWait], 0},
        {"family visit wait", &location[Loc::FamilyVisitWait], 0},
        {"war bond lock", &Player[PlayerF::WarBondLockDays], 0},
    };
    for (const Case& c : cases) *c.counter = MinInt32;
    AdvanceDay();
    for (const Case& c : cases) EXPECT_EQ(*c.counter, c.after) << c.what;

    // Checked apart: the day refills the player's system with new contacts right after.
    TDataRow& contact = RadarContacts[3];
    contact[Radar::Present] = 1;
    contact[Radar::DaysLeft] = MinInt32;
    AgeRadarContacts();
    EXPECT_EQ(contact[Radar::Present], 0);
    // One day less than MinInt32 does not fit; wrapped round to MaxInt32 it would keep the contact
    // alive, so the contact goes and the number stays unchanged.
    EXPECT_EQ(contact[Radar::DaysLeft], MinInt32);
}

TEST_F(DayStep, EndedGameStopsTheRestOfTheDay)
{
    // Earth has fallen: the war's end retires the player, and no story or later step runs.
    StarSystems[1][Sys::Owner] = 4;
    Player[PlayerF::Faction] = 1;
    const int32_t date = GameDate;
    AdvanceDay();
    EXPECT_EQ(GameEnded, 1);
    EXPECT_EQ(Player[PlayerF::WarOutcomeAnnounced], 1);
    // The news, then the retirement: six steps, the title and the high scores.
    ASSERT_EQ(boxes.Count(), 9u);
    EXPECT_EQ(boxes[0].topic, "Defeat!");
    EXPECT_EQ(boxes[8].topic, "Highscore");
    AdvanceDay();
    // The day that ended the game still counts, but the second AdvanceDay must not move the date
    // again.
    EXPECT_EQ(GameDate, date + 1);
}

TEST_F(DayStep, TreasureFleetEndsAndRestartsAfterItsPause)
{
    Player[PlayerF::TreasureFleetSystem] = 1;
    // One day left, so the fleet ends today. The counter then turns to -1, not 0, and counts the
    // pause downwards.
    Player[PlayerF::TreasureFleetCounter] = 1;
    AdvanceDay();
    EXPECT_EQ(Player[PlayerF::TreasureFleetSystem], 0);
    EXPECT_EQ(Player[PlayerF::TreasureFleetCounter], -1);
    // These 178 days take the counter from -1 to -179, still within the pause.
    for (int day = 0; day < 178; ++day) AdvanceDay();
    EXPECT_EQ(Player[PlayerF::TreasureFleetSystem], 0);
    int days = 0;
    // The limit of 100 days ends the loop if no fleet ever starts, and the expectations below then
    // fail.
    while (Player[PlayerF::TreasureFleetSystem] == 0 && days < 100) {
        AdvanceDay();
        ++days;
        ASSERT_GE(Player[PlayerF::TreasureFleetCounter], -180);
    }
    // Faction 1 owns system 22 in the galaxy, so the fleet starts there.
    EXPECT_EQ(Player[PlayerF::TreasureFleetSystem], 22);
    EXPECT_EQ(Player[PlayerF::TreasureFleetCounter], 60);
}

TEST_F(DayStep, ShieldsEndTheDayBetweenHalfAndFull)
{
    const int32_t most = GetShipMaxShields(PlayerShip[Ship::ShipClass], PlayerSide);
    // One start below half and one above full: 0 must rise to most / 2, and most + 500 must drop
    // to most.
    for (int32_t start : {0, most + 500}) {
        PlayerShip[Ship::Shields] = start;
        AdvanceDay();
        EXPECT_EQ(PlayerShip[Ship::Shields], start == 0 ? most / 2 : most);
    }
}

TEST_F(DayStep, RadarContactsStayWithinTheTrackingLimit)
{
    struct Case {
        int ability;
        int32_t limit;
    };
    for (const Case c : {Case{0, 4}, Case{Ability::Tracking, 6}, Case{Ability::AdvancedTracking, 10}}) {
        // Clears the ability and the contacts of the case before and seeds the generator anew, so
        // the cases do not affect each other.
        SetUp();
        if (c.ability) PlayerAbilities[c.ability] = 1;
        int32_t most = 0;
        for (int day = 0; day < 60; ++day) {
            AdvanceDay();
            int32_t present = 0;
            for (int slot = 1; slot <= LastRadarContact; ++slot) present += RadarContacts[slot][Radar::Present] > 0;
            most = std::max(most, present);
        }
        // Equal, not just at most: within the sixty days the limit must be reached as well as
        // kept.
        EXPECT_EQ(most, c.limit) << "ability " << c.ability;
    }
}

// A Bounty or Abduction mission's target turns up among the contacts of its target system with the
// mission's ship and faction, as a named person whose sentences come from the long lists.
TEST_F(DayStep, MissionTargetsTurnUpAmongTheContactsOfTheirSystem)
{
    constexpr int32_t TargetClass = 12;
    constexpr int32_t TargetFaction = 4;
    struct Case {
        int32_t kind, contactKind;
    };
    for (const Case c : {Case{MissionKind::Bounty, Radar::KindPirate}, Case{MissionKind::Abduction, Radar::KindMilitary}}) {
        SetUp();
        // Allows up to ten contacts, which gives the target more chances to turn up.
        PlayerAbilities[Ability::AdvancedTracking] = 1;
        PlayerAbilities[Ability::Intelligence] = 1;
        ActiveMission[Mission::Present] = 1;
        ActiveMission[Mission::Kind] = c.kind;
        ActiveMission[Mission::TargetSystem] = PlayerShip[Ship::System];
        ActiveMission[Mission::EnemyClass] = TargetClass;
        ActiveMission[Mission::EnemyFaction] = TargetFaction;
        ActiveMission[Mission::Clues] = 25;
        int targets = 0, beyondTheShortLists = 0;
        for (int day = 0; day < 100; ++day) {
            // Each round starts from an empty list, so a target found once is not counted again in
            // later rounds.
            for (int slot = 1; slot <= LastRadarContact; ++slot) RadarContacts[slot].fill(0);
            RefillRadarContacts();
            for (int slot = 1; slot <= LastRadarContact; ++slot) {
                const TDataRow& contact = RadarContacts[slot];
                if (contact[Radar::MissionTarget] != 1) continue;
                ++targets;
                EXPECT_EQ(contact[Radar::Kind], c.contactKind);
                EXPECT_EQ(contact[Radar::ShipClass], TargetClass);
                EXPECT_EQ(contact[Radar::Faction], TargetFaction);
                EXPECT_EQ(contact[Radar::Speciality], 2);
                for (int field : {Radar::TextVariant1, Radar::TextVariant2}) {
                    EXPECT_GE(contact[field], 1);
                    EXPECT_LE(contact[field], 20);
                    // Adds 1 for a variant from 11 to 20. A total of 0 would mean that only the
                    // short lists were used.
                    beyondTheShortLists += contact[field] > 10;
                }
            }
        }
        EXPECT_EQ(ActiveMission[Mission::Clues], 10) << "clues count up to ten";
        EXPECT_GT(targets, 0) << c.kind;
        EXPECT_GT(beyondTheShortLists, 0) << c.kind;
        EXPECT_GE(ActiveMission[Mission::NicknameVariant], 1);
    }
}

// --- The long run --------------------------------------------------------------------------

void CheckInvariants(int day)
{
    // Names the day in each failure below. An ASSERT leaves only this function, so the caller has
    // to ask HasFatalFailure itself.
    SCOPED_TRACE("day " + std::to_string(day));
    int32_t news = 0;
    for (int n = 1; n <= LastNewsItem; ++n) news += NewsItems[n][News::Present] > 0;
    ASSERT_LE(news, 20);
    // Items are kept in rows 1 to 20; the rows on either side must stay empty.
    EXPECT_EQ(NewsItems[0][News::Present], 0);
    EXPECT_EQ(NewsItems[21][News::Present], 0);
    for (int s = 1; s <= LastSystem; ++s) {
        const TDataRow& row = StarSystems[s];
        if (row[Sys::Exists] <= 0) continue;
        ASSERT_GE(row[Sys::Owner], 0);
        ASSERT_LE(row[Sys::Owner], LastFaction);
        if (row[Sys::Sieged] > 0) {
            ASSERT_GE(row[Sys::SiegeAttacker], 1);
            ASSERT_LE(row[Sys::SiegeAttacker], 4);
            ASSERT_NE(row[Sys::SiegeAttacker], row[Sys::Owner]);
            // A siege whose days reach its length is settled in that day's step, so an open one
            // stays short of it.
            ASSERT_LT(row[Sys::SiegeDays], row[Sys::SiegeLength]);
        }
        for (int slot = 1; slot <= LastSpawn; ++slot) {
            const TDataRow& spawn = Spawns[s][slot];
            if (spawn[Spawn::Present] == 0) continue;
            ASSERT_GE(spawn[Spawn::DaysLeft], 1);
            ASSERT_LE(spawn[Spawn::DaysLeft], 15);
        }
        for (int l = 1; l <= LastLocation; ++l) {
            if (!IsMarket(s, l)) continue;
            for (int g = 1; g <= 18; ++g) {
                ASSERT_GE(LocationStock[s][l][g], 0);
                ASSERT_GE(LocationPrices[s][l][g], 0);
            }
        }
    }
    for (int s = 1; s <= LastSystem; ++s)
        for (int slot = 1; slot <= LastMissionSlot; ++slot) {
            const TDataRow& offer = MissionBoards[s][slot];
            if (offer[Mission::Present] == 0) continue;
            const int32_t kind = offer[Mission::Kind];
            ASSERT_GE(kind, MissionKind::SearchAndDestroy);
            // The range leaves Flagship out: that kind must not appear on a board.
            ASSERT_LT(kind, MissionKind::Flagship);
            ASSERT_GT(offer[Mission::Reward], 0) << "kind " << kind;
            ASSERT_GE(offer[Mission::TargetSystem], 0);
            ASSERT_LE(offer[Mission::TargetSystem], LastSystem);
            ASSERT_GE(offer[Mission::TargetLocation], 0);
            ASSERT_LE(offer[Mission::TargetLocation], LastLocation);
            // These kinds need an enemy ship, so 0 as its class is refused; the other kinds may
            // leave it empty.
            if (kind == MissionKind::SearchAndDestroy || kind == MissionKind::Ambush || kind == MissionKind::Bounty ||
                kind == MissionKind::Strike || kind == MissionKind::Assault || kind == MissionKind::Abduction) {
                ASSERT_GE(offer[Mission::EnemyClass], 1) << "kind " << kind;
                ASSERT_LE(offer[Mission::EnemyClass], LastShipClass);
            }
        }
    for (int c = 1; c <= LastRadarContact; ++c) {
        if (RadarContacts[c][Radar::Present] == 0) continue;
        ASSERT_GE(RadarContacts[c][Radar::ShipClass], 1);
        ASSERT_LE(RadarContacts[c][Radar::ShipClass], LastShipClass);
    }
}

// A battleship captain is offered every kind of mission the war brings.
void BecomeBattleshipCaptain()
{
    // Takes the first class of size 5. Without one the ship stays as it was and the check below
    // fails.
    for (int32_t k = 1; k <= LastShipClass; ++k)
        if (GetShipSizeClass(k) == 5) {
            PlayerShip[Ship::ShipClass] = k;
            break;
        }
    ASSERT_EQ(GetShipSizeClass(PlayerShip[Ship::ShipClass]), 5);
}

TEST_F(DayStep, TwoThousandDaysOfWarAndHiddenLocations)
{
    // A flight to a location is under way every day, so the hidden locations live too.
    const FlightUnderway flight;
    SelectedLocation = 2;
    // A fatal failure inside a helper does not stop the test by itself, hence the macro.
    ASSERT_NO_FATAL_FAILURE(BecomeBattleshipCaptain());
    std::set<int32_t> siegeKindsOffered;

    int declared = 0, opened = 0, conquered = 0, repelled = 0, appeared = 0, expired = 0;
    int32_t lastNewsDay = -1;
    std::set<std::pair<int, int>> spawnsBefore;
    for (int day = 1; day <= 2000 && GameEnded == 0; ++day) {
        std::vector<int32_t> owners(LastSystem + 1);
        int presentBefore = 0;
        for (int s = 1; s <= LastSystem; ++s) {
            owners[s] = StarSystems[s][Sys::Owner];
            for (int slot = 1; slot <= LastSpawn; ++slot) presentBefore += Spawns[s][slot][Spawn::Present] > 0;
        }
        AdvanceDay();
        int presentAfter = 0, fresh = 0;
        for (int s = 1; s <= LastSystem; ++s)
            for (int slot = 1; slot <= LastSpawn; ++slot) {
                presentAfter += Spawns[s][slot][Spawn::Present] > 0;
                // A spawn has 15 days left only on the day it appears, so this counts today's
                // arrivals.
                fresh += Spawns[s][slot][Spawn::Present] > 0 && Spawns[s][slot][Spawn::DaysLeft] == 15;
            }
        appeared += fresh;
        // What was there plus the new, less what is left: 4 before, 2 fresh and 5 after make 1
        // expired.
        expired += std::max(0, presentBefore + fresh - presentAfter);
        for (int n = 1; n <= LastNewsItem; ++n) {
            const TDataRow& item = NewsItems[n];
            // Counts today's items only, and not a second time should a day pass without moving
            // GameDate.
            if (item[News::Day] != GameDate || item[News::Day] == lastNewsDay) continue;
            declared += item[News::Type] == 5;
            opened += item[News::Type] == 7;
            conquered += item[News::Type] == 8;
            repelled += item[News::Type] == 9;
        }
        lastNewsDay = GameDate;
        // The same offer can stay on a board for days, so a set keeps each kind once.
        for (int s = 1; s <= LastSystem; ++s)
            for (int slot = 1; slot <= LastMissionSlot; ++slot)
                if (MissionBoards[s][slot][Mission::Present] > 0 && MissionBoards[s][slot][Mission::SiegeSystem] > 0)
                    siegeKindsOffered.insert(MissionBoards[s][slot][Mission::Kind]);
        CheckInvariants(day);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(declared, 0);
    EXPECT_GT(opened, 0);
    EXPECT_GT(conquered + repelled, 0);
    EXPECT_GT(conquered, 0);
    EXPECT_GT(appeared, 0);
    EXPECT_GT(expired, 0);
    EXPECT_GE(siegeKindsOffered.size(), 5u);
}

// A day's round of mission offers lists what its draws choose among once and skips the draws that
// cannot succeed (on the systems beyond the thirty, among others): on every day of three thousand
// played, from the same boards and generator, it must fill the boards and leave the generator as
// the plain draws do.
TEST_F(DayStep, MissionOfferRoundsDrawAsThePlainDrawsOnEveryDayOfThreeThousand)
{
    SetUpTestGalaxy(4242);
    boxes.Clear();
    const FlightUnderway flight;
    SelectedLocation = 2;
    BecomeBattleshipCaptain();
    // Treats the boards as one run of SystemSlots * MissionSlots rows, so they can be copied and
    // put back in a single step.
    TDataRow* const boards = &MissionBoards[0][0];
    const size_t rows = size_t(SystemSlots) * size_t(MissionSlots);
    // The boards and the next draw after the day's offers, the boards put back as they were.
    const auto offered = [&](const std::function<void()>& generate, uint64_t seed) {
        const std::vector<TDataRow> before(boards, boards + rows);
        SeedRandom(seed);
        generate();
        // The draw after the offers shows the state of the generator: one draw more or fewer in
        // the round would almost surely give another number here, even if the boards agree.
        std::pair<std::vector<TDataRow>, int32_t> after{{boards, boards + rows}, Random(1 << 30)};
        // Without this the second run would start from boards the first one had filled.
        std::copy(before.begin(), before.end(), boards);
        return after;
    };
    int differingDays = 0;
    for (int day = 1; day <= 3000 && GameEnded == 0; ++day) {
        PlainOfferDraws plain;
        const auto inRound = offered([] { GenerateMissionOffers(); }, uint64_t(day));
        const auto drawn = offered([&] { GenerateMissionOffers(plain); }, uint64_t(day));
        // Counts every differing day but reports only the first five by name.
        if (inRound != drawn && ++differingDays <= 5) ADD_FAILURE() << "day " << day;
        AdvanceDay();
    }
    // Fails if the game ended early, when fewer than 3000 days would have been compared.
    EXPECT_GT(GameDate, 2999);
    EXPECT_EQ(differingDays, 0);
}

} // namespace
