/*
 * Answers what a tree slot holds, whether that is learned and whether it may be chosen.
 * SkillTreeValueFor turns a slot number into a signed value, and the sign then selects the combat
 * skill or the ability array. Requirements name slots, not skills, so they are resolved through
 * the current captain's own tree before they are tested. The requirement line is shared state:
 * read it before another slot is examined.
 */
#include "crew/SkillTree.h"

#include "crew/SkillBar.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"

#include <array>

std::string SkillRequirementText;

namespace {
constexpr int32_t Professions = 6;
constexpr int32_t FirstSlotWithRequirements = 6;
constexpr const char* NoRequirements = "No requirements";

// Abilities are written as negative numbers, as the slots hold them.
constexpr int32_t A(int32_t ability) { return -ability; }

// Slot 1..22 by profession 1..6.
constexpr int32_t Tree[SkillTreeSlots][Professions] = {
    {27, 18, 6, 6, 18, 16},
    {A(1), A(1), A(16), A(16), A(23), A(27)},
    {11, 11, 4, 4, A(29), A(21)},
    {44, 44, 10, 10, A(27), 12},
    {18, 7, 41, 41, 11, 11},
    {A(5), A(3), A(17), A(38), A(25), A(30)},
    {A(9), A(9), 38, 38, A(21), 46},
    {42, 42, 44, 44, A(1), A(23)},
    {28, 6, 5, 5, 13, 80},
    {22, 22, 12, 12, 22, 15},
    {A(3), A(6), A(19), A(19), A(3), 81},
    {A(10), 5, 39, 39, A(30), A(24)},
    {46, 46, 80, 80, 46, 9},
    {24, 38, 21, 21, 42, 14},
    {23, 24, 20, 20, 24, 17},
    {A(2), A(2), 16, 16, A(2), 44},
    {31, 31, 50, 50, 80, 50},
    {25, 39, 11, 11, 40, 40},
    {A(4), A(4), 34, A(39), A(24), A(45)},
    {A(6), 9, 49, 49, 21, A(41)},
    {A(42), A(42), A(40), A(40), A(45), A(46)},
    {A(42), A(42), A(40), A(40), A(45), A(46)},
};

// One exception to Tree. Profession and slot count from 1, and the value is signed as in Tree.
struct SlotOverride {
    int32_t profession;
    int32_t slot;
    int32_t value;
};

// The slots that differ for a captain of the alien race.
constexpr SlotOverride AlienTree[] = {
    {1, 4, 45},     {1, 9, A(44)},  {1, 14, 51},    {1, 18, 52},    {1, 20, 54},    {1, 21, A(6)},
    {2, 4, 45},     {2, 9, A(44)},  {2, 10, 51},    {2, 15, 52},    {2, 20, 54},
    {3, 2, A(19)},  {3, 3, 38},     {3, 4, 45},     {3, 6, A(44)},  {3, 7, 51},     {3, 8, 81},
    {3, 9, 54},     {3, 11, 80},    {3, 12, 53},    {3, 13, 16},    {3, 16, A(17)}, {3, 18, 5},
    {3, 19, 52},
    {4, 2, A(19)},  {4, 3, 38},     {4, 4, 45},     {4, 6, A(44)},  {4, 7, 51},     {4, 8, 81},
    {4, 9, 54},     {4, 11, A(38)}, {4, 12, 53},    {4, 13, 16},    {4, 16, A(17)}, {4, 18, 5},
    {5, 1, 45},     {5, 9, A(44)},  {5, 10, 18},    {5, 15, 54},
    {6, 9, A(44)},  {6, 13, 45},    {6, 16, 80},
};

// The slots of which at least one must be learned, for slots 6..22 (0: none).
constexpr std::array<int32_t, 2> Requires[SkillTreeSlots + 1] = {
    {}, {}, {}, {}, {}, {},
    {2, 0},   // 6
    {3, 0},   // 7
    {3, 0},   // 8
    {4, 0},   // 9
    {1, 0},   // 10
    {2, 0},   // 11
    {7, 8},   // 12
    {4, 0},   // 13
    {5, 0},   // 14
    {10, 0},  // 15
    {11, 17}, // 16
    {13, 16}, // 17
    {14, 0},  // 18
    {16, 20}, // 19
    {19, 17}, // 20
    {19, 20}, // 21
    {19, 20}, // 22
};
} // namespace

int32_t SkillTreeValueFor(int32_t profession, bool alienRace, int32_t slot)
{
    // Guards both indexes into Tree, which are one less than the numbers passed in.
    if (profession < 1 || profession > Professions || slot < 1 || slot > SkillTreeSlots) return 0;
    // An override wins over the table: for profession 1, slot 4 an alien captain gets 45, while
    // Tree[3][0] holds 44.
    if (alienRace)
        for (const SlotOverride& o : AlienTree)
            if (o.profession == profession && o.slot == slot) return o.value;
    return Tree[slot - 1][profession - 1];
}

int32_t SkillTreeValue(int32_t slot)
{
    return SkillTreeValueFor(Player[PlayerF::Profession], Player[PlayerF::Race] == Fac::Dedivez, slot);
}

bool SkillValueLearned(int32_t value)
{
    // Zero matches neither branch, so an empty slot counts as not learned; ids past the end of the
    // arrays also give false.
    if (value > 0 && value < CombatSkillSlots) return PlayerCombatSkills[value] > 0;
    if (value < 0 && -value < AbilitySlots) return PlayerAbilities[-value] > 0;
    return false;
}

std::string SkillValueName(int32_t value)
{
    if (value > 0) return GetCombatSkillName(value);
    if (value < 0) return GetAbilityName(-value);
    return "";
}

bool CheckSkillRequirements(int32_t slot)
{
    if (slot < FirstSlotWithRequirements || slot > SkillTreeSlots) {
        SkillRequirementText = NoRequirements;
        return true;
    }
    bool met = false;
    SkillRequirementText.clear();
    // Slot 16 requires 11 or 17, which for profession 1 hold ability 3 and combat skill 31. Either
    // one is enough, but the loop goes on after a match so that the line names both.
    for (int32_t required : Requires[slot]) {
        // Zero pads a slot that has a single requirement; without the skip the line would end in a
        // dangling " or ".
        if (required == 0) continue;
        const int32_t value = SkillTreeValue(required);
        if (!SkillRequirementText.empty()) SkillRequirementText += " or ";
        SkillRequirementText += SkillValueName(value);
        met = met || SkillValueLearned(value);
    }
    return met;
}

bool SkillSlotChoosable(int32_t slot)
{
    const int32_t value = SkillTreeValue(slot);
    // The requirement check stands last, so an empty or already learned slot leaves
    // SkillRequirementText as it was.
    return value != 0 && !SkillValueLearned(value) && CheckSkillRequirements(slot);
}

bool AnySkillSlotChoosable()
{
    // Stops at the first choosable slot, and the checks on the way overwrite SkillRequirementText.
    for (int32_t slot = 1; slot <= SkillTreeSlots; ++slot)
        if (SkillSlotChoosable(slot)) return true;
    return false;
}

void LearnSkillValue(int32_t value)
{
    if (value > 0 && value < CombatSkillSlots) {
        PlayerCombatSkills[value] = 1;
        // The returned slot is ignored because the skill counts as learned even when the bar has
        // no room.
        AddSkillToSkillBar(value);
    } else if (value < 0 && -value < AbilitySlots) {
        PlayerAbilities[-value] = 1;
    }
}
