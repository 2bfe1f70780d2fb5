// Tests of the enemy's priority list watch which skills it asks for, and when, through a stand-in
// for ResolveEnemyAction.
#pragma once

#include <cstdint>
#include <functional>

using EnemyAction = std::function<void(int32_t skill)>;

// RunEnemyTurn calls `action` in place of ResolveEnemyAction; an empty one brings it back.
void ReplaceEnemyAction(EnemyAction action);
