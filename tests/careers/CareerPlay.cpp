/*
 * Plays a career as a queue of steps. Click, DoubleClick and Then only append to it and return the
 * object for chaining; the idle policy set in SetUp takes one step at a time, once the script has
 * run dry.
 */
#include "careers/CareerPlay.h"

#include "platform/ListBox.h"
#include "shell/Screen_SelectStory.h"
#include "travel/Screen_FlyTo.h"

void CareerPlay::SetUp()
{
    ShellTest::SetUp();
    // The policy in place is captured before it is replaced and is asked first, so an open box is
    // answered before the next step.
    script.SetIdlePolicy([this, answerBoxes = script.GetIdlePolicy()](ScriptedEventSource& source) {
        if (answerBoxes(source)) return true;
        // A flight runs on its timer; the player waits for the arrival.
        if (steps_.empty() || (Form4 != nullptr && Form4->Visible())) return false;
        // Run before it is popped, since popping destroys the function.
        steps_.front()();
        steps_.pop_front();
        return true;
    });
}

void CareerPlay::TearDown()
{
    encounters.reset();
    ShellTest::TearDown();
}

CareerPlay& CareerPlay::Click(const std::string& form, const std::string& control)
{
    steps_.push_back([this, form, control] { script.Click(form, control); });
    return *this;
}

CareerPlay& CareerPlay::Click(Control& control)
{
    // Holds a reference, so the control must still exist when the step runs.
    steps_.push_back([this, &control] { script.Click(control); });
    return *this;
}

CareerPlay& CareerPlay::DoubleClick(const std::string& form, const std::string& control)
{
    steps_.push_back([this, form, control] { script.DoubleClick(form, control); });
    return *this;
}

CareerPlay& CareerPlay::Then(std::function<void()> action)
{
    steps_.push_back([this, action] { script.Call(action); });
    return *this;
}

void CareerPlay::NewCaptain(const std::string& flag, int profession)
{
    NewCaptain(flag, profession, 0);
}

void CareerPlay::NewCaptain(const std::string& flag, int profession, int storyRow)
{
    // Profession 2 clicks Interface16. Form47 is looked up only when its step runs.
    Click("Form11", flag)
        .Click("Form11", "Image4")
        .Click("Form5", "Label2")
        .Click("Form10", "Interface" + std::to_string(14 + profession))
        .Click("Form10", "Interface23")
        .Then([storyRow] { Form47->ListBox1->SetItemIndex(storyRow); })
        .Click("Form47", "Button");
}
