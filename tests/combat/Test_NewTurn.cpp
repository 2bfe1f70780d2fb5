/*
 * Checks the start of a combat turn through StartNewTurn and the opening effects of scene events
 * through ApplySceneEventEffects, which the turn start also brings into play. Both work on global
 * ship, effect, event and skill bar records, which the tests set directly before the call. A turn
 * start writes its header, refills the action points, applies the event and runs the effects down;
 * bonuses therefore add to fresh points and are capped at 8. If a side has lost its shields, the
 * combat is decided there, before the opening effects can act. The three suites share one fixture.
 */
#include "combat/CombatTurnFixture.h"
#include "combat/EffectSlots.h"
#include "combat/NewTurn.h"
#include "combat/SceneEvents.h"
#include "state/GameData_Skills.h"
#include "state/records/CombatEventRecord.h"

namespace {

using NewTurn = CombatTurnTest;

TEST_F(NewTurn, OpensWithTheTurnHeaderOfBothShieldsBeforeTheTurnsHits)
{
    PlayerShip[Ship::Shields] = 50;
    EnemyShip[Ship::Shields] = 30;
    // The percentage is a whole number rounded down: 30 of 2500 points is 1.2 percent and shows as
    // 1.
    EnemyShip[Ship::ShipClass] = Gettysburg;  // of 2500
    CombatTurn = 2;
    StartNewTurn();
    const std::vector<std::string> header = {" ",
                                             "******",
                                             "Turn No. 3",
                                             "Your shields: 50/100% (50 pts. /100 pts.",
                                             "Enemy shields shields: 1/100% (30 pts. /2500 pts.",
                                             "******",
                                             " "};
    // The header is the whole log of a turn without events or effects. Its seven lines are what
    // the other tests skip with LogFrom(7).
    EXPECT_EQ(LogFrom(0), header);
    EXPECT_EQ(CombatLogLines()[3].colour, LogPlayerColour);
    EXPECT_EQ(CombatLogLines()[4].colour, LogEnemyColour);
    EXPECT_EQ(CombatLogLines()[2].colour, LogWhite);
}

TEST_F(NewTurn, MeasuresShieldsOfAShipWithoutAMaximumAgainstOnePoint)
{
    // Without a ship class there is no maximum to divide by, so 1 stands in for it: 3 points of 1
    // make 300 percent.
    PlayerShip[Ship::ShipClass] = NoShipClass;
    PlayerShip[Ship::Shields] = 3;
    StartNewTurn();
    EXPECT_TRUE(Logged("Your shields: 300/100% (3 pts. /1 pts."));
}

TEST_F(NewTurn, CountsDownCooldownsAndReloadsAndRefillsTheActionPoints)
{
    // The values cover both ways a counter can go: 2, 1 and 3 each drop by one, and the cooldown
    // already at 0 stays there instead of turning negative.
    PlayerShip[Ship::SpecialCooldown] = 2;
    EnemyShip[Ship::SpecialCooldown] = 0;
    PlayerShip[Ship::MissileReload] = 1;
    EnemyShip[Ship::MissileReload] = 3;
    // The marker for the enemy's turn must be replaced by the full 5 points, not counted as a
    // number of points to add to.
    PlayerShip[Ship::ActionPoints] = NotPlayersTurn;
    StartNewTurn();
    EXPECT_EQ(CombatTurn, 1);
    EXPECT_EQ(PlayerShip[Ship::SpecialCooldown], 1);
    EXPECT_EQ(EnemyShip[Ship::SpecialCooldown], 0);
    EXPECT_EQ(PlayerShip[Ship::MissileReload], 0);
    EXPECT_EQ(EnemyShip[Ship::MissileReload], 2);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5);
    EXPECT_TRUE(Form15->Label1->Enabled());
}

// The effects of both sides run down in slot order after the turn's events; those that run out
// say so, those that stay grant their bonus, and the cap of 8 holds after every grant.
TEST_F(NewTurn, RunsDownEffectsInOrderWithTheirLogLinesAndBonuses)
{
    SetShips(Gettysburg, Starwolf);
    // Taunt and EMP have one turn left and run out with a log line. Evading still has a turn after
    // this one and grants no points, so it counts down silently.
    SetEffect(PlayerEffects, 1, Skill::Taunt, 1);
    SetEffect(PlayerEffects, 2, Skill::DoubleSpeed, 3);
    SetEffect(PlayerEffects, 3, Skill::Veteran, 2);
    SetEffect(EnemyEffects, 1, Skill::Emp, 1);
    SetEffect(EnemyEffects, 2, Skill::Evading, 2);
    StartNewTurn();
    const std::vector<std::string> expected = {
        "Special ability effect: \"Taunt\" has timed out.",
        "Double speed - You receive additional action points (AP).",
        "Veteran - You receive additional action points (AP).",
        "Enemy special ability effect: \"EMP\" has timed out.",
    };
    EXPECT_EQ(LogFrom(7), expected);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], MaxActionPoints) << "6 + 2 + 1, kept at 8";
    EXPECT_EQ(PlayerShip[Ship::ManyActionPoints], 1);
    EXPECT_EQ(PlayerEffects[1][Effect::Active], 0);
    EXPECT_EQ(PlayerEffects[2][Effect::TurnsLeft], 2);
    EXPECT_EQ(EnemyEffects[1][Effect::Active], 0);
    EXPECT_EQ(EnemyEffects[2][Effect::TurnsLeft], 1);
}

TEST_F(NewTurn, ADoubleSpeedOfFourTurnsGivesThreeBonusesAndEndsAtTheFourth)
{
    // Four turns count down to 3, 2, 1 and 0. The bonus goes to an effect that still has turns
    // left after the countdown, so the fourth turn start logs the time-out instead.
    SetEffect(PlayerEffects, 1, Skill::DoubleSpeed, GetCombatSkillDuration(Skill::DoubleSpeed));
    for (int turn = 1; turn <= 4; ++turn) StartNewTurn();
    const auto lines = LogFrom(0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Double speed - You receive additional action points (AP)."), 3);
    EXPECT_EQ(lines.back(), "Special ability effect: \"Double speed\" has timed out.");
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5) << "no bonus in the fourth turn";
}

TEST_F(NewTurn, ATractorBeamThatRunsOutWarnsTheCaptainEvenAsTheEnemyIsDestroyed)
{
    SetEffect(PlayerEffects, 1, Skill::TractorBeam, 1);
    // The beam runs out and the enemy has no shields in the same turn start. The warning has to be
    // the first box, so the effects must run down before the combat is decided.
    EnemyShip[Ship::Shields] = 0;
    StartNewTurn();
    EXPECT_TRUE(Logged("Tractor beam offline - Your tractor beam generator has automatically turned off due to "
                       "overheating."));
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Attention");
    EXPECT_EQ(EnemyShip[Ship::InPlay], 0) << "the turn start decides the combat";
}

TEST_F(NewTurn, GrantsThePerTurnEffectOfTheActiveShipSpecial)
{
    struct Case {
        int32_t shipClass;
        int32_t shields;
        int32_t actionPoints, shieldsAfter;
        const char* line;
    };
    // Shields are kept at the ship's maximum while the log still names the full gain: 78 + 4 stops
    // at 80, and 2700 + 280 at 2800. Energy shifting takes its 100 points off the shields instead.
    const Case cases[] = {
        {4, 100, 6, 100, "Special ship ability: Drop missile load - You receive additional action points (AP)."},
        {5, 40, 5, 44, "Special ship ability: ShieldPlus device - You receive 4 pts. additional shield strength."},
        {5, 78, 5, 80, "Special ship ability: ShieldPlus device - You receive 4 pts. additional shield strength."},
        {16, 1000, 7, 900,
         "Special ship ability: Energy shifting - You receive additional action points (AP). Your shield strength is "
         "reduced by 100 pts."},
        {34, 2700, 4, 2800, "Special ship ability: Energy boost - You receive 280 pts. additional shield strength."},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, so that its first seven lines are again the header and
        // the special's line is the only one after it.
        ClearCombatLog();
        ClearAllEffects();
        SetShips(c.shipClass, Starwolf);
        PlayerShip[Ship::Shields] = c.shields;
        SetEffect(PlayerEffects, 1, Skill::ShipSpecial, 3);
        StartNewTurn();
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], c.actionPoints) << c.shipClass;
        EXPECT_EQ(PlayerShip[Ship::Shields], c.shieldsAfter) << c.shipClass;
        EXPECT_EQ(LogFrom(7), std::vector<std::string>{c.line}) << c.shipClass;
    }
}

TEST_F(NewTurn, SpaceTimeDisturbanceAddsTwoActionPoints)
{
    CombatEvent[CombatEv::InForce] = 1;
    CombatEvent[CombatEv::Type] = CombatEventType::SpaceTimeDisturbance;
    CombatTurn = 4;  // past the opening turns, when the screen's arrangement adds as much again
    StartNewTurn();
    EXPECT_TRUE(Logged("Space/Time disturbance - You receive additional action points (AP)."));
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 7);
    // The mark is set with 7 points already, so it does not depend on reaching the cap of 8.
    EXPECT_EQ(PlayerShip[Ship::ManyActionPoints], 1);
}

TEST_F(NewTurn, TheOldestRandomSkillLeavesBothBars)
{
    // Fills the seven random slots from the oldest, Taunt, to the newest, Cloak, with three empty
    // ones between.
    const int32_t random[] = {Skill::Taunt, Skill::Evading, Skill::Mark, 0, 0, 0, Skill::Cloak};
    std::copy(std::begin(random), std::end(random), SkillBar + BarSlot::FirstRandom);
    std::copy(std::begin(random), std::end(random), EnemySkillBar + BarSlot::FirstRandom);
    StartNewTurn();
    for (const int32_t* bar : {SkillBar, EnemySkillBar}) {
        // Only the presence of Evading is checked, not its slot, while Taunt must be gone from all
        // seven slots, bar + 5 to bar + 11.
        EXPECT_NE(std::find(bar + 5, bar + 12, Skill::Evading), bar + 12);
        EXPECT_EQ(std::count(bar + 5, bar + 12, Skill::Taunt), 0);
    }
}

} // namespace

namespace {

using SceneEvents = CombatTurnTest;

void StartEvent(int32_t type)
{
    CombatEvent[CombatEv::InForce] = 1;
    CombatEvent[CombatEv::Type] = type;
}

// The event's opening effects come with the first drawing of the screen and again with the start
// of turn 1, never later.
TEST_F(SceneEvents, ActAtTheCombatStartAndAgainAtTheStartOfTurnOne)
{
    StartEvent(CombatEventType::Advantage);
    EnemyShip[Ship::Shields] = 100;
    // This call stands for the first drawing of the screen. Advantage halves the enemy's shields,
    // so 100 becomes 50 here and 25 in turn 1, and turn 2 leaves the 25 alone.
    ApplySceneEventEffects();
    EXPECT_EQ(EnemyShip[Ship::Shields], 50);
    StartNewTurn();
    EXPECT_EQ(EnemyShip[Ship::Shields], 25);
    StartNewTurn();
    EXPECT_EQ(EnemyShip[Ship::Shields], 25);

    SetShips(Starwolf, Starwolf);
    StartEvent(CombatEventType::SpaceTimeDisturbance);
    ApplySceneEventEffects();
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 7);
    StartNewTurn();
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], MaxActionPoints) << "5 + 2 + 2, kept at 8";
    // From turn 2 on only the event's grant per turn is left: 5 + 2 = 7.
    StartNewTurn();
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 7);
}

TEST_F(SceneEvents, PutTheEventsSkillOnTheBars)
{
    struct Case {
        int32_t type;
        int32_t skill;
        bool enemyToo;
    };
    // Ambush and Traitor give their skill to the player alone, so the enemy's event slot is
    // expected to stay 0. The other four put the same skill on both bars.
    const Case cases[] = {
        {CombatEventType::LongRange, Skill::CloseDistance, true},
        {CombatEventType::CloseQuarters, Skill::BreakOut, true},
        {CombatEventType::SpaceNebula, Skill::HideInNebula, true},
        {CombatEventType::SunEruptions, Skill::Arithmetics, true},
        {CombatEventType::Ambush, Skill::Retreat, false},
        {CombatEventType::Traitor, Skill::Security, false},
    };
    for (const Case& c : cases) {
        SetShips(Starwolf, Starwolf);
        StartEvent(c.type);
        ApplySceneEventEffects();
        EXPECT_EQ(PlayerCombatSkills[c.skill], 1) << c.type;
        EXPECT_EQ(SkillBar[BarSlot::EventSkill], c.skill) << c.type;
        EXPECT_EQ(EnemySkillBar[BarSlot::EventSkill], c.enemyToo ? c.skill : 0) << c.type;
    }
}

TEST_F(SceneEvents, AnAmbushComesOnce)
{
    StartEvent(CombatEventType::Ambush);
    ApplySceneEventEffects();
    EXPECT_EQ(EnemyShip[Ship::ReinforcementCountdown], 1);
    // At the start of turn 1 the ambush has come.
    EnemyShip[Ship::ReinforcementCountdown] = 0;
    // With the reinforcements already there, the second call must not set the countdown to 1
    // again, or the ambush would come twice.
    SetEffect(EnemyEffects, 1, Skill::Reinforcements, 10000);
    CombatTurn = 1;
    ApplySceneEventEffects();
    EXPECT_EQ(EnemyShip[Ship::ReinforcementCountdown], 0);
}

} // namespace

namespace {

using DecidedTurn = CombatTurnTest;

TEST_F(DecidedTurn, ATurnStartThatDecidesTheCombatStopsThere)
{
    CombatEvent[CombatEv::InForce] = 1;
    CombatEvent[CombatEv::Type] = CombatEventType::SpaceTimeDisturbance;
    // The event still grants its 2 points on top of 5 before the combat is decided. Had the turn
    // start gone on to the opening effects, 2 more would have brought the points to the cap of 8,
    // so 7 shows where it stopped.
    EnemyShip[Ship::Shields] = 0;
    StartNewTurn();
    EXPECT_EQ(EnemyShip[Ship::InPlay], 0);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 7) << "the screen's arrangement adds nothing after the decision";
}

} // namespace
