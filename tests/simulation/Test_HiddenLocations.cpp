/*
 * Checks how hidden locations appear in a system, age and expire, and what exploring them does to
 * credits, cargo, experience and the slot itself. The tests write spawns straight into the global
 * Spawns table, queue an answer or callback where a screen will ask for one, then call
 * ExploreSpawn and read the globals and the recorded boxes. Because the state is global, loops
 * that need a new start call SetUp themselves, and recorded boxes pile up until a test clears
 * them.
 */
#include "simulation/GalaxyFixture.h"

#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "platform/Label.h"
#include "ships/OwnFaction.h"
#include "ships/Screen_FleetCommand.h"
#include "simulation/HiddenLocations.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t Here = 1;

class HiddenLocations : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    ScriptedEventSource script;
    // Built from script, so it has to be declared after it: members are constructed in declaration
    // order.
    BoxRecorder boxes{script};

    void SetUp() override { SetUpTestGalaxy(7); }

    // Bypasses AddSpawn so that a test picks slot and type itself; whatever stood in the slot is
    // overwritten.
    static void Place(int32_t slot, int32_t type)
    {
        Spawns[Here][slot][Spawn::Present] = 1;
        Spawns[Here][slot][Spawn::DaysLeft] = SpawnDays;
        Spawns[Here][slot][Spawn::Type] = type;
    }

    static int32_t Present(int32_t system)
    {
        int32_t count = 0;
        for (int slot = 1; slot <= LastSpawn; ++slot) count += Spawns[system][slot][Spawn::Present] > 0;
        return count;
    }
};

TEST_F(HiddenLocations, AddSpawnFillsOnlyFreeSlotsAndNeverTheShipsOwn)
{
    PlayerShip[Ship::Location] = -2;  // the ship waits at hidden location 2 of some system
    for (int32_t s : {1, 9}) {
        for (int n = 0; n < 3; ++n) {
            const int32_t slot = AddSpawn(s);
            ASSERT_GE(slot, 1);
            EXPECT_NE(slot, 2);
            EXPECT_EQ(Spawns[s][slot][Spawn::DaysLeft], SpawnDays);
        }
        // Four slots less the ship's own leave three to fill, so the fourth call returns 0
        // although slot 2 is still empty.
        EXPECT_EQ(AddSpawn(s), 0);
        EXPECT_EQ(Spawns[s][2][Spawn::Present], 0);
    }
}

TEST_F(HiddenLocations, LocationsAgeExpireAndComeBackOnlyByChance)
{
    Place(1, Spawn::Treasure);
    // Each update takes one day off, so SpawnDays - 1 updates leave exactly the last day.
    for (int day = 1; day < SpawnDays; ++day) UpdateSpawns();
    EXPECT_EQ(Spawns[Here][1][Spawn::DaysLeft], 1);
    UpdateSpawns();
    // Expired; only a fresh location can stand there now.
    EXPECT_TRUE(Spawns[Here][1][Spawn::Present] == 0 || Spawns[Here][1][Spawn::DaysLeft] == SpawnDays);

    int32_t total = 0;
    for (int day = 0; day < 400; ++day) {
        UpdateSpawns();
        // A location counts once for each day it stands, so total is a sum of location days, not
        // of new arrivals.
        for (int s = 1; s <= LastSystem; ++s) total += Present(s);
    }
    EXPECT_GT(total, 0);
}

TEST_F(HiddenLocations, OwnFleetReturnsToEveryHomeSystem)
{
    Factions[Fac::OwnFaction][Fac::Exists] = 1;
    Player[PlayerF::Faction] = Fac::OwnFaction;
    StarSystems[Here][Sys::Owner] = Fac::OwnFaction;
    UpdateSpawns();
    int32_t fleets = 0;
    for (int slot = 1; slot <= LastSpawn; ++slot)
        if (Spawns[Here][slot][Spawn::Present] > 0 && Spawns[Here][slot][Spawn::Type] == Spawn::OwnFleet) {
            ++fleets;
            EXPECT_EQ(Spawns[Here][slot][Spawn::DaysLeft], OwnFleetSpawnDays);
            Spawns[Here][slot][Spawn::Present] = 0;  // removed by an order
        }
    EXPECT_EQ(fleets, 1);
    UpdateSpawns();
    fleets = 0;
    for (int slot = 1; slot <= LastSpawn; ++slot)
        fleets += Spawns[Here][slot][Spawn::Present] > 0 && Spawns[Here][slot][Spawn::Type] == Spawn::OwnFleet;
    EXPECT_EQ(fleets, 1);
}

TEST_F(HiddenLocations, OwnFleetOpensFleetCommandAndStays)
{
    Place(2, Spawn::OwnFleet);
    // Queued before ExploreSpawn because it has to run while Form44 is open; it closes the form so
    // that ExploreSpawn can return.
    script.Call([] {
        EXPECT_TRUE(Form44->Visible());
        EXPECT_EQ(Form44->SystemLabel->Caption(), SystemNames[Here][1]);
        Form44->Close();
    });
    ExploreSpawn(2, -2);
    EXPECT_EQ(ManagedSystem, Here);
    EXPECT_EQ(Spawns[Here][2][Spawn::Present], 1);
    EXPECT_EQ(SelectedLocation, 1);
}

TEST_F(HiddenLocations, TreasureAndArtifactSalesStayWithinTheirBounds)
{
    struct Case {
        int32_t credits, rank;
    };
    for (const Case c : {Case{0, 1}, Case{-1'000'000, 8}, Case{2'000'000'000, 8}}) {
        SetUp();
        Player[PlayerF::Credits] = c.credits;
        Player[PlayerF::Rank] = c.rank;
        Place(1, Spawn::Treasure);
        ExploreSpawn(1, -1);
        // Widened before subtracting: had the credits wrapped from two billion to a negative
        // number, the difference would not fit in 32 bits.
        const int64_t gained = int64_t(Player[PlayerF::Credits]) - c.credits;
        EXPECT_EQ(Spawns[Here][1][Spawn::Present], 0);
        if (c.credits < 2'000'000'000) {
            EXPECT_GE(gained, 2'500);
            EXPECT_LE(gained, 50'000);
        }
        EXPECT_EQ(SelectedLocation, 1);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].topic, "Treasure:");
        boxes.Clear();
    }
}

TEST_F(HiddenLocations, LifepodRevealsLocationsOnlyWhenASlotIsFree)
{
    Place(1, Spawn::Lifepod);
    Place(2, Spawn::Treasure);
    Place(3, Spawn::Treasure);
    ExploreSpawn(1, -1);  // slot 4 is free: the first AddSpawn fills it, the second finds none
    EXPECT_EQ(Spawns[Here][4][Spawn::Present], 1);
    // The lifepod gives up its slot only after both AddSpawn calls; removed earlier, it would have
    // left slot 1 free for the second one.
    EXPECT_EQ(Spawns[Here][1][Spawn::Present], 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "You open the lifepod. The crew is dead, but you are able to download information "
                             "about hidden locations [Hint: See travel map for newly spawned locations].");

    // Slots 2, 3 and 4 are still taken from the first half, so this pod fills the last free slot
    // and nothing can be revealed.
    Place(1, Spawn::Lifepod);
    ExploreSpawn(1, -1);
    EXPECT_EQ(boxes[1].text, "You open the lifepod. The crew is dead and you cannot find anything else of value.");
}

TEST_F(HiddenLocations, GhostShipLootIsCutToTheFreeSpace)
{
    PlayerShip[Ship::CargoCapacity] = 100;
    // 95 of 100 units are taken, which leaves room for the 5E that the second box names.
    PlayerCargo[1] = 95;
    Place(1, Spawn::GhostShip);
    ExploreSpawn(1, -1);
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].topic, "Ghost ship:");
    EXPECT_EQ(boxes[1].box, "FMessage7");
    EXPECT_NE(boxes[1].text.find("You loot 5E of cargo ("), std::string::npos) << boxes[1].text;
    EXPECT_NE(boxes[1].text.find("E have to be left behind due to limited cargo space)"), std::string::npos);
    EXPECT_EQ(PlayerCargo[1], 95);  // the loot is paid in credits, not put into the hold
}

TEST_F(HiddenLocations, ArtifactGivenAwayGrantsExperienceByLevel)
{
    for (int32_t level : {1, 2}) {
        SetUp();
        Player[PlayerF::Level] = level;
        Place(1, Spawn::AlienArtifact);
        boxes.Answer("FMessage2", 2);
        ExploreSpawn(1, -1);
        // SetUp leaves the experience at zero, so the whole value is the reward: a quarter of the
        // level's experience at level 1, an eighth at level 2.
        EXPECT_EQ(Player[PlayerF::ExperiencePoints], GetExperienceForLevel(level) / (level == 1 ? 4 : 8));
        ASSERT_EQ(boxes.Count(), 2u);
        EXPECT_EQ(boxes[0].options, (std::vector<std::string>{"Sell", "Give"}));
        EXPECT_EQ(boxes[1].box, "FMessage6");
        boxes.Clear();
    }
}

TEST_F(HiddenLocations, SecretDataStaysUnlessKeptWithSpySensors)
{
    PlayerShip[Ship::CargoCapacity] = 200;
    struct Case {
        int answer;
        bool sensors;
        bool taken;
    };
    // The cases share one game without a new SetUp, so each round puts back the spawn, the sensors
    // and the cargo it depends on.
    for (const Case c : {Case{2, true, false}, Case{1, false, false}, Case{1, true, true}}) {
        Place(1, Spawn::SpyData);
        PlayerShip[Ship::TargetingComputer] = c.sensors ? TargetingComputers::SpySensors : 0;
        PlayerCargo[18] = 0;
        boxes.Answer("FMessage2", c.answer);
        ExploreSpawn(1, -1);
        EXPECT_EQ(Spawns[Here][1][Spawn::Present] == 0, c.taken);
        EXPECT_EQ(PlayerCargo[18] > 0, c.taken);
    }
    // One question for each case, plus the "N/A" box of the second, where the data was wanted but
    // the sensors were absent.
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Secret data:", "Secret data:", "N/A", "Secret data:"}));
}

} // namespace
