#include "combat/EnemyAbilityPick.h"

namespace {

// The target-ship panel's pick mode is not there yet: the panel closes without a pick.
int32_t NoPick() { return 0; }

int32_t (*currentPick)() = NoPick;

} // namespace

int32_t PickEnemyAbility() { return currentPick(); }

void ReplaceEnemyAbilityPick(int32_t (*pick)()) { currentPick = pick ? pick : NoPick; }
