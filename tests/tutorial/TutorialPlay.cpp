/*
 * Queues the tutorial's steps and runs them from the idle policy that SetUp installs. That policy
 * deals with the end-of-turn question and other boxes first, then a promotion, then a combat, and
 * only then the next queued step. A marker step clicks the tip of the one blinking marker and
 * leaves in lastAim_ what lay there, which ExpectStep quotes when the tutorial stands at another
 * step.
 */
#include "tutorial/TutorialPlay.h"

#include "combat/CombatState.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/TurnRules.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "shell/Screen_TutorialPanel.h"
#include "story/Screen_TutorialScreens.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {
bool PlayersTurn() { return PlayerShip[Ship::ActionPoints] != NotPlayersTurn && !CombatDecided(); }
} // namespace

Image& ShownClickMarker()
{
    const std::vector<Image*> shown = BlinkingClickMarkers();
    if (shown.size() != 1)
        throw std::runtime_error("the tutorial shows " + std::to_string(shown.size()) + " click markers at step " +
                                 std::to_string(TutorialStep));
    return *shown.front();
}

void TutorialPlay::SetUp()
{
    // Read before CareerPlay::SetUp puts its own policy in place; the one read afterwards plays
    // the queued steps. Holding both lets the promotion and combat checks run between them.
    const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
    CareerPlay::SetUp();
    script.SetIdlePolicy([this, answerBoxes, playSteps = script.GetIdlePolicy()](ScriptedEventSource& source) {
        if (gunner_.ConfirmEndOfTurn(source)) return true;
        if (answerBoxes(source)) return true;
        // A promotion offers a new ability; the captain chooses later.
        if (Application::Instance().TopModalForm() == Form17) {
            source.Call([] { Form17->Close(); });
            return true;
        }
        TForm15* combat = CombatScreenInUse();
        if (combat->Visible() && Application::Instance().TopModalForm() == combat) {
            // The enemy's turn and the combat's end run on the combat's timers.
            if (!PlayersTurn()) return false;
            if (fighting_) return FightOn(source);
        }
        // Reached with the flag still set once the combat screen is gone or no longer on top, so a
        // later combat waits for its own FightToTheEnd.
        fighting_ = false;
        return playSteps(source);
    });
}

bool TutorialPlay::FightOn(ScriptedEventSource& source)
{
    gunner_.PressOrEndTurn(source, *CombatScreenInUse(), BarSlot::Guns, GetPlayerSkillApCost(Skill::FireGuns));
    return true;
}

Point TutorialPlay::AimAtMarker()
{
    const Image& marker = ShownClickMarker();
    const Point tip = ClickMarkerTip(marker);
    // Searches only the marker's own form, while the click goes to a point of the desktop; the
    // loop below therefore names other visible forms at that point.
    const Control* aim = marker.Owner().ControlAt(tip.x, tip.y);
    lastAim_ = marker.Owner().Name + "." + (aim != nullptr ? aim->Name : "(nothing)");
    for (const Form* form : Application::Instance().Forms())
        if (form != &marker.Owner() && form->Visible() && form->ScreenRect().Contains(tip.x, tip.y))
            lastAim_ += ", where " + form->Name + " lies too";
    return tip;
}

TutorialPlay& TutorialPlay::ClickMarker()
{
    // The marker is looked up when the step runs, not when it is queued, because the steps before
    // it decide which marker blinks.
    Then([this] {
        const Point tip = AimAtMarker();
        script.ClickAt(tip.x, tip.y);
    });
    return *this;
}

TutorialPlay& TutorialPlay::DoubleClickMarker()
{
    Then([this] {
        const Point tip = AimAtMarker();
        script.DoubleClickAt(tip.x, tip.y);
    });
    return *this;
}

TutorialPlay& TutorialPlay::ExpectStep(int32_t step)
{
    // A step that did not come stops the play: the rest would only fail after it.
    Then([this, step] {
        if (TutorialStep != step)
            throw std::runtime_error("the tutorial is at step " + std::to_string(TutorialStep) + " instead of " +
                                     std::to_string(step) + "; the last marker pointed at " + lastAim_);
        // What the player sees at each step, for a look at its panel and marker.
        const std::string layout = LargeLayout == 1 ? "_big" : "";
        // Step 6 in the large layout is saved as tutorial_step6_big, so the two layouts keep
        // separate pictures.
        SaveScreenshot(CaptureScreen(), "tutorial_step" + std::to_string(step) + layout);
    });
    return *this;
}

TutorialPlay& TutorialPlay::FightToTheEnd()
{
    Then([this] { fighting_ = true; });
    return *this;
}
