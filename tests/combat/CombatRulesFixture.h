// A combat in the middle of its first turn, without the set-up: two ships of chosen classes with
// full shields, only the fixed skills learned and on both bars, no event, no missiles and no
// reinforcements. The rules alone: no screen exists and the boxes are answered in place of their
// forms.
#pragma once

#include "combat/CombatLog.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "shell/BoxesAnswered.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class CombatRulesTest : public ::testing::Test {
protected:
    static constexpr int32_t Starwolf = 1;    // size 1, 5 AP, guns of 12 for 2 AP, 100 shields
    static constexpr int32_t Gettysburg = 17; // 6 AP

    void SetUp() override
    {
        ClearCombatLog();
        PlaySoundEffects = 0;
        AutoEndTurn = 0;
        SetShips(Starwolf, Starwolf);
    }

    static void SetShips(int32_t playerClass, int32_t enemyClass)
    {
        ClearAllEffects();
        PlayerMissile.fill(0);
        EnemyMissile.fill(0);
        CombatEvent.fill(0);
        CombatTurn = 0;
        EnemyEscapePending = 0;
        EnemyEscaped = 0;
        PlayerLeftCombat = 0;
        EnemyShip.fill(0);
        std::fill(SkillBar, SkillBar + BarSlots, 0);
        std::fill(EnemySkillBar, EnemySkillBar + BarSlots, 0);
        std::fill(PlayerCombatSkills, PlayerCombatSkills + CombatSkillSlots, 0);
        std::fill(EnemyCombatSkills, EnemyCombatSkills + CombatSkillSlots, 0);
        ReadyPlayerShipForCombat(playerClass);
        PlayerShip[Ship::ActionPoints] = GetShipClassValue(playerClass, ShipAttr::ActionPoints);
        PlayerShip[Ship::ReinforcementCountdown] = -1;
        EnemyShip[Ship::InPlay] = 1;
        EnemyShip[Ship::ShipClass] = enemyClass;
        EnemyShip[Ship::EnemyKind] = 2;
        EnemyShip[Ship::Shields] = GetShipMaxShields(enemyClass, EnemySide);
        EnemyShip[Ship::ReinforcementCountdown] = -1;
        for (int32_t* bar : {SkillBar, EnemySkillBar}) {
            bar[BarSlot::Guns] = Skill::FireGuns;
            bar[BarSlot::Missiles] = Skill::FireMissiles;
            bar[BarSlot::Ecm] = Skill::Ecm;
        }
    }

    static void SetEffect(TDataRow* effects, int32_t slot, int32_t skill, int32_t turns)
    {
        effects[slot][Effect::Active] = 1;
        effects[slot][Effect::SkillId] = skill;
        effects[slot][Effect::TurnsLeft] = turns;
    }

    // The first ship class of size class `size`; 0 when there is none.
    static int32_t FirstClassOfSize(int32_t size)
    {
        for (int32_t shipClass = 1; shipClass <= LastShipClass; ++shipClass)
            if (GetShipSizeClass(shipClass) == size) return shipClass;
        return 0;
    }

    // Seeds the generator so that its next `count` draws of Random(100) pass `wanted` (a draw of
    // Random(n) for another n moves the generator as far, so it may stand for any of them).
    static void SeedForDraws(const std::function<bool(const std::vector<int32_t>&)>& wanted, size_t count)
    {
        for (uint64_t seed = 1;; ++seed) {
            SeedRandom(seed);
            std::vector<int32_t> draws;
            for (size_t i = 0; i < count; ++i) draws.push_back(Random(100));
            if (wanted(draws)) {
                SeedRandom(seed);
                return;
            }
        }
    }

    // The log lines from `first` on.
    static std::vector<std::string> LogFrom(size_t first)
    {
        std::vector<std::string> lines;
        const auto& log = CombatLogLines();
        for (size_t i = first; i < log.size(); ++i) lines.push_back(log[i].text);
        return lines;
    }

    static bool Logged(const std::string& line)
    {
        const auto& log = CombatLogLines();
        return std::any_of(log.begin(), log.end(), [&](const CombatLogLine& l) { return l.text == line; });
    }
};

// The same with its boxes answered and recorded.
class CombatTurnRulesTest : public CombatRulesTest {
protected:
    BoxesAnswered boxes;
};
