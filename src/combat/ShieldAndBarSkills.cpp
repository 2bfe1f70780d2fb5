#include "combat/PlayerSkillFamilies.h"

// The shield, action-point and skill-bar skills come in a later step; until then the skill does nothing and costs nothing.
void ResolveShieldAndBarSkill(int32_t) {}
