// The player's choice of one of the enemy's abilities on the target-ship panel, as "Duelist" asks
// for it. A plain service header: the panel's screen provides the choice.
#pragma once

#include <cstdint>

// The enemy bar slot (4..12, never its guns, missiles or ECM) the player picked, or 0 when the
// panel closed without a pick.
int32_t PickEnemyAbility();
// Substitutes the choice (tests); nullptr puts the panel back.
void ReplaceEnemyAbilityPick(int32_t (*pick)());
