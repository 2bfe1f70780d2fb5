// The tutorial's instruction panel of a new captain's screen, with its minimized twin: a title,
// the explanation, "How to continue:", the instruction, and the buttons "Minimize", "Cancel
// tutorial" and, on the twin, "Show tutorial". Both start hidden; the tutorial steps show them.
#pragma once

#include "platform/Geometry.h"
#include "shell/Screen_TutorialPanelRegistry.h"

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
    // For a screen where every place is something the step asks the player to read or use: while
    // the tutorial shows on it, the screen grows by a strip at its right that holds both panels.
    // When the desktop has no room for the wider screen, the panel keeps the place Build gave it.
    void PlaceBesideScreen();

    Panel* TutorialMessage_Panel = nullptr;
    Panel* TutorialMessage_Panel_Minimized = nullptr;
    Label* PlayerMessage1_Text = nullptr;  // the explanation
    Label* Label10 = nullptr;              // the instruction

    // The full panel shown, the twin hidden.
    void ShowPanel();
    // The full panel with a step's explanation and instruction; it grows downwards (upwards at the
    // form's bottom) when the explanation needs more lines than its box holds.
    void ShowStep(const std::string& explanation, const std::string& instruction);
    void HideAll();

    void MinimizeClick();
    void ShowTutorialClick();
    void CancelTutorialClick();

private:
    std::optional<TutorialPanelRegistration> registration_;
    Rect built_{};  // the panel's bounds as the screen laid it out
    Point minimizedAt_{};
    int screenWidth_ = 0;  // the screen's own width, when the panels go beside it; else 0
    Control* heading_ = nullptr;
    Control* minimize_ = nullptr;
    Control* cancel_ = nullptr;

    // Places the panel's parts for a panel of that height, the buttons along its bottom.
    void Arrange(int height);
    void FitExplanation();
    // Where the panel goes now: in the strip beside the screen, or where Build placed it.
    Rect Home() const;
    // The screen with its strip while a panel shows, without it once they are hidden.
    void Widen();
    void Narrow();
};

// Which way a click marker's arrow points: from the marker towards the control to click.
enum class MarkerArrow { Down, Up, Left, Right };

// Where a marker goes beside its target: above it pointing down (below it pointing up when there
// is no room above), or right or left of it pointing across.
enum class MarkerSide { Above, Right, Left };

// A screen's click marker put touching `target` on that side, its arrow turned to the target,
// shown and blinking. A click on the marker reaches what lies beneath it.
void PointClickMarker(Image& marker, Timer& blink, const Control& target, MarkerSide side = MarkerSide::Above);
// The arrow that the marker's picture shows.
MarkerArrow ClickMarkerArrow(const Image& marker);
// The picture of a marker showing `shown`, turned to the arrow: the same layout's prefix.
std::string TurnedMarkerPicture(const std::string& shown, MarkerArrow arrow);
// The point of the desktop the arrow's tip points at, a few pixels past the marker's side.
Point ClickMarkerTip(const Image& marker);
// The marker hidden and its blink stopped.
void HideClickMarker(Image& marker, Timer& blink);
