// The target-ship ability panel: a small window beside the combat screen that shows the first twelve
// slots of the enemy's skill bar, each lit when the enemy could use it now. A right press explains
// a skill in the combat screen's popup. The same window picks one enemy skill for "Duelist": then it
// is shown modally, and a left press on a pickable skill asks and picks it.
#pragma once

#include "platform/Form.h"

#include <array>
#include <cstdint>

class Image;
class Label;
class Panel;
class Timer;

inline constexpr int TargetShipButtons = 12;

// 1 while the panel is a picker.
extern uint8_t EnemyAbilityPickMode;
// 1: the guns, missiles and ECM (buttons 1 to 3) cannot be picked.
extern uint8_t EnemyAbilityPickExcludesWeapons;
// The picked button 1..12, 0 none.
extern int32_t PickedEnemyAbility;

class TForm46 : public Form {
public:
    TForm46();

    Image* Interface1 = nullptr;  // the background behind the title
    Image* Interface2 = nullptr;  // the background behind the buttons
    Label* Label1 = nullptr;
    // Numbered from 1 as the controls are; index 0 unused. Button n shows slot n of the enemy's bar.
    std::array<Panel*, TargetShipButtons + 1> AbilityPanel{};
    std::array<Image*, TargetShipButtons + 1> AbilityButton{};
    // Label n + 1 names button n in the mode for the visually impaired; index 0 and 1 unused.
    std::array<Label*, TargetShipButtons + 2> BlindCompatibility_Label{};
    Panel* Interface3_Panel = nullptr;
    Image* Interface3 = nullptr;  // the blinking side pictures
    Panel* Interface4_Panel = nullptr;
    Image* Interface4 = nullptr;
    Timer* Timer1 = nullptr;

    void AbilityButtonMouseDown(int button, MouseButton mouse);
    void Timer1Timer();

private:
    bool blinkLit_ = false;

    void AddButtons();
    void ExplainButton(int button);
    void PickButton(int button);
};

// Created once at start-up; null before.
extern TForm46* Form46;

// Opens the panel beside the combat screen without waiting, refreshed and blinking.
void ShowTargetShipPanel();
// Closes the panel with the combat screen.
void CloseTargetShipPanel();
