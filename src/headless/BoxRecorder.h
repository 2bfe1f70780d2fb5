// Answers the message boxes of a scripted headless run and records what each one told the player.
//
// Installed on a scripted event source, it steps in whenever the script has run out while a box
// waits: it records the box and clicks one of its buttons, so that the answer integers, close
// locks and hover pictures go through the box's own handlers (shell/BoxAnswers.h says which button).
// Any other form waiting on an empty script still fails the run. A run without the script's forms
// answers the boxes in place of their forms instead (shell/BoxesAnswered.h).
//
//     ScriptedEventSource script;
//     BoxRecorder boxes(script);
//     boxes.Answer("FMessage4", 1);
//     RuleUnderTest();
//     EXPECT_EQ(boxes[0].box, "FMessage3");
//     EXPECT_EQ(boxes[0].topic, "N/A");
#pragma once

#include "shell/BoxAnswers.h"

class MessageBoxForm;
class ScriptedEventSource;

class BoxRecorder final : public BoxAnswers {
public:
    explicit BoxRecorder(ScriptedEventSource& script);
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

private:
    ScriptedEventSource& script_;
    const MessageBoxForm* lastBox_ = nullptr;
    int lastShow_ = 0;

    bool Respond();
};
