// Story effects on the crew and on the captain's skills: crewmen lost, a new ability chosen from
// the skill tree, and a combat skill or an ability granted outright.
#include "story/StoryEffectKinds.h"

#include "crew/CrewScreenService.h"
#include "crew/SkillTree.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/records/ShipRecord.h"
#include "story/StoryScreenService.h"

#include <algorithm>

namespace {

struct CrewKind {
    int field;
    const char* name;
};
// Scale 1..5 names one of them, scale 6 any.
constexpr CrewKind CrewKinds[] = {{Ship::Crewmen, "crewmen"},
                                  {Ship::Officers, "officers"},
                                  {Ship::Marines, "space marines"},
                                  {Ship::Pirates, "pirates"},
                                  {Ship::BattleDroids, "druids"}};  // the stories' own word for battle droids
constexpr int32_t CrewKindCount = 5;
constexpr int32_t AnyCrew = 6;
// Tries to find a member of a random kind of crew, so that a thin crew is not searched for ever.
constexpr int32_t AnyCrewTries = 101;

void ShowLearned(const std::string& name, const std::string& description, const std::string& picture)
{
    ShowStoryPage(name, picture, "You now have the " + name + " ability at your disposal. " + description + ".");
}

} // namespace

void LoseStoryCrew(EffectValues values)
{
    int32_t loss = 0;
    std::string name;
    if (values.scale >= 1 && values.scale <= CrewKindCount) {
        const CrewKind& kind = CrewKinds[values.scale - 1];
        int32_t& crew = PlayerShip[kind.field];
        loss = std::clamp(values.amount, 0, std::max(crew, 0));
        crew -= loss;
        name = kind.name;
    } else if (values.scale == AnyCrew) {
        int32_t wanted = values.amount;
        for (int32_t tries = 0; tries < AnyCrewTries && wanted > 0; ++tries) {
            int32_t& crew = PlayerShip[CrewKinds[Random(CrewKindCount)].field];
            if (crew <= 0) continue;
            --crew;
            ++loss;
            --wanted;
        }
        name = "members of your crew";
    }
    if (loss > 0)
        ShellScreens().ShowInformation("Crew decimated", "You lose " + std::to_string(loss) + " " + name + ".");
}

void OfferStorySkillChoice()
{
    ShellScreens().ShowInformation("New skill!", "You may choose one new ability from the skill tree.");
    CrewScreens().ChooseNewSkill();
}

void GrantStoryCombatSkill(int32_t skill, const std::string& picture)
{
    if (skill < 1 || skill > LastCombatSkill || PlayerCombatSkills[skill] != 0) return;
    LearnSkillValue(skill);
    ShowLearned(GetCombatSkillName(skill), GetCombatSkillDescription(skill), picture);
}

void GrantStoryAbility(int32_t ability, const std::string& picture)
{
    if (ability < 1 || ability > LastAbility || PlayerAbilities[ability] != 0) return;
    LearnSkillValue(-ability);
    ShowLearned(GetAbilityName(ability), GetAbilityDescription(ability), picture);
}
