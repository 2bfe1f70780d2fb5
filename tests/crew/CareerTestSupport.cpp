/*
 * Sets up a seeded galaxy and hooks the skill screen, so that showing it queues clicks on the
 * first choosable slot, or on the topic when there is none.
 */
#include "crew/CareerTestSupport.h"

#include "crew/Screen_SelectNewAbility.h"
#include "crew/SkillTree.h"
#include "simulation/GalaxyFixture.h"
#include "state/Variables.h"

#include <string>

void CareerTest::SetUp()
{
    ShellTest::SetUp();
    SetUpTestGalaxy(4711);
    PlaySoundEffects = 0;
    Form17->OnShow = [this] {
        if (!chooseOnShow) return;
        for (int32_t slot = 1; slot <= SkillTreeSlots; ++slot) {
            if (!SkillSlotChoosable(slot)) continue;
            chosen.push_back(SkillTreeValue(slot));
            script.Click("Form17", "Image_Skill" + std::to_string(slot)).Click("Form17", "Popup_Interface4");
            return;
        }
        script.Click("Form17", "Topic");
    };
}

void CareerTest::TearDown()
{
    // The handler captures this fixture and must not outlive it.
    Form17->OnShow = nullptr;
    ShellTest::TearDown();
}
