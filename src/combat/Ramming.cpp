#include "combat/PlayerSkillFamilies.h"

// Ramming comes in a later step; until then the skill does nothing and costs nothing.
void ResolveRamming(int32_t) {}
