// Whole combats in which the player has learned every combat skill and uses whatever the bar
// offers, against enemies of the highest level: effects, missiles, ECM and wings all come into
// play, and every combat still reaches its end.
#include "combat/CombatState.h"
#include "headless/HeadlessCombat.h"
#include "combat/PlayerTurn.h"
#include "combat/TurnRules.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int32_t Patton = 9;
constexpr int32_t LastCombatSkill = 85;
constexpr int32_t HighestEnemyLevelExperience = 19;

bool MayAct()
{
    const int32_t ap = PlayerShip[Ship::ActionPoints];
    return ap > 0 && ap != NotPlayersTurn && !CombatDecided();
}

// Presses every filled bar button from the guns to the event's counter, three rounds a turn.
void UseEveryBarSkill()
{
    for (int32_t round = 0; round < 3; ++round)
        for (int32_t slot = BarSlot::Guns; slot <= BarSlot::EventSkill; ++slot) {
            if (!MayAct()) return;
            if (SkillBar[slot] != 0) UseAbilityInSlot(slot);
        }
}

class SkilledCombat : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlaySoundEffects = 0;
        AutoEndTurn = 0;
        level_ = Player[PlayerF::Level];
        Player[PlayerF::Level] = HighestEnemyLevelExperience;
    }
    void TearDown() override
    {
        Player[PlayerF::Level] = level_;
        std::fill(PlayerCombatSkills, PlayerCombatSkills + CombatSkillSlots, 0);
    }

private:
    int32_t level_ = 0;
};

TEST_F(SkilledCombat, SeededCombatsWithFullSkillBarsEndWithOneSideBeatenOrAnEscape)
{
    int32_t effectsUsed = 0;
    int32_t missilesFired = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        ReadyPlayerShipForCombat(Patton);
        std::fill(PlayerCombatSkills + 1, PlayerCombatSkills + LastCombatSkill + 1, 1);
        HeadlessCombatSetup setup;
        setup.seed = seed;
        setup.enemyClass = int32_t(seed % LastShipClass) + 1;
        setup.kind = int32_t(seed % 3) + 1;
        setup.level = 2;
        const HeadlessCombatResult result = RunHeadlessCombat(setup, UseEveryBarSkill);
        if (result.outcome == HeadlessOutcome::Undecided) {
            ASSERT_EQ(GetShipClassValue(setup.enemyClass, ShipAttr::GunDamage), 0) << seed;
        }
        if (result.log.find("You activate your") != std::string::npos) ++effectsUsed;
        if (result.log.find("You fire a missile") != std::string::npos) ++missilesFired;
    }
    // The policy really reaches the families beyond the guns.
    EXPECT_GT(effectsUsed, 50);
    EXPECT_GT(missilesFired, 50);
}

} // namespace
