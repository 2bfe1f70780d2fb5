// "Ramming" and "Ramming II": the player's ship flies into the enemy. A hit costs both ships the
// same share of the rammer's class shields, after the enemy's shields have had their say, and the
// collision's pulse may leave the enemy stunned.
#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/EnemyDefences.h"
#include "combat/PlayerActionFrame.h"
#include "combat/PlayerSkillFamilies.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t MostHitChance = 90;
constexpr int32_t DamageShare = 5;  // of the rammer's class shields

struct RammingKind {
    int32_t hitChance;
    int32_t stunChance;
    const char* topic;
    const char* logPrefix;
};

constexpr RammingKind Ramming{30, 20, "Ramming !!", "Ramming - "};
constexpr RammingKind Ramming2{40, 40, "Ramming II !!", "Ramming II - "};

bool RollBelow(int32_t chance) { return Random(100) + 1 < std::min(chance, MostHitChance); }

// The pulse of the collision holds the enemy as the player's EMP does and breaks both tractor beams.
void StunEnemy()
{
    AddPlayerEffect(Skill::Emp);
    PlayEmpSound();
    EnemyCombatSide().RemoveEffect(Skill::TractorBeam);
    PlayerCombatSide().RemoveEffect(Skill::TractorBeam);
    CombatScreens().UpdateActiveEffectIcons();
    const std::string text = "The collision causes an electro-magnetic pulse that immobilizes the enemy ship and "
                             "breaks the tractor beam.";
    ShellScreens().ShowInformation("Immobilized !!", text);
    LogPlayerLine("Immobilized - " + text);
}

} // namespace

void ResolveRamming(int32_t skill)
{
    const RammingKind& kind = skill == Skill::Ramming2 ? Ramming2 : Ramming;
    // Both cost what "Ramming" costs; the bar shows "Ramming II" by its own lower figure.
    if (!PayPlayerActionPoints(GetPlayerSkillApCost(Skill::Ramming))) return;
    PlayGunsSound();
    CombatScreens().UpdateAbilityBar();
    if (!RollBelow(kind.hitChance)) {
        PostPlayerMessage(kind.topic, "The enemy ship can move out of the way and your ramming manouver fails.",
                          kind.logPrefix);
        return;
    }
    int32_t damage = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MaxShields) / DamageShare;
    damage = ApplyEnemyDefences(damage);
    EnemyShip[Ship::Shields] -= damage;
    PlayerShip[Ship::Shields] -= damage;
    CombatScreens().UpdateShieldBars();
    PostPlayerMessage(kind.topic,
                      "You ram the enemy ship causing " + std::to_string(damage) +
                          " pts. of damage to your and the enemy ship.",
                      kind.logPrefix);
    CombatScreens().ShowPlayerShieldHit();
    CombatScreens().ShowEnemyShieldHit();
    if (RollBelow(kind.stunChance)) StunEnemy();
}
