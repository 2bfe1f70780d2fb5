#include "ships/OwnFactionTest.h"

#include "platform/Label.h"
#include "ships/Screen_OwnFaction_PlanetControl.h"
#include "ships/ShipScreensService.h"
#include "ships/SystemManagement.h"
#include "simulation/NewsList.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/records/NewsRecord.h"
#include "state/records/SpawnRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Infrastructure and tax rate outside 1..3 leave population and loyalty alone, which lets a test
// look at the other weekly steps by themselves.
constexpr int32_t NoLevel = 0;

class OwnFactionWeek : public OwnFactionTest {
protected:
    static void Isolate(int32_t s)
    {
        System(s)[Sys::Infrastructure] = NoLevel;
        System(s)[Sys::TaxRate] = NoLevel;
    }
    static int32_t WeeklyCosts(int32_t s)
    {
        const TDataRow& row = System(s);
        const int32_t type = row[Sys::Type];
        return GetInfrastructureCost(type, row[Sys::Infrastructure]) + GetProductionCost(type, row[Sys::Production]) +
               GetDefenseCost(type, row[Sys::DefenceChosen]);
    }
};

TEST_F(OwnFactionWeek, SystemsSettleEverySeventhDayForSeveralWeeks)
{
    SeedRandom(4071);
    System(Finis)[Sys::WeeklyDayCounter] = 3;  // joined earlier: settles on another day
    struct Week {
        int32_t population, loyalty, treasury;
    };
    std::vector<Week> weeks;
    for (int32_t day = 1; day <= 28; ++day) {
        const int32_t before = System(Hope)[Sys::Treasury];
        const int32_t finisBefore = System(Finis)[Sys::Treasury];
        UpdateOwnFactionSystems();
        EXPECT_EQ(System(Hope)[Sys::WeeklyDayCounter], day % 7);
        EXPECT_EQ(System(Finis)[Sys::Treasury] != finisBefore, (day + 3) % 7 == 0) << "day " << day;
        if (day % 7 != 0) {
            EXPECT_EQ(System(Hope)[Sys::Treasury], before) << "day " << day;
            continue;
        }
        // The week's tax follows the population the week left behind.
        EXPECT_EQ(System(Hope)[Sys::Treasury], before + OwnSystemTaxIncome(Hope) - WeeklyCosts(Hope));
        weeks.push_back({System(Hope)[Sys::Population], System(Hope)[Sys::Loyalty], System(Hope)[Sys::Treasury]});
    }
    ASSERT_EQ(weeks.size(), 4u);
    for (const Week& w : weeks) {
        EXPECT_GE(w.loyalty, 40 - 4 * 4);
        EXPECT_LE(w.loyalty, 100);
        EXPECT_GT(w.population, 1'000'000 - 4 * 50'000);
        EXPECT_LT(w.population, 1'000'000 + 4 * 150'000);
    }
    // The figures of this seed, so that a change in the order of the draws shows.
    EXPECT_EQ(weeks.back().population, 1'053'719);
    EXPECT_EQ(weeks.back().loyalty, 45);
    EXPECT_EQ(weeks.back().treasury, 11'000'000);
    EXPECT_TRUE(boxes.Topics().empty());
}

TEST_F(OwnFactionWeek, BankruptcyIsAnnouncedOnceBelowTenWeeksOfTax)
{
    Isolate(Hope);
    System(Hope)[Sys::Treasury] = -10 * OwnSystemTaxIncome(Hope);  // exactly the line: not yet bankrupt
    RunToSettlement(Hope);
    EXPECT_EQ(System(Hope)[Sys::Loyalty], 40);
    EXPECT_EQ(System(Hope)[Sys::BankruptcyNewsSent], 0);
    EXPECT_TRUE(boxes.Topics().empty());

    System(Hope)[Sys::Treasury] = -10 * OwnSystemTaxIncome(Hope) - 1;
    RunToSettlement(Hope);
    EXPECT_LE(System(Hope)[Sys::Loyalty], 39);
    EXPECT_GE(System(Hope)[Sys::Loyalty], 35);
    EXPECT_EQ(System(Hope)[Sys::BankruptcyNewsSent], 1);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].box, "FMessage8");
    EXPECT_EQ(boxes[0].topic, "News!");
    EXPECT_EQ(boxes[0].topic2, "Hope bancrupt.");
    EXPECT_EQ(boxes[0].picture, "news.jpg");
    EXPECT_EQ(NewsItems[1][News::Type], NewsType::PublicDebt);
    EXPECT_EQ(NewsItems[1][News::Subject], Hope);
    EXPECT_EQ(NewsItems[1][News::System], Hope);
    EXPECT_EQ(NewsHeadlines[1], "Hope bancrupt.");

    RunToSettlement(Hope);
    EXPECT_EQ(boxes.Count(), 1u) << "announced once until the debts are paid";
}

TEST_F(OwnFactionWeek, PopulationGrowsOrShrinksByInfrastructureUpToItsLimits)
{
    const int32_t standard = GetStandardPopulation(Sys::Agricultural);
    const int32_t drift = 50'000;
    const struct {
        int32_t infrastructure, population;
        bool changesBeyondDrift;
    } cases[] = {
        {1, standard / 2, false},      // low: shrinks only above half the standard
        {1, standard / 2 + 1, true},
        {2, standard, false},          // normal: grows only below the standard
        {2, standard - 1, true},
        {3, 2 * standard, true},       // high: still grows at twice the standard
        {3, 2 * standard + 1, false},
    };
    for (const auto& c : cases) {
        bool beyondDrift = false;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            System(Hope)[Sys::Infrastructure] = c.infrastructure;
            System(Hope)[Sys::Population] = c.population;
            RunToSettlement(Hope);
            const int32_t change = System(Hope)[Sys::Population] - c.population;
            beyondDrift = beyondDrift || change <= -drift || change >= drift;
        }
        EXPECT_EQ(beyondDrift, c.changesBeyondDrift)
            << "infrastructure " << c.infrastructure << " population " << c.population;
    }
}

TEST_F(OwnFactionWeek, HighTaxesWinLoyaltyOnlyBelowEightyAndAFew)
{
    System(Hope)[Sys::Infrastructure] = NoLevel;
    const struct {
        int32_t loyalty, highest;
    } cases[] = {{50, 52}, {83, 85}, {84, 84}, {90, 90}};
    for (const auto& c : cases) {
        int32_t highest = 0;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            SeedRandom(seed);
            System(Hope)[Sys::Loyalty] = c.loyalty;
            RunToSettlement(Hope);
            highest = std::max(highest, System(Hope)[Sys::Loyalty]);
        }
        EXPECT_EQ(highest, c.highest) << "loyalty " << c.loyalty;
    }
}

TEST_F(OwnFactionWeek, LowLoyaltyRebelsAtItsRate)
{
    const struct {
        int32_t loyalty, fewest, most;  // rebellions in 1000 weeks
    } cases[] = {{30, 0, 0}, {29, 0, 15}, {0, 70, 130}};
    for (const auto& c : cases) {
        int32_t rebellions = 0;
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            SeedRandom(seed);
            Join(Hope);
            Isolate(Hope);
            System(Hope)[Sys::Loyalty] = c.loyalty;
            RunToSettlement(Hope);
            rebellions += System(Hope)[Sys::Owner] != Fac::OwnFaction;
        }
        EXPECT_GE(rebellions, c.fewest) << "loyalty " << c.loyalty;
        EXPECT_LE(rebellions, c.most) << "loyalty " << c.loyalty;
    }
}

TEST_F(OwnFactionWeek, ARebellionTakesTheSystemAndTheLastOneCrushesTheFaction)
{
    Spawns[Hope][2][Spawn::Present] = 1;
    Spawns[Hope][2][Spawn::Type] = Spawn::OwnFleet;
    Spawns[Hope][3][Spawn::Present] = 1;
    Spawns[Hope][3][Spawn::Type] = Spawn::Treasure;
    // The first seed whose week ends in a rebellion.
    uint64_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        Join(Hope);
        Isolate(Hope);
        System(Hope)[Sys::Loyalty] = 0;
        const int32_t treasury = System(Hope)[Sys::Treasury];
        RunToSettlement(Hope);
        if (System(Hope)[Sys::Owner] == Fac::OwnFaction) continue;
        EXPECT_EQ(System(Hope)[Sys::Treasury], treasury - WeeklyCosts(Hope)) << "the last week is settled";
        break;
    }
    const int32_t rebels = System(Hope)[Sys::Owner];
    EXPECT_GE(rebels, Fac::Federation);
    EXPECT_LE(rebels, Fac::Dedivez);
    for (int32_t l = 1; l <= LastLocation; ++l) {
        if (Locations[Hope][l][Loc::Exists] > 0) {
            EXPECT_EQ(Locations[Hope][l][Loc::Owner], rebels) << l;
        }
    }
    EXPECT_EQ(Locations[Hope][2][Loc::GovernorPopularity], 20);
    EXPECT_EQ(Spawns[Hope][2][Spawn::Present], 0) << "the own fleet leaves";
    EXPECT_EQ(Spawns[Hope][3][Spawn::Present], 1);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic2, "Rebellion in Hope");
    EXPECT_EQ(NewsItems[1][News::Type], NewsType::DefectionFromOwnFaction);
    EXPECT_EQ(Player[PlayerF::Faction], Fac::OwnFaction) << "Finis is left";
    EXPECT_EQ(Factions[rebels][Fac::CriminalFlag], 0);

    boxes.Clear();
    Player[PlayerF::Race] = Fac::Dedivez;
    for (;; ++seed) {
        SeedRandom(seed);
        Join(Finis);
        Isolate(Finis);
        System(Finis)[Sys::Loyalty] = 0;
        RunToSettlement(Finis);
        if (System(Finis)[Sys::Owner] != Fac::OwnFaction) break;
    }
    const int32_t lastRebels = System(Finis)[Sys::Owner];
    EXPECT_EQ(Player[PlayerF::Faction], 0);
    EXPECT_EQ(Factions[Fac::OwnFaction][Fac::Exists], 0);
    EXPECT_EQ(Factions[lastRebels][Fac::CriminalFlag], 360);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic2, "Free Worlds crushed!");
    EXPECT_EQ(boxes[0].picture, "Dedivez_news.jpg");
    EXPECT_EQ(NewsItems[1][News::Type], NewsType::OwnFactionLost);
    EXPECT_EQ(NewsItems[1][News::System], Finis);

    boxes.Clear();
    UpdateOwnFactionSystems();
    EXPECT_EQ(System(Finis)[Sys::WeeklyDayCounter], 0) << "a lost system no longer counts its days";
}

TEST_F(OwnFactionWeek, DefenceIsBuiltOrTornDownByItsTimer)
{
    const struct {
        int32_t built, switches, timer, days;  // switches from level 1, days until in place
    } cases[] = {{1, 1, 60, 61}, {1, 2, 60, 61}, {3, 1, 1, 2}, {2, 3, 1, 2}, {2, 1, 0, 1}};
    for (const auto& c : cases) {
        Join(Hope);
        Isolate(Hope);
        System(Hope)[Sys::DefenceBuilt] = c.built;
        for (int n = 0; n < c.switches; ++n) SwitchDefence();
        const int32_t chosen = System(Hope)[Sys::DefenceChosen];
        EXPECT_EQ(System(Hope)[Sys::DefenceBuildTimer], c.timer) << "built " << c.built << " chosen " << chosen;
        for (int day = 1; day < c.days; ++day) UpdateOwnFactionSystems();
        EXPECT_EQ(System(Hope)[Sys::DefenceBuilt], chosen == c.built ? chosen : c.built);
        UpdateOwnFactionSystems();
        EXPECT_EQ(System(Hope)[Sys::DefenceBuilt], chosen) << "built " << c.built << " chosen " << chosen;
    }
    boxes.Clear();
}

TEST_F(OwnFactionWeek, DebtsArePaidInFullOrInPartAfterAQuestion)
{
    const struct {
        int32_t treasury, credits;
        int answer;
        std::vector<std::string> topics;
        int32_t treasuryAfter, creditsAfter, newsFlagAfter;
    } cases[] = {
        {0, 500, 0, {"N/A"}, 0, 500, 1},
        {-1'000, 1'000, 0, {"Debts"}, 0, 0, 0},
        {-1'000, 400, 1, {"Not enough money", "Debts"}, -600, 0, 1},
        {-1'000, 400, 2, {"Not enough money"}, -1'000, 400, 1},
        {-1'000, 0, 1, {"Not enough money", "Debts"}, -1'000, 0, 1},
        {-1'000, -50, 1, {"Not enough money", "Debts"}, -1'000, -50, 1},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        System(Hope)[Sys::Treasury] = c.treasury;
        System(Hope)[Sys::BankruptcyNewsSent] = 1;
        Player[PlayerF::Credits] = c.credits;
        if (c.answer) boxes.Answer("FMessage4", c.answer);
        PayDebts();
        EXPECT_EQ(boxes.Topics(), c.topics) << c.treasury << " " << c.credits;
        EXPECT_EQ(System(Hope)[Sys::Treasury], c.treasuryAfter) << c.treasury << " " << c.credits;
        EXPECT_EQ(Player[PlayerF::Credits], c.creditsAfter) << c.treasury << " " << c.credits;
        EXPECT_EQ(System(Hope)[Sys::BankruptcyNewsSent], c.newsFlagAfter) << c.treasury << " " << c.credits;
    }
}

TEST_F(OwnFactionWeek, TheManagementScreenSwitchesAndShowsTheSystem)
{
    System(Hope)[Sys::Population] = 1'234'567;
    System(Hope)[Sys::Treasury] = -2'500'000;
    const int32_t today = GameDate;
    Click("Form45", "Label47")      // tax rate: high -> low
        .Click("Form45", "Interface4")  // infrastructure: normal -> high
        .Click("Form45", "Label49")
        .Click("Form45", "Label49")     // production: normal -> high -> low
        .Click("Form45", "Label50")     // defence: drones -> drones and missiles
        .Click("Form45", "Interface9")  // diplomacy: nothing
        .Then([&] {
            const TForm45& f = *Form45;
            EXPECT_EQ(f.Label61->Caption(), "Free Worlds");
            EXPECT_EQ(f.Label29->Caption(), "Finis");
            EXPECT_EQ(f.Label31->Caption(), "2");
            EXPECT_EQ(f.Label27->Caption(), "Hope");
            EXPECT_EQ(f.Label13->Caption(), "Agricultural");
            EXPECT_EQ(f.Label18->Caption(), FormatMoney(1'234'567));
            EXPECT_EQ(f.Label9->Caption(), "40%");
            EXPECT_EQ(f.Label16->Caption(), "Low");
            EXPECT_EQ(f.Label20->Caption(), "High");
            EXPECT_EQ(f.Label22->Caption(), "Low");
            EXPECT_EQ(f.Label24->Caption(), "Drones (60 turns until drones, missiles)");
            EXPECT_EQ(f.Label11->Caption(), "$ " + FormatMoney(1'000'000));
            EXPECT_EQ(f.Label14->Caption(), "$ " + FormatMoney(1'500'000));
            EXPECT_EQ(f.Label5->Caption(), "$ " + FormatMoney(500'000));
            EXPECT_EQ(f.Label7->Caption(), "$ " + FormatMoney(1'000'000));
            EXPECT_EQ(f.Label35->Caption(), "Debts: $ " + FormatMoney(-2'500'000));
            EXPECT_EQ(f.Label35->FontColor(), (Color{255, 0, 0}));
        })
        .Click("Form45", "Label55");
    ShipScreens().ShowSystemManagement();
    EXPECT_FALSE(Form45->Visible());
    EXPECT_TRUE(boxes.Topics().empty());
    EXPECT_EQ(System(Hope)[Sys::TaxRate], 1);
    EXPECT_EQ(System(Hope)[Sys::Infrastructure], 3);
    EXPECT_EQ(System(Hope)[Sys::Production], 1);
    EXPECT_EQ(System(Hope)[Sys::DefenceChosen], 2);
    EXPECT_EQ(GameDate, today) << "closing the management passes no day";
}

TEST_F(OwnFactionWeek, Screenshot)
{
    System(Hope)[Sys::DefenceChosen] = 3;
    System(Hope)[Sys::DefenceBuildTimer] = 41;
    System(Hope)[Sys::Population] = 1'180'250;
    System(Hope)[Sys::Loyalty] = 57;
    RefreshSystemManagement();
    SaveScreenshot(*Form45, "ships_system_management");
}

} // namespace
