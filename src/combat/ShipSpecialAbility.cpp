#include "combat/PlayerSkillFamilies.h"

// The ship's special ability come in a later step; until then the skill does nothing and costs nothing.
void ResolveShipSpecialAbility() {}
