/*
 * Plays turns through UseAbilityInSlot, which checks and resolves the skill in a bar slot, and
 * EndPlayerTurn, which hands the turn over. Handing over saves the player's remaining points in
 * ActionPointsLeft, marks ActionPoints with NotPlayersTurn, refills the enemy's points with its
 * bonuses and lets the enemy begin to act. Because the enemy already acts inside that call, the
 * tests empty slots of its bar to control what it spends. The state lives in global tables, so
 * loops over cases restore what the previous case changed.
 */
#include "combat/CombatTurnFixture.h"
#include "combat/PlayerTurn.h"
#include "combat/Screen_ShipCombat.h"
#include "platform/Timer.h"
#include "state/records/CombatEventRecord.h"

namespace {

using PlayerTurn = CombatTurnTest;

// Has to match the gun cost of the player's ship in these tests: from 5 points a shot leaves 5 - 2
// = 3.
constexpr int32_t GunCost = 2;

TEST_F(PlayerTurn, RefusesEveryActionDuringTheEnemysTurnOrAStunOrAboveTheMostActionPoints)
{
    struct Case {
        const char* name;
        int32_t actionPoints;
        int32_t enemyEffect;
        int32_t skill;
        const char* box;
    };
    // A null box means the refusal is silent, as it is during the enemy's turn. Audacity is
    // refused at 8 points and also above, so the check is not for equality.
    const Case cases[] = {
        {"the enemy's turn", NotPlayersTurn, 0, Skill::FireGuns, nullptr},
        {"stunned by EMP", 5, Skill::Emp, Skill::FireGuns, "EMP!"},
        {"stunned by EMP II", 5, Skill::Emp2, Skill::FireGuns, "EMP!"},
        {"Audacity at 8", 8, 0, Skill::Audacity, "Max. AP!"},
        {"Audacity II above 8", 9, 0, Skill::Audacity2, "Max. AP!"},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        ClearAllEffects();
        // The stun sits in the table of the side that caused it: an EMP among the enemy's effects
        // stops the player.
        if (c.enemyEffect) SetEffect(EnemyEffects, 1, c.enemyEffect, 2);
        PlayerShip[Ship::ActionPoints] = c.actionPoints;
        // The skill has to be learned, or the call would do nothing for that reason and the
        // refusal under test would stay unproven.
        PlayerCombatSkills[c.skill] = 1;
        // A used skill leaves its random slot, so finding it still in slot 7 shows that the
        // refused one was not consumed.
        SkillBar[7] = c.skill;
        const int32_t shields = EnemyShip[Ship::Shields];
        UseAbilityInSlot(c.skill == Skill::FireGuns ? BarSlot::Guns : 7);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], c.actionPoints) << c.name;
        EXPECT_EQ(EnemyShip[Ship::Shields], shields) << c.name;
        EXPECT_EQ(SkillBar[7], c.skill) << c.name;
        ASSERT_EQ(boxes.Count(), c.box ? 1u : 0u) << c.name;
        if (c.box) {
            EXPECT_EQ(boxes[0].topic, c.box) << c.name;
        }
    }
}

TEST_F(PlayerTurn, FiringPaysTheGunsAndAnUnlearnedSkillResolvesNothing)
{
    UseAbilityInSlot(BarSlot::Guns);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5 - GunCost);
    EXPECT_NE(CombatLogText().find("Firing guns - "), std::string::npos);

    PlayerCombatSkills[Skill::FireGuns] = 2;  // only a learned skill (exactly 1) is resolved
    UseAbilityInSlot(BarSlot::Guns);
    // Still 3, the result of the first shot: the second call took no points.
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5 - GunCost);
}

TEST_F(PlayerTurn, AUsedRandomSkillLeavesTheBarAndTheLaterSlotsMoveUp)
{
    const int32_t bar[] = {Skill::Taunt, Skill::Mark, Skill::Cloak, Skill::Evading, Skill::FireGuns, Skill::Exploit,
                           Skill::Recharge};
    std::copy(std::begin(bar), std::end(bar), SkillBar + BarSlot::FirstRandom);
    // Slot 9 is the fifth random slot, counted from 5, and holds FireGuns. Exploit and Recharge
    // move from slots 10 and 11 to 9 and 10, and slot 11 becomes 0.
    UseAbilityInSlot(9);
    const int32_t after[] = {Skill::Taunt, Skill::Mark, Skill::Cloak, Skill::Evading, Skill::Exploit, Skill::Recharge, 0};
    EXPECT_TRUE(std::equal(std::begin(after), std::end(after), SkillBar + BarSlot::FirstRandom));
}

TEST_F(PlayerTurn, PrecognitionMakesTheActionFreeAndIsUsedUp)
{
    // The fixed guns slot and a random slot are both tried, since a skill used from a random slot
    // is normally taken off the bar.
    for (const int32_t slot : {BarSlot::Guns, 7}) {
        ClearAllEffects();
        SkillBar[7] = Skill::FireGuns;
        PlayerShip[Ship::ActionPoints] = 5;
        SetEffect(PlayerEffects, 3, Skill::Precognition, 2);
        UseAbilityInSlot(slot);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5) << slot;
        EXPECT_EQ(PlayerEffects[3][Effect::Active], 0) << slot;
        EXPECT_EQ(SkillBar[7], Skill::FireGuns) << "the skill stays on the bar";
        // Precognition is spent by now, so the same slot charges the normal 2 points. From slot 7
        // this works because the free use left the skill there.
        UseAbilityInSlot(slot);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5 - GunCost) << "the second shot costs" << slot;
    }
}

TEST_F(PlayerTurn, EndingTheTurnKeepsThePointsLeftAndStartsTheEnemysTurn)
{
    PlayerShip[Ship::ActionPoints] = 3;
    PlayerShip[Ship::GunSpecialCounter] = 2;
    // Without missiles the enemy's one shot is with its guns, which makes its remaining points
    // predictable.
    EnemySkillBar[BarSlot::Missiles] = 0;  // the enemy's guns only
    EndPlayerTurn();
    EXPECT_EQ(PlayerShip[Ship::ActionPointsLeft], 3);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], NotPlayersTurn);
    EXPECT_EQ(PlayerShip[Ship::GunSpecialCounter], 0);
    EXPECT_FALSE(Form15->Label1->Enabled());
    // The enemy fired once (5 - 2 AP) and waits for its message: the points kept are those.
    EXPECT_EQ(EnemyShip[Ship::EnemyWaitingForTimer], 1);
    EXPECT_EQ(EnemyShip[Ship::ActionPointsLeft], 3);
    EXPECT_TRUE(Form15->TimerEnemyMessage->Enabled());
}

TEST_F(PlayerTurn, EndingTheTurnAgainOrAfterTheCombatIsOverDoesNothing)
{
    EndPlayerTurn();
    const int32_t enemyPoints = EnemyShip[Ship::ActionPoints];
    const size_t lines = CombatLogLines().size();
    // ActionPoints already holds NotPlayersTurn, and that stops the second call before it can
    // refill the enemy or write to the log.
    EndPlayerTurn();
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], enemyPoints) << "no second enemy turn";
    EXPECT_EQ(CombatLogLines().size(), lines);

    // Real points make it the player's turn again, so the pending escape is the one thing left
    // that can stop the call. The 4 points must survive instead of turning into NotPlayersTurn.
    PlayerShip[Ship::ActionPoints] = 4;
    EnemyEscapePending = 1;
    EndPlayerTurn();
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 4);
}

// The enemy's action points come from its class, then its special and its effects add theirs,
// each kept at 8 where it says so.
TEST_F(PlayerTurn, RefillsTheEnemysActionPointsWithItsBonuses)
{
    struct Case {
        const char* name;
        int32_t enemyClass;
        int32_t effect;
        bool spaceTime;
        int32_t actionPoints;
        const char* line;
    };
    // Gettysburg starts from 6 points and Starwolf from 5, so Double speed and the disturbance
    // raise 6 to 8, and Veteran raises 5 to 6. The last two specials add shields instead, and
    // their points are those of the class.
    const Case cases[] = {
        {"class", Gettysburg, 0, false, 6, nullptr},
        {"Double speed", Gettysburg, Skill::DoubleSpeed, false, 8,
         "Double speed - Enemy receives additional action points (AP)."},
        {"Veteran", Starwolf, Skill::Veteran, false, 6, "Veteran - Enemy receives additional action points (AP)."},
        {"space/time disturbance", Gettysburg, 0, true, 8,
         "Space/Time disturbance - Enemy receives additional action points (AP)."},
        {"Energy shifting", 16, Skill::ShipSpecial, false, 7,
         "Special ship ability: Energy shifting - Enemy receives additional action points (AP)."},
        {"Energy boost", 34, Skill::ShipSpecial, false, 4,
         "Special ship ability: Energy boost - Enemy receives 280 pts. additional shield strength."},
        {"ShieldPlus", 5, Skill::ShipSpecial, false, 5,
         "Special ship ability: ShieldPlus device - Enemy receives 4 pts. additional shield strength."},
    };
    for (const Case& c : cases) {
        ClearCombatLog();
        ClearAllEffects();
        SetShips(Starwolf, c.enemyClass);
        EnemySkillBar[BarSlot::Guns] = EnemySkillBar[BarSlot::Missiles] = 0;  // the enemy keeps its points
        if (c.effect) SetEffect(EnemyEffects, 1, c.effect, 4);
        // The event needs both its flag and its type. They are written for every case, so the
        // disturbance does not carry over into the next one.
        CombatEvent[CombatEv::InForce] = c.spaceTime ? 1 : 0;
        CombatEvent[CombatEv::Type] = c.spaceTime ? CombatEventType::SpaceTimeDisturbance : 0;
        EndPlayerTurn();
        // With guns and missiles gone the enemy spends nothing, so ActionPointsLeft shows the
        // refill itself.
        EXPECT_EQ(EnemyShip[Ship::ActionPointsLeft], c.actionPoints) << c.name;
        // The && keeps Logged from being called with a null line.
        EXPECT_EQ(c.line != nullptr, c.line && Logged(c.line)) << c.name;
    }
}

TEST_F(PlayerTurn, ShieldPlusOfTheEnemyStopsAtTheClassShields)
{
    SetShips(Starwolf, 5);
    EnemySkillBar[BarSlot::Guns] = EnemySkillBar[BarSlot::Missiles] = 0;
    // The device gives 4 points, and 79 + 4 = 83 is cut to the 80 this class can hold.
    EnemyShip[Ship::Shields] = 79;
    SetEffect(EnemyEffects, 1, Skill::ShipSpecial, 3);
    EndPlayerTurn();
    EXPECT_EQ(EnemyShip[Ship::Shields], 80);
}

} // namespace

namespace {

using TurnEndingByItself = CombatTurnTest;

// With "auto end turn" on, spending the last points ends the turn, unless the combat is over.
TEST_F(TurnEndingByItself, WhenThePointsAreSpentButNotOnADecidedCombat)
{
    AutoEndTurn = 1;
    // Exactly one shot's worth of points, so the shot brings them to 0 and triggers the automatic
    // end.
    PlayerShip[Ship::ActionPoints] = GunCost;
    UseAbilityInSlot(BarSlot::Guns);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], NotPlayersTurn);
    EXPECT_EQ(PlayerShip[Ship::ActionPointsLeft], 0);

    SetShips(Starwolf, Starwolf);
    // The same shot again, now with the combat decided: the points are paid down to 0 but do not
    // become NotPlayersTurn, and the enemy's points are not refilled.
    EnemyEscapePending = 1;  // the enemy got away while the screen closes
    PlayerShip[Ship::ActionPoints] = GunCost;
    UseAbilityInSlot(BarSlot::Guns);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 0);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 0) << "no enemy turn";
}

} // namespace
