// The ship-combat screen of each layout, shown modally for one fight and closed by the combat
// itself (its close query asks "Quit game?" unless CombatCloseAllowed is 1). When it has closed,
// PlayerShip field 1 = 0 means the player's ship was lost and EnemyShip field 1 = 0 that the enemy
// was destroyed or beaten in the boarding fight.
//
// Both layouts are one class built from a layout description. The display routines of
// CombatScreenService.h write the normal layout and the same values into the large one, so the normal
// window is the master copy even while only the large one is on screen; the timers that pace the
// combat belong to the normal layout and drive both. The files: Screen_ShipCombat.cpp builds the
// controls, Screen_ShipCombatDisplay.cpp draws, Screen_ShipCombatInput.cpp answers the mouse,
// Screen_ShipCombatTimers.cpp holds the timers and messages, Screen_ShipCombatPictures.cpp the
// ship pictures.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_CloseLock.h"
#include "shell/Screen_TutorialPanel.h"
#include "shell/Screen_TutorialPanelRegistry.h"

#include <array>
#include <cstdint>
#include <string>

class Image;
class Label;
class Panel;
class Shape;
class Timer;
struct ScreenLayout;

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

// One ship's pictures: what is on screen and the hidden stores of its three looks.
struct CombatShipPictures {
    Panel* panel = nullptr;
    Image* primary = nullptr;
    Image* normal = nullptr;
    Image* firing = nullptr;
    Image* shield = nullptr;
};

// A missile volley in flight: its picture in a panel and the turns until impact beside it.
struct CombatMissileView {
    Panel* panel = nullptr;
    Image* picture = nullptr;
    Label* count = nullptr;
};

inline constexpr int CombatBarButtons = 12;
inline constexpr int CombatEffectIcons = 8;
inline constexpr int CombatBlindLabels = 22;
inline constexpr int CombatSceneObjects = 4;

class TForm15 : public Form {
public:
    TForm15();
    // The combat screens go together: the calls they stood behind do nothing again.
    ~TForm15() override;

    const ScreenLayout& Layout() const { return layout_; }

    CombatShipPictures PlayerShipView;
    CombatShipPictures EnemyShipView;
    std::array<Image*, CombatSceneObjects> SpecEventObject{};  // 1, 2, 3a, 3b
    Label* SpecialEventPanel = nullptr;
    Image* SpecialEventBadge = nullptr;  // the glowing disc behind the marker's "!"
    Image* PlayerShieldDisplay = nullptr;
    Image* EnemyShieldDisplay = nullptr;
    Image* PlayerComboPointDisplay = nullptr;
    Image* EnemyComboPointDisplay = nullptr;
    // Numbered from 1 as the controls are; index 0 unused.
    std::array<Image*, CombatEffectIcons + 1> ModImage{};
    std::array<Image*, CombatEffectIcons + 1> EnemyModImage{};
    CombatMissileView PlayerMissileView;
    CombatMissileView EnemyMissileView;
    Image* ReinforcementsRadarImage_Left = nullptr;
    Image* ReinforcementsRadarImage_Right = nullptr;
    std::array<Panel*, CombatBarButtons + 1> AbilityPanel{};
    std::array<Image*, CombatBarButtons + 1> AbilityButton{};
    Image* ArrowButtonUp = nullptr;
    Image* ArrowButtonDown = nullptr;
    Image* Interface39 = nullptr;
    Image* Interface5 = nullptr;  // "End this turn"
    Label* Label1 = nullptr;
    CombatMessagePanel PlayerMessage1;
    CombatMessagePanel EnemyMessage1;
    Label* Label3 = nullptr;  // "Click to display combat log!"
    std::array<Label*, CombatBlindLabels + 1> BlindCompatibility_Label{};

    // The skill popup, filled from the skill screen's.
    Panel* PopupInterface_Panel = nullptr;
    Label* PI_SkillName = nullptr;
    Image* PI_SkillImage = nullptr;
    Label* PI_SkillQuote = nullptr;
    Label* PI_SkillText = nullptr;
    Label* PI_SkillReq = nullptr;
    Label* PI_SkillDetails = nullptr;
    Image* Popup_Interface2 = nullptr;  // "Close"
    Label* Popup_Interface2_Text = nullptr;

    // The pacing timers run on the normal layout only; the large layout has them idle.
    Timer* TimerPlayerMessage = nullptr;
    Timer* TimerEnemyMessage = nullptr;
    Timer* PlayerFireGunImageTimer = nullptr;
    Timer* EnemyFireGunImageTimer = nullptr;
    Timer* PlayerShieldTimer = nullptr;
    Timer* EnemyShieldTimer = nullptr;
    // Each layout's own: a press on a bar button becomes a drag when held this long.
    Timer* SkillIconDragTimer = nullptr;

    // The tutorial's panel and its blinking click marker; the tutorial steps fill and place them.
    TutorialPanel Tutorial;
    Image* TutorialClick_Panel = nullptr;
    Timer* TutorialTimer1 = nullptr;

    // 0 nothing lit, 1 "End this turn", 2 the popup's "Close".
    int32_t HoverState = 0;

    // The bar slot button `button` (1..12) shows on the current page.
    static int32_t SlotOfButton(int button);

protected:
    explicit TForm15(const ScreenLayout& layout);

private:
    const ScreenLayout& layout_;
    CloseLock closeLock_;

    // The drag of a bar button: armed by the drag timer, started once the mouse has moved far
    // enough with the button held.
    int dragButton_ = 0;     // the pressed button 4..12
    bool dragArmed_ = false;
    bool dragging_ = false;
    Point pressPoint_{};

    void AddShips();
    void AddSceneAndGauges();
    void AddBar();
    void AddPanelsAndLabels();
    void AddPopup();
    void AddTimers();
    void AddTutorial();

    // Input (Screen_ShipCombatInput.cpp).
    void FixedButtonMouseDown(int button, MouseButton mouse);
    void BarButtonMouseDown(int button, MouseButton mouse, int x, int y);
    void BarButtonMouseMove(int button, int x, int y);
    void BarButtonMouseUp(int button, MouseButton mouse, int x, int y);
    void DropOn(int button);
    void SkillIconDragTimerTimer();
    void ShowPage(int32_t page);
    void ExplainSlot(int32_t slot, bool popupAtIcon);
    void ExplainEffect(bool enemySide, int slot);
    void EndTurnClick();
    void EndTurnMouseMove();
    void PopupCloseMouseMove();
    void PutOutHover();
    void PlayerMissileMouseDown();
    void EnemyMissileMouseDown();
    void RadarMouseDown(bool enemySide);
    void SpecialEventPanelMouseDown();
    void ShipMouseDown(bool enemySide, MouseButton mouse);
    void Label3Click();
    void BlindCompatibility_Label1Click();
    void Popup_Interface2Click();
    bool FormCloseQuery();
    void BindInput();

    // Timers (Screen_ShipCombatTimers.cpp).
    void TimerPlayerMessageTimer();
    void TimerEnemyMessageTimer();
    void ShipLookTimer(Timer& timer, bool enemySide);
    void TutorialTimer1Timer();
    void HideTutorial();

    TutorialPanelRegistration tutorialRegistration_{[this] { HideTutorial(); }};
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
