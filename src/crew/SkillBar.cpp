/*
 * Searches the bar twice, so that a duplicate anywhere, even in slot 12, is found before the first
 * zero slot is written.
 */
#include "crew/SkillBar.h"

#include "state/Variables.h"

int32_t AddSkillToSkillBar(int32_t combatSkill)
{
    for (int32_t slot = FirstSkillBarSlot; slot <= LastSkillBarSlot; ++slot)
        if (SkillBar[slot] == combatSkill) return 0;
    for (int32_t slot = FirstSkillBarSlot; slot <= LastSkillBarSlot; ++slot) {
        if (slot == ReservedSkillBarSlot || SkillBar[slot] != 0) continue;
        SkillBar[slot] = combatSkill;
        return slot;
    }
    return 0;
}
