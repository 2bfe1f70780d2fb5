/*
 * Gathers the texts and the picture of the skill popup from the game data. Both functions first
 * run CheckSkillRequirements for the tree slot and then copy the line it leaves in the shared
 * SkillRequirementText into their result. For skills, the sign of the value decides between combat
 * skill and ability data; for ship specials, the ship's class leads to the texts.
 */
#include "crew/SkillPopupText.h"

#include "crew/SkillTree.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

namespace {
constexpr const char* QuoteHeading = "Quote:";
constexpr int32_t ShipSpecialApCost = 1;

std::string ActionPointLine(int32_t cost) { return "Action points: " + std::to_string(cost) + " pts."; }
} // namespace

SkillPopupText DescribeSkill(int32_t value, int32_t slot, bool enemyCost)
{
    // Has to run before either return: it rewrites SkillRequirementText, which would otherwise
    // still describe the slot examined before.
    CheckSkillRequirements(slot);
    if (value > 0)
        return {GetCombatSkillName(value),
                QuoteHeading,
                GetCombatSkillFace(value, SkillFace::Over),
                GetCombatSkillQuote(value),
                GetCombatSkillDescription(value),
                ActionPointLine(enemyCost ? GetEnemySkillApCost(value) : GetPlayerSkillApCost(value)),
                SkillRequirementText};
    // A value of -9 reads ability 9. Abilities show a bare dash for action points, whatever
    // enemyCost says.
    return {GetAbilityName(-value),
            QuoteHeading,
            GetAbilityFace(-value, SkillFace::Over),
            GetAbilityQuote(-value),
            GetAbilityDescription(-value),
            "-",
            SkillRequirementText};
}

SkillPopupText DescribeShipSpecial(bool enemy, int32_t slot)
{
    CheckSkillRequirements(slot);
    const int32_t shipClass = (enemy ? EnemyShip : PlayerShip)[Ship::ShipClass];
    const int32_t special = GetShipClassValue(shipClass, ShipAttr::Special);
    return {GetShipSpecialName(special),
            "What\u00b4s this?",
            GetCombatSkillFace(Skill::ShipSpecial, SkillFace::Over),
            enemy ? "Each ship has a special ability - even your enemies! If it\u00b4s a combat ability, it can be used "
                    "against you in combat."
                  : "Each ship has a special ability. If it\u00b4s a combat ability, you can use it during ship to "
                    "ship battles.",
            GetShipSpecialDescription(special),
            ActionPointLine(ShipSpecialApCost),
            SkillRequirementText};
}
