// The travel screen, the hub of the game, in its normal and its large layout. The start menu shows
// the one of the layout in use modally for a whole game; closing it ends the game. So far it holds
// its background, the hidden corner to the cheat screen, the story button, the options and
// description panels, the tutorial's panel and click marker, and the close question; the system
// view, the icon bar and the status bars come with the travel rules.
#pragma once

#include "platform/Form.h"
#include "shell/TutorialPanel.h"
#include "shell/TutorialPanelRegistry.h"

#include <cstdint>

class Image;
class Panel;
class Timer;
struct ScreenLayout;

class TForm2 : public Form {
public:
    TForm2();

    Image* Interface1;               // the background, loaded at start-up
    Image* Image6;                   // the empty corner whose double click opens the cheat screen
    Image* SwitchStoryButton;        // shown at start-up while background stories are available
    Panel* OptionsPanel;             // hidden at every new game and load
    Panel* TargetDescriptionPanel;   // hidden at every new game and load

    TutorialPanel Tutorial;
    Image* TutorialClick_Panel;      // the tutorial's blinking click marker
    Timer* TutorialTimer1;           // its blink, once a second

    void Image6DblClick(Control&);
    // Lets the screen close at once when the game has ended, else only on a yes to "Quit game?".
    bool FormCloseQuery();
    void TutorialTimer1Timer(Timer&);

    // Puts the click marker at a place given in coordinates of the normal layout and starts its
    // blinking.
    void ShowClickMarker(Point normalPlace);
    // Hides the tutorial's panels and marker and stops the blinking.
    void HideTutorial();

    // Shows the background picture of this layout; start-up loads it only for the layout in use.
    void LoadBackground();

protected:
    explicit TForm2(const ScreenLayout& layout);

private:
    const ScreenLayout& layout_;

    TutorialPanelRegistration tutorialRegistration_{[this] { HideTutorial(); }};
};

class TForm2_Big : public TForm2 {
public:
    TForm2_Big();
};

// Created once at start-up; null before.
extern TForm2* Form2;
extern TForm2_Big* Form2_Big;

// The travel screen of the layout in use, or null before start-up created it.
TForm2* TravelScreenInUse();

