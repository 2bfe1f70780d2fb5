#include "combat/PlayerSkillFamilies.h"

// Boarding and ramming come in a later step; until then the skill does nothing and costs nothing.
void ResolveBoardingOrRamming(int32_t) {}
