#include "combat/PlayerSkillFamilies.h"

// Escapes, robbery and the combat-event skills come in a later step; until then the skill does nothing and costs nothing.
void ResolveEscapeOrEventSkill(int32_t) {}
