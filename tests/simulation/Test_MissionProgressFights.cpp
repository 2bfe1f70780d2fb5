/*
 * Plays missions that end in a fight through CheckMissionProgress, and asks MissionFleetStrengths
 * directly how strong both fleets should be. A test first sets how the fight will end
 * (enemyAfterCombat, shipLostInFight, fleetBattleOutcome), then writes a mission into the global
 * ActiveMission row with AcceptFight, and only then calls CheckMissionProgress. What the player
 * was told is read back from announced and boxes, the number of fights from fightsShown, and the
 * result from Player, PlayerShip and GameEnded. These records and globals carry over from one call
 * to the next within a test, so loops clear or re-read what they compare.
 */
#include "simulation/MissionProgressFixture.h"

#include "platform/Image.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/MissionBattles.h"
#include "simulation/MissionKinds.h"
#include "travel/Screen_CreateTravelScreens.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/SystemRecord.h"

#include <utility>
#include <vector>

namespace {

using namespace MissionKind;

// Accept's third argument also turns up as the number of planets left in an Analysis mission,
// which is why one check below compares PlanetsLeft with this constant.
constexpr int32_t EnemyClass = 5;
constexpr int32_t EnemyFaction = 2;
constexpr int32_t Ally = 1;  // the player's faction

class MissionFights : public MissionProgressTest {
protected:
    // The comma expression creates the screens before Form2 is dereferenced. Swapping the two
    // would bind the reference before the form has been created here.
    TForm2& travel = (CreateTravelScreens(), *Form2);

    void SetUp() override
    {
        MissionProgressTest::SetUp();
        // The screen has to be visible before the test acts, because TravelClosed takes a hidden
        // screen as the sign of a lost game.
        travel.Show();
    }

    // A lost game closes the travel screen.
    bool TravelClosed() const { return !travel.Visible(); }

    static void AcceptFight(int32_t kind)
    {
        Accept(kind, 1, EnemyClass);
        // Accept is given no faction, so the enemy's is written into the mission row after it.
        ActiveMission[Mission::EnemyFaction] = EnemyFaction;
    }
};

TEST_F(MissionFights, TheMissionEncounterAnnouncesTheEnemyAndABeatenEnemyCompletesTheMission)
{
    AcceptFight(Ambush);
    // Read before the mission is settled, so that the check below measures the gain of 3200 and
    // not a total that depends on the starting value.
    const int32_t experience = Player[PlayerF::ExperiencePoints];
    CheckMissionProgress();

    EXPECT_EQ(fightsShown, 1);
    EXPECT_EQ(EnemyShip[Ship::ShipClass], EnemyClass);
    EXPECT_EQ(EnemyShip[Ship::Faction], EnemyFaction);
    // An assertion that stops the test here, since the lines below index announced[0].
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].box, EncounterAnnouncement::Box::PictureMessage);
    EXPECT_EQ(announced[0].topic, "Mission encounter!");
    EXPECT_EQ(announced[0].picture, GetFactionShipPicture(EnemyClass, EnemyFaction) + "_Scene.jpg");
    EXPECT_EQ(announced[0].text,
              "You have encountered a hostile " + GetShipClassName(EnemyClass) + ". It is your mission to engage!");
    // The completion is followed by a second box, which carries an empty topic; only the first one
    // is compared here.
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].topic, "Mission completed!");
    EXPECT_EQ(boxes[0].text, "You have completed your mission and receive a reward of $12,345");
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], experience + 3200);
    EXPECT_EQ(ActiveMission[Mission::Present], 0);
}

// Two things decide the outcome independently: whether the enemy is gone settles the mission, and
// whether the player's ship is gone settles the life.
TEST_F(MissionFights, EveryOutcomeOfTheMissionCombat)
{
    struct Case {
        const char* name;
        // 1 leaves the enemy in play after the combat, which fails the mission; 0 means it is
        // gone, which completes it.
        int32_t enemyAfter;
        bool shipLost;
        int32_t lives;
        // Box topics in the order shown. The encounter itself is not among them, as it is recorded
        // in announced.
        std::vector<std::string> topics;
        int32_t livesAfter;
        bool gameOver;
    };
    // With 3 lives a lost ship costs one, leaves 2 and brings the "New chance" box. With 1 life it
    // leaves 0, no such box appears and the game ends.
    const Case cases[] = {
        {"enemy escaped", 1, false, 3, {"Mission failed...!"}, 3, false},
        {"ship lost, life left", 1, true, 3, {"Mission failed...!", "New chance"}, 2, false},
        {"ship lost, last life", 1, true, 1, {"Mission failed...!"}, 0, true},
        // Both ships gone: the mission is done, and the lost ship still costs a life.
        {"both lost", 0, true, 3, {"Mission completed!", "", "New chance"}, 2, false},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        announced.clear();
        // The row that loses the last life leaves the travel screen closed, GameEnded at 1 and the
        // ship out of play. All three are put back here, or the row after it would start from a
        // finished game.
        travel.Show();
        GameEnded = 0;
        PlayerShip[Ship::InPlay] = 1;
        Player[PlayerF::Lives] = c.lives;
        enemyAfterCombat = c.enemyAfter;
        shipLostInFight = c.shipLost;
        AcceptFight(Strike);
        CheckMissionProgress();
        ASSERT_EQ(announced.size(), 1u) << c.name;
        EXPECT_EQ(announced[0].topic, "Mission encounter!") << c.name;
        EXPECT_EQ(boxes.Topics(), c.topics) << c.name;
        EXPECT_EQ(ActiveMission[Mission::Present], 0) << c.name;
        EXPECT_EQ(Player[PlayerF::Lives], c.livesAfter) << c.name;
        EXPECT_EQ(GameEnded, c.gameOver ? 1 : 0) << c.name;
        EXPECT_EQ(TravelClosed(), c.gameOver) << c.name;
        // A ship lost with a life left is back in play by the time CheckMissionProgress returns;
        // only the end of the game leaves it at 0.
        EXPECT_EQ(PlayerShip[Ship::InPlay], c.gameOver ? 0 : 1) << c.name;
    }
}

// The mission is checked after the flight window has gone, or on leaving a planet where no flight
// runs: only the travel screen makes way for the fight, in the encounter itself.
TEST_F(MissionFights, OnlyTheTravelScreenMakesWayForTheMissionCombat)
{
    // With encounters reset, the announcement has to be answered on the FMessage1 form instead of
    // being read from announced. The script is laid down before CheckMissionProgress because the
    // click, the fight and the closing of the combat screen all have to happen while that call is
    // running.
    encounters.reset();
    script.Click("FMessage1", FMessage1->ButtonPicture(1).Name).Call([this] {
        Fought();
        CloseCombatScreen();
    });

    AcceptFight(SearchAndDestroy);
    CheckMissionProgress();
    EXPECT_EQ(fightsShown, 1);
    // Hidden while the fight ran, yet visible again on the next line: the encounter has to bring
    // the travel screen back once combat is over.
    EXPECT_FALSE(travelScreenInFight);
    EXPECT_TRUE(travel.Visible());
    EXPECT_FALSE(Form4->Visible());
    EXPECT_FALSE(combat.Visible());
}

TEST_F(MissionFights, EachWonFightPaysTheExperienceOfItsKind)
{
    const std::pair<int32_t, int32_t> cases[] = {
        {SearchAndDestroy, 800}, {Ambush, 3200},      {Strike, 1500},      {Assault, 4000},
        {Blitzkrieg, 10000},     {Flanking, 10000},   {Suppression, 10000}, {BombingRun, 20000},
        {Battle, 20000},         {Siege, 20000},      {Raiding, 10000},
    };
    for (const auto& [kind, experience] : cases) {
        boxes.Clear();
        AcceptFight(kind);
        // Taken anew for each kind, because the experience of the earlier kinds stays on the
        // player through the whole loop.
        const int32_t before = Player[PlayerF::ExperiencePoints];
        CheckMissionProgress();
        EXPECT_EQ(Player[PlayerF::ExperiencePoints], before + experience) << "kind " << kind;
        // The fleet battles announce their fleet in a box before the completion; the encounters
        // announce their enemy in the encounter.
        const size_t completion = kind >= Blitzkrieg ? 1 : 0;
        // completion is both the index of the completion box and the number of boxes before it, so
        // an encounter gives 2 boxes in all and a fleet battle 3. The comparison that sets it
        // relies on the fleet battles being numbered from Blitzkrieg upwards; a new encounter kind
        // above that value would break it.
        ASSERT_EQ(boxes.Count(), completion + 2) << "kind " << kind;
        EXPECT_EQ(boxes[completion].text, "You have completed your mission and receive a reward of $12,345")
            << "kind " << kind;
    }
}

// A damaged mission row: an enemy of no class or of a faction outside the tables, a siege system,
// a nav point or the ship's own system outside the galaxy. Each is played out on what the tables
// hold, without reading past them.
TEST_F(MissionFights, MissionsPointingOutsideTheTablesArePlayedOutSafely)
{
    constexpr int32_t Outside = 99;
    AcceptFight(Assault);
    ActiveMission[Mission::EnemyClass] = 0;
    ActiveMission[Mission::EnemyFaction] = 77;
    ActiveMission[Mission::SiegeSystem] = Outside;
    CheckMissionProgress();
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Mission completed!", ""}));

    // This invalid faction stays on the player for the rest of the test, so the later missions run
    // with it as well.
    Player[PlayerF::Faction] = -2;
    AcceptFight(Suppression);
    ActiveMission[Mission::EnemyFaction] = -5;
    CheckMissionProgress();
    EXPECT_EQ(ActiveMission[Mission::Present], 0);
    // fightsShown counts over the whole test: one for the assault, one for this fleet battle.
    EXPECT_EQ(fightsShown, 2);

    boxes.Clear();
    Accept(Patrol, 1);
    ActiveMission[Mission::Nav2Location] = 40;
    ActiveMission[Mission::Nav2System] = Outside;
    CheckMissionProgress();
    ASSERT_EQ(boxes.Count(), 1u);
    // The system has no name to show, so the sentence ends in a blank and the full stop. The
    // second nav point still becomes the target, as the next line checks.
    EXPECT_EQ(boxes[0].text, "You have reached the first Nav point on your patrol. Now head to the next nav point at .");
    EXPECT_EQ(ActiveMission[Mission::TargetSystem], Outside);

    // Ship and mission target are given the same system and location, 99 and 40, so that each
    // mission in the loop finds the ship at its destination, although that place is in no table.
    PlayerShip[Ship::System] = Outside;
    PlayerShip[Ship::Location] = 40;
    PlayerShip[Ship::TargetingComputer] = TargetingComputers::SpySensors;
    for (int32_t kind : {Battle, Bounty, Recon, Analysis}) {
        AcceptFight(kind);
        ActiveMission[Mission::TargetSystem] = Outside;
        ActiveMission[Mission::TargetLocation] = 40;
        if (kind == Recon) ActiveMission[Mission::Stage] = 1;
        ActiveMission[Mission::Nav2System] = -1;
        CheckMissionProgress();
    }
    // Analysis is last in the list, so the row still holds that mission here. Its count stays at
    // the 5 it was accepted with.
    EXPECT_EQ(ActiveMission[Mission::PlanetsLeft], EnemyClass) << "no planet out there to analyse";
    // Two fights were counted before the loop, so just one of its four missions may add another.
    EXPECT_EQ(fightsShown, 3);
}

// tutorialStepInFight holds the step as it stood during the combat, which separates the change
// made before the fight from the one made after it.
TEST_F(MissionFights, TheTutorialLessonsHangOnSearchAndDestroyOnly)
{
    struct Case {
        int32_t kind;
        int32_t stepBefore;
        int32_t stepInFight;
        int32_t stepAfter;
    };
    // From step 12 the lesson moves to 13 for the fight and to 20 afterwards. From 15 the fight
    // changes nothing but the step after it is still 20, and a tutorial already at 21 is not set
    // back.
    const Case cases[] = {
        {SearchAndDestroy, 12, 13, 20},
        {SearchAndDestroy, 15, 15, 20},
        {SearchAndDestroy, 21, 21, 21},
        {Assault, 12, 12, 12},
    };
    TutorialActive = 1;
    for (const Case& c : cases) {
        TutorialStep = c.stepBefore;
        AcceptFight(c.kind);
        CheckMissionProgress();
        EXPECT_EQ(tutorialStepInFight, c.stepInFight) << "kind " << c.kind << " from step " << c.stepBefore;
        EXPECT_EQ(TutorialStep, c.stepAfter) << "kind " << c.kind << " from step " << c.stepBefore;
    }
    // Same kind and step as the first row, which ended at 20; with the tutorial off the step must
    // stay at 12.
    TutorialActive = 0;
    TutorialStep = 12;
    AcceptFight(SearchAndDestroy);
    CheckMissionProgress();
    EXPECT_EQ(TutorialStep, 12);
}

TEST_F(MissionFights, AFleetBattleAnnouncesTheFleetAndItsOutcomeSettlesTheMission)
{
    AcceptFight(Battle);
    const int32_t experience = Player[PlayerF::ExperiencePoints];
    CheckMissionProgress();
    EXPECT_EQ(fightsShown, 1);
    ASSERT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(boxes[0].picture, "Battlefleet.jpg");
    EXPECT_EQ(boxes[0].topic, "Enemy fleet ahead!");
    EXPECT_EQ(boxes[0].text, "As you come closer to your mission destination you are joined by a small fleet of "
                             "allied ships. Your sensors have already detected the hostile fleet. Take them out!");
    EXPECT_EQ(boxes[1].topic, "Mission completed!");
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], experience + 20000);
    // The player's own ship takes slot 1 of the fleet.
    EXPECT_EQ(PlayerFleet[1][FleetShip::ShipClass], PlayerShip[Ship::ShipClass]) << "the player's ship leads";

    boxes.Clear();
    // A fleet battle takes its result from fleetBattleOutcome, where 0 is a defeat. The ship is
    // lost as well and it was the last life, so the mission fails without a "New chance" box and
    // the game ends.
    fleetBattleOutcome = 0;
    shipLostInFight = true;
    Player[PlayerF::Lives] = 1;
    AcceptFight(Raiding);
    CheckMissionProgress();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Enemy fleet ahead!", "Mission failed...!"}));
    EXPECT_EQ(GameEnded, 1);
    EXPECT_TRUE(TravelClosed());
}

TEST_F(MissionFights, TheFleetTextsByKind)
{
    const char* const convoy = "As you come closer to your mission destination you are joined by a small fleet of "
                               "allied ships. Soon you detect an enemy freighter convoy trying to escape. Take them out!";
    struct Case {
        int32_t kind;
        const char* text;
    };
    const Case cases[] = {
        {Blitzkrieg, "As you come closer to the enemy homeworld you are joined by a small fleet of allied ships. There "
                     "are some defenders scrambling from the orbit to prevent the bombardement. Take them out!"},
        {Flanking, convoy},
        {Raiding, convoy},
        {Suppression, "As you come closer to your mission destination you are joined by a small fleet of allied "
                      "ships. Soon you detect a couple of rebels in captured vessels on an attack course. Take them "
                      "out!"},
        {BombingRun, "As you come closer to your mission destination you are joined by a small fleet of allied ships. "
                     "There are some defenders scrambling from the orbit to prevent the bombardement. Take them out!"},
    };
    for (const Case& c : cases) {
        // The fleet's announcement is the first box of its mission, so boxes[0] is the right one
        // only when nothing is left from the kind before.
        boxes.Clear();
        AcceptFight(c.kind);
        CheckMissionProgress();
        ASSERT_GE(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].text, c.text) << "kind " << c.kind;
    }
}

// Tests the strength calculation by itself, with no fight being played. WarStates and Besiege
// write the table cells it reads.
class FleetStrengthRule : public MissionFights {
protected:
    void SetUp() override
    {
        MissionFights::SetUp();
        // Makes EnemyFaction the opponent for the whole test. The kind being examined is passed to
        // MissionFleetStrengths as an argument, so the accepted mission can stay a Battle in every
        // row.
        AcceptFight(Battle);
    }
    // Each faction keeps its own value towards the other, so the two directions are separate cells
    // and may differ.
    static void WarStates(int32_t playerTowardsEnemy, int32_t enemyTowardsPlayer)
    {
        Factions[Ally][Fac::AtWar(EnemyFaction)] = playerTowardsEnemy;
        Factions[EnemyFaction][Fac::AtWar(Ally)] = enemyTowardsPlayer;
    }
    static void Besiege(int32_t attacker, int32_t attackerDays, int32_t defenderDays)
    {
        // The siege has to be in the system where the player's ship is.
        TDataRow& system = StarSystems[PlayerShip[Ship::System]];
        system[Sys::Sieged] = 1;
        system[Sys::SiegeAttacker] = attacker;
        system[Sys::SiegeDaysWonAttacker] = attackerDays;
        system[Sys::SiegeDaysWonDefender] = defenderDays;
    }
};

TEST_F(FleetStrengthRule, WithoutASiegeTheGapBetweenTheWarStatesDecides)
{
    struct Case {
        int32_t x, y;
        int32_t kind;
        int32_t friendly, enemy;
    };
    // The gap is relative to the larger value: 1 against 0 gives enemy 4, just as 100 against 24
    // does, while 100 against 80 gives 1. The pair 25 and 24 marks an edge, as a gap of 75 percent
    // still gives friendly 1 and one of 76 gives 0. Flanking and Raiding have enemy 0 throughout,
    // and for Suppression the direction counts: 1 against 0 gives enemy 1, 0 against 1 gives 4.
    const Case cases[] = {
        {1, 1, Battle, 0, 1},      {1, 1, Flanking, 0, 0},    {1, 1, Raiding, 0, 0},
        {1, 0, Blitzkrieg, 0, 4},  {0, 1, Siege, 0, 4},       {1, 0, Flanking, 0, 0},
        {1, 0, Suppression, 0, 1}, {0, 1, Suppression, 0, 4}, {100, 80, Battle, 0, 1},
        {100, 70, Battle, 2, 3},   {60, 100, Battle, 1, 3},   {100, 45, BombingRun, 1, 4},
        {100, 24, Battle, 0, 4},   {100, 25, Battle, 1, 4},   {100, 45, Raiding, 1, 0},
    };
    for (const Case& c : cases) {
        WarStates(c.x, c.y);
        const FleetStrengths s = MissionFleetStrengths(c.kind);
        EXPECT_EQ(s.friendly, c.friendly) << c.x << " against " << c.y << ", kind " << c.kind;
        EXPECT_EQ(s.enemy, c.enemy) << c.x << " against " << c.y << ", kind " << c.kind;
    }
}

TEST_F(FleetStrengthRule, InASiegeTheLeadingSideDecidesAndTheDefenderSeesItTurned)
{
    struct Case {
        int32_t attacker;
        int32_t attackerDays, defenderDays;
        int32_t kind;
        int32_t friendly, enemy;
    };
    // Seen from the attacker, 80 to 10 gives 0 and 1, 70 to 100 gives 2 and 3, and 10 to 100 gives
    // 0 and 4. When the enemy is the attacker the pair is swapped, so 10 to 100 becomes 4 and 0.
    // Raiding and Flanking then set the enemy to 0 after the swap: 70 to 100 turns into 3 and 2
    // and ends as 3 and 0.
    const Case cases[] = {
        {Ally, 50, 50, Battle, 0, 1},          {Ally, 80, 10, Suppression, 0, 1},
        {EnemyFaction, 80, 10, Battle, 1, 0},  {EnemyFaction, 80, 10, Suppression, 1, 0},
        {Ally, 10, 100, Battle, 0, 4},         {EnemyFaction, 10, 100, Battle, 4, 0},
        {Ally, 70, 100, Siege, 2, 3},          {EnemyFaction, 70, 100, Raiding, 3, 0},
        {Ally, 80, 10, Flanking, 0, 0},        {EnemyFaction, 80, 10, Flanking, 1, 0},
    };
    WarStates(0, 100);  // ignored while a siege runs
    for (const Case& c : cases) {
        // Rewrites all the siege fields, so no row depends on the one before it.
        Besiege(c.attacker, c.attackerDays, c.defenderDays);
        const FleetStrengths s = MissionFleetStrengths(c.kind);
        EXPECT_EQ(s.friendly, c.friendly) << "attacker " << c.attacker << " " << c.attackerDays << ":" << c.defenderDays
                                          << ", kind " << c.kind;
        EXPECT_EQ(s.enemy, c.enemy) << "attacker " << c.attacker << " " << c.attackerDays << ":" << c.defenderDays
                                    << ", kind " << c.kind;
    }
}

} // namespace
