// The tutorial's instruction panel of a new captain's screen, with its minimized twin: a title,
// the explanation, "How to continue:", the instruction, and the buttons "Minimize", "Cancel
// tutorial" and, on the twin, "Show tutorial". Both start hidden; the tutorial steps show them.
#pragma once

#include "platform/Geometry.h"
#include "shell/TutorialPanelRegistry.h"

#include <optional>
#include <string>

class Form;
class Label;
class Panel;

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
    void HideAll();

    void MinimizeClick();
    void ShowTutorialClick();
    void CancelTutorialClick();

private:
    std::optional<TutorialPanelRegistration> registration_;
};
