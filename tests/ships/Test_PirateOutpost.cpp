#include "simulation/GalaxyFixture.h"

#include "combat/FleetBattleStandIn.h"

#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "ships/PirateOutpost.h"
#include "simulation/NewsList.h"
#include "state/Abilities.h"
#include "state/GameData_Economy.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t HideoutSystem = 1;
constexpr int32_t HideoutLocation = 8;
constexpr int32_t Rich = 10'000'000;

class PirateOutpost : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    ScriptedEventSource script;
    BoxRecorder boxes{script};
    FleetBattleStandIn fleetBattle;

    void SetUp() override
    {
        SetUpTestGalaxy(11);
        PlayerShip[Ship::System] = HideoutSystem;
        PlayerShip[Ship::Location] = HideoutLocation;
        SystemNames[HideoutSystem][1] = "Tesra";
    }

    static TDataRow& Outpost() { return Locations[HideoutSystem][HideoutLocation]; }
    static int32_t SystemType() { return StarSystems[HideoutSystem][Sys::Type]; }

    void Own()
    {
        Outpost()[Loc::PropertyOwned] = 1;
        Outpost()[Loc::Balance] = 0;
        Player[PlayerF::Credits] = Rich;
    }

    std::string LastText() const { return boxes.Count() ? boxes[boxes.Count() - 1].text : std::string(); }
};

TEST_F(PirateOutpost, BuyingNeedsTheAbilityAndMoneyAndStartsWithoutDebts)
{
    Player[PlayerF::Credits] = Rich;
    Outpost()[Loc::Balance] = -7'000;
    BuyPirateOutpost();
    EXPECT_NE(LastText().find("Pirate hideout"), std::string::npos);
    EXPECT_FALSE(OutpostOwned());

    PlayerAbilities[Ability::PirateHideout] = 1;
    Player[PlayerF::Credits] = GetHideoutPrice(SystemType()) - 1;
    BuyPirateOutpost();
    EXPECT_EQ(boxes[boxes.Count() - 1].topic, "Not enough money!");
    EXPECT_FALSE(OutpostOwned());

    Player[PlayerF::Credits] = GetHideoutPrice(SystemType());
    BuyPirateOutpost();
    EXPECT_TRUE(OutpostOwned());
    EXPECT_EQ(Outpost()[Loc::Balance], 0);
    EXPECT_EQ(Player[PlayerF::Credits], 0);

    BuyPirateOutpost();
    EXPECT_EQ(LastText(), "You already own this outpost.");
}

TEST_F(PirateOutpost, EachActivityTakesItsPriceAndRunsAsNewsForItsDays)
{
    struct Case {
        OutpostActivity activity;
        int32_t newsType;
        const char* headline;
        int32_t minDays, maxDays;
        int32_t daysTaken;
    };
    const Case cases[] = {
        {OutpostActivity::Piracy, NewsType::PiratesAttack, "Tesra : Pirates attack", 360, 538, 1},
        {OutpostActivity::Blackmailing, NewsType::CrimeNetwork, "Tesra : Rumors", 180, 269, 0},
        {OutpostActivity::Drosking, NewsType::ContrabandPeak, "Tesra : Increased drosking", 180, 269, 0},
        {OutpostActivity::Supressing, NewsType::PirateSuppression, "Tesra : Pirates supress", 180, 269, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headline);
        Own();
        // A siege the pirates can join, laid after piracy's day so that no day step resolves it.
        StarSystems[HideoutSystem][Sys::Sieged] = c.activity == OutpostActivity::Supressing ? 1 : 0;
        StarSystems[HideoutSystem][Sys::SiegeAttacker] = 4;
        const int32_t day = GameDate;
        StartOutpostActivity(c.activity);
        EXPECT_EQ(Player[PlayerF::Credits], Rich - OutpostActivityPrice(c.activity, SystemType()));
        EXPECT_EQ(GameDate, day + c.daysTaken);
        const TDataRow& item = NewsItems[1];
        EXPECT_EQ(item[News::Type], c.newsType);
        EXPECT_EQ(NewsHeadlines[1], c.headline);
        EXPECT_EQ(item[News::System], HideoutSystem);
        EXPECT_GE(item[News::DaysLeft], c.minDays - c.daysTaken);
        EXPECT_LE(item[News::DaysLeft], c.maxDays);
        EXPECT_GT(OutpostActivityDaysLeft(c.activity, HideoutSystem), 0);
        EXPECT_EQ(OutpostActivityDaysLeft(c.activity, HideoutSystem + 1), 0);

        // A running activity cannot be paid for again.
        StartOutpostActivity(c.activity);
        EXPECT_EQ(LastText(), "The chosen pirate hideout action is already active.");
    }
    // The pirates fight for the owner of the system when the player's faction is neither side.
    EXPECT_EQ(NewsItems[1][News::JoinedFaction], StarSystems[HideoutSystem][Sys::Owner]);
}

TEST_F(PirateOutpost, ActivitiesAreRefusedInTheirOrder)
{
    struct Case {
        const char* name;
        bool owned;
        int32_t balance;
        int32_t credits;
        OutpostActivity activity;
        const char* text;
    };
    const Case cases[] = {
        {"not owned", false, 0, Rich, OutpostActivity::Drosking, "You have to own this outpost to use these options."},
        {"no siege before debts", true, -5, Rich, OutpostActivity::Supressing,
         "There are no enemy forces in this system that the pirates could suppress."},
        {"debts", true, -5, Rich, OutpostActivity::Blackmailing, "You first have to pay the debts of this outpost."},
        {"poor", true, 0, 1, OutpostActivity::Piracy, "Unfortunately you do not have enough money to use this option."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outpost()[Loc::PropertyOwned] = c.owned ? 1 : 0;
        Outpost()[Loc::Balance] = c.balance;
        Player[PlayerF::Credits] = c.credits;
        StartOutpostActivity(c.activity);
        EXPECT_EQ(LastText(), c.text);
        EXPECT_EQ(Player[PlayerF::Credits], c.credits);
        EXPECT_EQ(OutpostActivityDaysLeft(c.activity, HideoutSystem), 0);
    }
}

TEST_F(PirateOutpost, DebtsArePaidInFullOrTheOutpostIsAbandoned)
{
    Own();
    Outpost()[Loc::Balance] = -3'000;
    Player[PlayerF::Credits] = 3'000;
    PayOutpostDebts();
    EXPECT_EQ(Player[PlayerF::Credits], 0);
    EXPECT_EQ(Outpost()[Loc::Balance], 0);

    Outpost()[Loc::Balance] = -1;
    boxes.Answer("FMessage4", 2);
    PayOutpostDebts();
    EXPECT_TRUE(OutpostOwned());
    boxes.Answer("FMessage4", 1);
    PayOutpostDebts();
    EXPECT_FALSE(OutpostOwned());
    EXPECT_EQ(Outpost()[Loc::Balance], -1);
    EXPECT_EQ(boxes[boxes.Count() - 1].topic, "Abandon");
}

TEST_F(PirateOutpost, HidingWaitsOutTheCriminalFlagAndClearsIt)
{
    const int32_t owner = StarSystems[HideoutSystem][Sys::Owner];
    HideAtOutpost();
    EXPECT_NE(LastText().find("not criminal flagged"), std::string::npos);

    Factions[owner][Fac::CriminalFlag] = 5;
    const int32_t day = GameDate;
    boxes.Answer("FMessage4", 1);
    HideAtOutpost();
    EXPECT_EQ(GameDate, day + 5);
    EXPECT_EQ(Factions[owner][Fac::CriminalFlag], 0);
}

TEST_F(PirateOutpost, AttackingNeedsPirateBusterAndOnlyAnOwnerNamesIt)
{
    EXPECT_FALSE(AttackPirateOutpost());
    PlayerAbilities[Ability::PirateBuster] = 1;
    EXPECT_TRUE(AttackPirateOutpost());
    EXPECT_EQ(fleetBattle.battles, 1);

    RenamePirateOutpost("Nest");
    EXPECT_EQ(LocationTexts[HideoutSystem][HideoutLocation][3], "");
    Own();
    RenamePirateOutpost("Nest");
    EXPECT_EQ(LocationTexts[HideoutSystem][HideoutLocation][3], "Nest");
}

} // namespace
