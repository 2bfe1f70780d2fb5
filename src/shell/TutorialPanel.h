// The tutorial's instruction panel of a new captain's screen, with its minimized twin: a title,
// the explanation, "How to continue:", the instruction, and the buttons "Minimize", "Cancel
// tutorial" and, on the twin, "Show tutorial". Both start hidden; the tutorial steps show them.
#pragma once

#include "platform/Geometry.h"
#include "shell/TutorialPanelRegistry.h"

#include <optional>
#include <string>

class Control;
class Form;
class Image;
class Label;
class Panel;
class Timer;

// The screens name the panel's buttons differently.
struct TutorialButtonNames {
    const char* minimize = "SpeedButton6";
    const char* cancel = "SpeedButton7";
    const char* show = "SpeedButton1";
};

class TutorialPanel {
public:
    struct Texts {
        std::string explanation;
        std::string instruction;
    };

    // Lays out both panels on the form: the full one at `bounds`, the twin with its top left at
    // `minimizedAt`. Added last, they lie above the screen's other controls. From then on ending
    // the tutorial hides them.
    void Build(Form& form, const Rect& bounds, Point minimizedAt, const Texts& texts, const TutorialButtonNames& names = {});

    Panel* TutorialMessage_Panel = nullptr;
    Panel* TutorialMessage_Panel_Minimized = nullptr;
    Label* PlayerMessage1_Text = nullptr;  // the explanation
    Label* Label10 = nullptr;              // the instruction

    // The full panel shown, the twin hidden.
    void ShowPanel();
    // The full panel with a step's explanation and instruction.
    void ShowStep(const std::string& explanation, const std::string& instruction);
    void HideAll();

    void MinimizeClick();
    void ShowTutorialClick();
    void CancelTutorialClick();

private:
    std::optional<TutorialPanelRegistration> registration_;
};

// A screen's click marker put just above the middle of `target` (below it when there is no room
// above), shown and blinking.
void PointClickMarker(Image& marker, Timer& blink, const Control& target);
// The marker hidden and its blink stopped.
void HideClickMarker(Image& marker, Timer& blink);
