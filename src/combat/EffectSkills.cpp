#include "combat/PlayerSkillFamilies.h"

// The effect skills come in a later step; until then the skill does nothing and costs nothing.
void ResolveEffectSkill(int32_t) {}
