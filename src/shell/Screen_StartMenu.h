// The start menu: the window every game begins from and returns to. Start-up shows it modally once;
// each button runs its whole flow inside its click handler.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanelRegistry.h"
#include "state/Random.h"

#include <cstdint>

class Button;
class Image;
class Label;
class Panel;
class Timer;

// The highlighted button of the start menu (0 none, else 1..7 from "Start tutorial" to "Exit").
extern int32_t StartMenuHoverState;

class TForm1 : public Form {
public:
    TForm1();

    // Pictures that start-up loads.
    Image* Interface1;
    Image* Interface2;
    Image* Interface3;   // blinks through Timer2; its tag is 1 while lit
    Image* Interface12;  // blinks through Timer1; its tag is 1 while lit

    // The seven buttons, each a picture with its caption label on top.
    Image* Interface5;   // "Start tutorial"
    Image* Interface6;   // "Start a new game"
    Image* Interface7;   // "Load a game"
    Image* Interface9;   // "Highscores"
    Image* Interface10;  // "Game settings"
    Image* Interface11;  // "Credits"
    Image* Interface13;  // "Exit"
    Label* Label3b;      // the caption of "Highscores", set by start-up

    // The tutorial hint of the first starts, placed and shown by start-up.
    Panel* TutorialMessage_Panel;
    Button* SpeedButton6;  // "Close this message"

    Timer* Timer1;
    Timer* Timer2;

    void ResetStartMenuHighlight();

    void Interface5Click(Control&);
    void Interface6Click(Control&);
    void Interface7Click(Control&);
    void Interface9Click(Control&);
    void Interface10Click(Control&);
    void Interface11Click(Control&);
    void SpeedButton5Click(Control&);
    void SpeedButton6Click(Control&);
    void FormActivate();
    void Timer1Timer(Timer&);
    void Timer2Timer(Timer&);

private:
    HoverPictures hover_{StartMenuHoverState};
    // The hint about the tutorial goes with the tutorial's own panels.
    TutorialPanelRegistration tutorialHintRegistration_;
    // A blink of Interface3 happened while the menu was not in front; shown when it is again.
    bool interface3Unshown_ = false;
    // Draws the dark phases of Interface3, apart from the game's generator.
    RandomStream blinkRandom_;

    bool InFront() const;
    Image* AddMenuButton(int item);
    void AddDecoration(Control* control);
    void AddTutorialHint();
    // The new game, with the tutorial or without: the captain's screens, the set-up, the
    // introduction and the game itself on the travel screen.
    void RunNewGame(bool tutorial);
};

extern TForm1* Form1;
