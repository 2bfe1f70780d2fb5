// The ship-combat screen of each layout, shown modally for one fight and closed by the combat
// itself (its close box does nothing unless CombatCloseAllowed is 1). When it has closed,
// PlayerShip field 1 = 0 means the player's ship was lost and EnemyShip field 1 = 0 that the enemy
// was destroyed or beaten in the boarding fight. For now it holds the message panels of both sides
// and the timers that pace the fight; its bar, ships and gauges come with the combat display.
#pragma once

#include "platform/Form.h"
#include "shell/CloseLock.h"

class Label;
class Shape;
class Timer;

// One side's message panel: a frame with the topic above the text.
struct CombatMessagePanel {
    Shape* shape = nullptr;
    Label* topic = nullptr;
    Label* text = nullptr;

    void Show(const std::string& topicText, const std::string& messageText);
    void SetVisible(bool visible);
    // The captions and visibility of `from`.
    void CopyFrom(const CombatMessagePanel& from);
};

class TForm15 : public Form {
public:
    TForm15();

    CombatMessagePanel PlayerMessage1;
    CombatMessagePanel EnemyMessage1;
    Label* Label1 = nullptr;  // "End this turn"
    // The message timers pace both layouts; only the normal layout's run.
    Timer* TimerPlayerMessage = nullptr;
    Timer* TimerEnemyMessage = nullptr;

protected:
    // Where a layout puts what the screen has so far.
    struct Places {
        int width, height;
        Rect playerMessage, enemyMessage, endTurn;
    };
    TForm15(const std::string& name, const Places& places);

private:
    CloseLock closeLock_;

    void TimerPlayerMessageTimer();
    void TimerEnemyMessageTimer();
    void Label1Click();
};

class TForm15_Big : public TForm15 {
public:
    TForm15_Big();
};

// Created once at start-up; null before.
extern TForm15* Form15;
extern TForm15_Big* Form15_Big;

// The combat screen of the layout in use, or null before start-up created it.
TForm15* CombatScreenInUse();
