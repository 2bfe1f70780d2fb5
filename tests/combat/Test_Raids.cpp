// Raids on planets and pirate bases: the defenders by the planet's class or the system's type,
// the pirates of the player's hideouts, the boxes in their order, plunder, flags, siege support,
// the offer at a hunting planet, and the end of a destroyed outpost. The battles are decided by a
// stand-in screen.
#include "simulation/GalaxyFixture.h"

#include "combat/FleetBattle.h"
#include "combat/FleetBattleStandIn.h"
#include "combat/Raids.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "state/Abilities.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/ActOnLocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t Home = 1;
// The planet or outpost under attack; SetUp makes it the one existing location of the home system.
constexpr int32_t Target = 3;
constexpr int32_t Owner = Fac::OuterRim;

class Raids : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    // Has to be declared before boxes, which is constructed from it.
    ScriptedEventSource script;
    BoxRecorder boxes{script};
    FleetBattleStandIn battle;
    std::vector<TDataRow> enemies;  // the enemy fleet as the battle saw it

    // The galaxy is built first, because the lines after it overwrite single fields of the records
    // it fills.
    void SetUp() override
    {
        SetUpTestGalaxy(13);
        PlaySoundEffects = 0;
        Player[PlayerF::Level] = 20;  // the fame of a raid brings no promotion boxes
        PlayerShip[Ship::System] = Home;
        PlayerShip[Ship::Location] = Target;
        // No siege by default, so a won raid adds no war box unless the test asks for one.
        StarSystems[Home][Sys::Sieged] = 0;
        // Removes the other places of the system, so that no pirate hideout of the generated
        // galaxy can send help into the battle.
        for (int32_t l = 1; l <= LastLocation; ++l) Locations[Home][l][Loc::Exists] = 0;
        Planet()[Loc::Exists] = 1;
        Planet()[Loc::Owner] = Owner;
        Planet()[Loc::Kind] = Sys::Agricultural;
        Planet()[Loc::RaidWait] = 0;
        Planet()[Loc::AsteroidField] = 0;
        Factions[Owner][Fac::CriminalFlag] = 0;
        // The fleet table is copied while the battle runs, so the checks do not depend on what the
        // table holds after the raid. The + 1 is there because the end of the range is exclusive.
        // A test that sets its own duringBattle replaces this one, and enemies then stays empty.
        battle.duringBattle = [this] { enemies.assign(EnemyFleet + FirstFleetRow, EnemyFleet + LastFleetRow + 1); };
    }

    // Returns a reference into the global table, so assignments through it change the game state
    // directly.
    static TDataRow& Planet() { return Locations[Home][Target]; }
    static int32_t Flag() { return Factions[Owner][Fac::CriminalFlag]; }
    // Skips empty rows and keeps the order of the fleet table, so the result can be compared with
    // an expected line-up.
    std::vector<int32_t> EnemyClasses() const
    {
        std::vector<int32_t> classes;
        for (const TDataRow& row : enemies)
            if (row[FleetShip::Present] != 0) classes.push_back(row[FleetShip::ShipClass]);
        return classes;
    }
};

TEST_F(Raids, AWonPlanetRaidPaysFlagsAndSupportsTheSiegeInItsOrder)
{
    battle.outcome = 1;
    StarSystems[Home][Sys::Sieged] = 1;
    StarSystems[Home][Sys::SiegeDaysWonAttacker] = 4;
    StarSystems[Home][Sys::PlayerSiegeContributions] = 0;
    // If the raid simply added to -50, an addition of 120 would give 70. The range checked below
    // begins at 120 because the negative flag is lifted to 0 first.
    Factions[Owner][Fac::CriminalFlag] = -50;
    const int32_t credits = Player[PlayerF::Credits];
    RaidPlanet();

    ASSERT_EQ(boxes.Count(), 5u);
    EXPECT_EQ(boxes[0].topic, "Orbital defense!");
    EXPECT_EQ(boxes[0].picture, "OuterRim_spaceturret_scene.jpg");
    EXPECT_EQ(boxes[1].box, "FMessage6");
    EXPECT_EQ(boxes[1].picture, "treasurer.jpg");
    // rfind with position 0 tests for a beginning, which leaves the rest of the text open.
    EXPECT_EQ(boxes[1].text.rfind("You raid the planet´s capital city", 0), 0u) << boxes[1].text;
    EXPECT_EQ(boxes[2].box, "FMessage6");
    EXPECT_EQ(boxes[2].text, "You receive some experience points. The more you have the more likely you will be promoted.");
    EXPECT_EQ(boxes[3].topic, "War supported!");
    EXPECT_EQ(boxes[4].topic, "Flagged criminal!");
    // The word appears in the box after a failed raid, so its absence shows that the text for a
    // successful one was chosen.
    EXPECT_EQ(boxes[4].text.find("attempting"), std::string::npos);

    EXPECT_EQ(EnemyClasses(), std::vector<int32_t>{FleetClass::OrbitalTurrets}) << "an agricultural planet has one turret";
    const int32_t plunder = Player[PlayerF::Credits] - credits;
    EXPECT_GE(plunder, 200000);
    EXPECT_LT(plunder, 300000);
    // A won raid starts the wait that keeps a hunting planet from offering the next raid; a lost
    // one leaves it at 0.
    EXPECT_EQ(Planet()[Loc::RaidWait], 360);
    EXPECT_GE(Flag(), 120) << "a negative flag counts as none";
    EXPECT_LT(Flag(), 240);
    // The raid counts as three days for the attacker: 4 + 3 = 7.
    EXPECT_EQ(StarSystems[Home][Sys::SiegeDaysWonAttacker], 7);
    EXPECT_EQ(StarSystems[Home][Sys::PlayerSiegeContributions], 1);
    EXPECT_EQ(StarSystems[Home][Sys::LastContributionKind], 1);
}

TEST_F(Raids, ALostOrAbandonedPlanetRaidOnlyFlagsThePlayer)
{
    battle.outcome = 0;
    const int32_t credits = Player[PlayerF::Credits];
    RaidPlanet();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Orbital defense!", "Flagged criminal!"}));
    EXPECT_NE(boxes[1].text.find("attempting"), std::string::npos);
    EXPECT_GE(Flag(), 120);
    EXPECT_LT(Flag(), 240);
    EXPECT_EQ(Player[PlayerF::Credits], credits);
    EXPECT_EQ(Planet()[Loc::RaidWait], 0);
}

TEST_F(Raids, TheDefenceGrowsWithThePlanetsClass)
{
    // A capital gets three turrets, two missiles and three cruisers, in that order in the first
    // eight rows. Index 0 of enemies is FirstFleetRow.
    constexpr int32_t T = FleetClass::OrbitalTurrets, M = FleetClass::CruiseMissile;
    Planet()[Loc::Kind] = Sys::Capital;
    Planet()[Loc::Owner] = Fac::Federation;
    Factions[Fac::Federation][Fac::CriminalFlag] = 0;
    // The last two rows may hold drones or stay empty, so several seeds are run to meet different
    // draws. The rest of the line-up has to be the same for each of them.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        RaidPlanet();
        ASSERT_EQ(enemies[0][FleetShip::ShipClass], T);
        EXPECT_EQ(enemies[1][FleetShip::ShipClass], T);
        EXPECT_EQ(enemies[2][FleetShip::ShipClass], T);
        EXPECT_EQ(enemies[3][FleetShip::ShipClass], M);
        EXPECT_EQ(enemies[4][FleetShip::ShipClass], M);
        for (int i = 5; i < 8; ++i) EXPECT_EQ(enemies[i][FleetShip::Role], FleetRole::Cruiser) << seed;
        for (int i = 8; i < 10; ++i)
            EXPECT_TRUE(enemies[i][FleetShip::Present] == 0 || enemies[i][FleetShip::ShipClass] == FleetClass::Drones)
                << "the Federation's drones fill empty rows";
        EXPECT_EQ(boxes[0].picture, "Federation_spaceturret_scene.jpg");
        // Otherwise boxes[0] would still be the opening box of the first raid.
        boxes.Clear();
    }
}

TEST_F(Raids, PiratesOfAnOwnedHideoutJoinThePlanetRaid)
{
    TDataRow& hideout = Locations[Home][7];
    hideout[Loc::Exists] = 1;
    hideout[Loc::Kind] = Loc::KindPirateHideout;
    // Ownership is what makes the hideout help; the test's name and the box at the start of the
    // raid both hang on it.
    hideout[Loc::PropertyOwned] = 1;
    std::vector<TDataRow> own;
    // Takes the place of the callback from SetUp, because this test looks at the player's fleet
    // and not at the defenders. The vector is captured by reference and outlives the raid below.
    battle.duringBattle = [&own] { own.assign(PlayerFleet + FirstFleetRow, PlayerFleet + LastFleetRow + 1); };
    RaidPlanet();
    ASSERT_EQ(boxes.Topics().at(0), "Reinforcements!");
    ASSERT_EQ(own.size(), 10u);
    // The help follows the first row in a fixed order: a pirate cruiser, a ship of the player's
    // own side, an escort, and then an empty row.
    EXPECT_EQ(own[1][FleetShip::Faction], Fac::Pirates);
    EXPECT_EQ(own[1][FleetShip::Role], FleetRole::Cruiser);
    EXPECT_EQ(own[2][FleetShip::Faction], OwnSideFaction());
    EXPECT_EQ(own[3][FleetShip::Role], FleetRole::Escort);
    EXPECT_EQ(own[4][FleetShip::Present], 0);
}

TEST_F(Raids, AHuntingPlanetOffersTheRaidOnlyWithPlunderAndAnExpiredWait)
{
    SelectedSystem = Home;
    SelectedLocation = Target;
    struct Case {
        int32_t plunder, wait;
        int answer;
        bool offered, raided;
    };
    // Answer 1 accepts the raid and 2 declines it. The first case lacks the plunder ability and
    // the second still has a wait of 10, so neither gets the question.
    const Case cases[] = {{0, 0, 1, false, false}, {1, 10, 1, false, false}, {1, 0, 2, true, false}, {1, 0, 1, true, true}};
    for (const Case& c : cases) {  // the owner hunts the player
        boxes.Clear();
        battle.battles = 0;
        PlayerAbilities[Ability::Plunder] = c.plunder;
        Planet()[Loc::RaidWait] = c.wait;
        // Set again for each case, since an accepted raid raises the flag.
        Factions[Owner][Fac::CriminalFlag] = 5;
        // An answer is prepared just for the cases that show the question.
        if (c.offered) boxes.Answer("FMessage2", c.answer);
        ActOnSelectedLocation();
        const std::vector<std::string> topics = boxes.Topics();
        ASSERT_FALSE(topics.empty());
        EXPECT_EQ(topics[0] == "Raid planet?", c.offered) << topics[0];
        EXPECT_EQ(battle.battles, c.raided ? 1 : 0);
        if (c.offered) {
            EXPECT_EQ(boxes[0].text, "Do you wish to attempt to raid and plunder this planet? You can expect a weak "
                                     "resistance and few rewards.");
        }
        // Without a raid the landing goes on to the patrols.
        EXPECT_EQ(topics.back() == "Careful!", !c.raided) << topics.back();
    }
}

TEST_F(Raids, AWonBaseRaidPaysHalfAndRemovesTheOutpost)
{
    // The number of cruisers follows the type of the system, not the kind of the location, which
    // is the hideout itself here.
    StarSystems[Home][Sys::Type] = Sys::Capital;
    Planet()[Loc::Kind] = Loc::KindPirateHideout;
    battle.outcome = 1;
    const int32_t credits = Player[PlayerF::Credits];
    RaidPirateBase();
    EXPECT_EQ(boxes[0].topic, "Base raid!");
    EXPECT_EQ(boxes[0].picture, "Pirate_base_scene.jpg");
    EXPECT_EQ(boxes[1].text.rfind("For the destruction of the pirate hideout you receive a reward of ", 0), 0u);
    const std::vector<int32_t> classes = EnemyClasses();
    ASSERT_EQ(classes.size(), 4u) << "the base and three cruisers in a capital system";
    EXPECT_EQ(classes[0], FleetClass::PirateBase);
    EXPECT_EQ(enemies[0][FleetShip::Faction], Fac::Pirates);
    // The reward is drawn from 500000 up to just below 550000.
    const int32_t reward = Player[PlayerF::Credits] - credits;
    EXPECT_GE(reward, 500000);
    EXPECT_LT(reward, 550000);
    EXPECT_EQ(Planet()[Loc::Exists], 0);
    // Destroying a pirate base is no crime against the owner of the system, unlike a raid on a
    // planet.
    EXPECT_EQ(Factions[StarSystems[Home][Sys::Owner]][Fac::CriminalFlag], 0);
}

TEST_F(Raids, ALostBaseRaidLeavesTheOutpostAndNoFlag)
{
    Planet()[Loc::Kind] = Loc::KindPirateHideout;
    battle.outcome = 0;
    RaidPirateBase();
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Base raid!"});
    EXPECT_EQ(Planet()[Loc::Exists], 1);
    EXPECT_EQ(Flag(), 0);
}

TEST_F(Raids, ALostShipGetsItsNewChanceOrEndsTheGame)
{
    battle.shipLost = true;
    // The last life, so losing the ship ends the game instead of giving a new chance.
    Player[PlayerF::Lives] = 1;
    RaidPirateBase();
    EXPECT_EQ(GameEnded, 1);
    // GameEnded is a global, and a later test would otherwise start in a finished game.
    GameEnded = 0;
}

} // namespace
