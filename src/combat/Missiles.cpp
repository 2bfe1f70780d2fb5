#include "combat/PlayerSkillFamilies.h"

// Missiles, ECM and the launched wings come in a later step; until then the skill does nothing and costs nothing.
void ResolveMissileAction(int32_t) {}
