#include "combat/PlayerSkillFamilies.h"

// Boarding comes in a later step; until then the skill does nothing and costs nothing.
void ResolveBoarding(int32_t) {}
