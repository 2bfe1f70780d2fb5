/*
 * Checks that skills used in combat are recorded in the player's and the enemy's effect tables and
 * found again there and in the two skill bars. The tables and bars are globals shared by the
 * tests, so the fixture empties them before each one. Slots count from 1, which leaves 0 free as
 * the answer for "not found" and "no free slot".
 */
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Searches the game data from class 1 upwards. Without missileDrop it accepts a positive special
// other than the missile drop. It answers 0 when no class fits, so the caller has to rule that out
// first.
int32_t ClassWithSpecial(bool missileDrop)
{
    for (int32_t shipClass = 1; shipClass <= LastShipClass; ++shipClass) {
        const int32_t special = GetShipClassValue(shipClass, ShipAttr::Special);
        if (missileDrop ? special == ShipSpecial::MissileDrop : special > 0 && special != ShipSpecial::MissileDrop)
            return shipClass;
    }
    return 0;
}

void FillPlayerEffects()
{
    for (int slot = 1; slot <= LastEffectSlot; ++slot) PlayerEffects[slot][Effect::Active] = 1;
}

// Both effect tables and bars empty, as at a combat start.
class EffectSlots : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearAllEffects();
        std::fill(SkillBar, SkillBar + BarSlots, 0);
        std::fill(EnemySkillBar, EnemySkillBar + BarSlots, 0);
    }
};

} // namespace

TEST_F(EffectSlots, AddRecordsInTheLowestFreeSlotForTheSkillsDuration)
{
    PlayerShip[Ship::ShipClass] = ClassWithSpecial(false);
    EnemyShip[Ship::ShipClass] = ClassWithSpecial(true);
    ASSERT_GT(PlayerShip[Ship::ShipClass], 0);
    ASSERT_GT(EnemyShip[Ship::ShipClass], 0);
    struct Case {
        int32_t skill;
        int32_t playerTurns, enemyTurns;
    };
    const Case cases[] = {
        {Skill::TargetLock, 4, 4},
        {Skill::Flee, 10, 10},            // no duration in the table
        {Skill::Reinforcements, 10000, 10000},
        {Skill::ShipSpecial, 3, 10000},   // the enemy flies a "Missile drop" ship
        {Skill::Emp, 2, 2},
    };
    for (const Case& c : cases) {
        // Without this the skill of the previous case would still hold the slots checked below,
        // and the new one would land higher.
        ClearAllEffects();
        PlayerEffects[1][Effect::Active] = 1;  // slot 1 is taken, slot 2 free
        AddPlayerEffect(c.skill);
        AddEnemyEffect(c.skill);
        EXPECT_EQ(PlayerEffects[2][Effect::Active], 1) << c.skill;
        EXPECT_EQ(PlayerEffects[2][Effect::SkillId], c.skill);
        EXPECT_EQ(PlayerEffects[2][Effect::TurnsLeft], c.playerTurns) << c.skill;
        EXPECT_EQ(EnemyEffects[1][Effect::SkillId], c.skill);
        EXPECT_EQ(EnemyEffects[1][Effect::TurnsLeft], c.enemyTurns) << c.skill;
        EXPECT_EQ(FindPlayerEffect(c.skill), 2);
        EXPECT_EQ(FindEnemyEffect(c.skill), 1);
    }
}

TEST_F(EffectSlots, FullTableRecordsNothing)
{
    FillPlayerEffects();
    EXPECT_EQ(FindFreePlayerEffect(), 0);
    AddPlayerEffect(Skill::Cloak);
    EXPECT_EQ(FindPlayerEffect(Skill::Cloak), 0);
    EXPECT_EQ(FindFreeEnemyEffect(), 1);
}

TEST_F(EffectSlots, SearchesFindTheLowestActiveEffectAndTheHighestBarSlot)
{
    AddPlayerEffect(Skill::Mark);
    AddPlayerEffect(Skill::Mark);
    EXPECT_EQ(FindPlayerEffect(Skill::Mark), 1);
    // Clearing the flag is enough to end an effect; its skill id stays in the record.
    PlayerEffects[1][Effect::Active] = 0;
    EXPECT_EQ(FindPlayerEffect(Skill::Mark), 2);  // the other stays in force
    EXPECT_EQ(FindPlayerEffect(Skill::Cloak), 0);

    // With the same skill in slots 6 and 9 the bar search answers 9, while the effect search above
    // takes the lowest match.
    SkillBar[6] = SkillBar[9] = Skill::Luck;
    EnemySkillBar[BarSlot::Last] = Skill::Luck;
    EXPECT_EQ(FindPlayerBarSlot(Skill::Luck), 9);
    EXPECT_EQ(FindEnemyBarSlot(Skill::Luck), BarSlot::Last);
    EXPECT_EQ(FindPlayerBarSlot(Skill::Taunt), 0);
}
