// The travel screen, the hub of the game, in its normal and its large layout. The start menu shows
// the one of the layout in use modally for a whole game; closing it ends the game. It holds its
// background, the hidden corner to the cheat screen, the story button, the options and description
// panels, the tutorial's panel and click marker, the close question, and the controls that the
// redraws of TravelScreenService.h fill: the system view, the captain's status and the ship's log.
// Numbered controls are arrays indexed by their number ([1] is "Pic_Planet1"); slot 0 stays empty.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_Layout.h"
#include "shell/Screen_TutorialPanel.h"
#include "shell/Screen_TutorialPanelRegistry.h"

#include <array>
#include <cstdint>

class Button;
class Image;
class Label;
class Panel;
class Shape;
class Timer;

// What the two layouts of the travel screen differ in: the layout kit's description and the
// number of lines of the ship's log.
struct TravelScreenLayout {
    ScreenLayout screen;
    int32_t shipsLogLines;
};

inline constexpr int TravelPlanetControls = 15;   // location controls; only 1..10 are ever drawn
inline constexpr int TravelSpawnControls = 4;
inline constexpr int TravelOptionButtons = 7;
inline constexpr int TravelBlindLabels = 13;
inline constexpr int TravelLogLinesMost = 7;      // the large layout's log

// The story button is lit (1) or not; one state for both layouts.
extern int32_t StoryButtonHoverState;

class TForm2 : public Form {
public:
    TForm2();
    ~TForm2() override;

    Image* Interface1;               // the background, loaded at start-up
    Image* Image6;                   // the empty corner whose double click opens the cheat screen
    Image* SwitchStoryButton;        // shown at start-up while background stories are available
    Panel* OptionsPanel;             // hidden at every new game and load
    Panel* TargetDescriptionPanel;   // hidden at every new game and load

    // The system view: location pictures with their name and price labels, the spawns of the
    // ship's system and the cursors on the selection, the ship and the mission's target.
    std::array<Image*, TravelPlanetControls + 1> Pic_Planet{};
    std::array<Label*, TravelPlanetControls + 1> Text_Planet{};
    std::array<Label*, TravelPlanetControls + 1> Price_Planet{};
    std::array<Image*, TravelSpawnControls + 1> Spawn{};       // "Spawn1" .. "Spawn4"
    std::array<Label*, TravelSpawnControls + 1> SpawnText{};   // "Spawn1Text" .. "Spawn4Text"
    Shape* SideCursor;
    Shape* TopCursor;
    Shape* MissionCursor;

    // The captain's status: credits, shield and experience bars, ship icon and portrait.
    Label* Label12;
    Image* Interface18;
    Image* Interface19;
    Image* Interface6;               // the ship, which opens the ship data sheet
    Image* Interface3;
    Panel* OstrandAlert_Panel;       // the siege alert
    Image* Image1;                   // the alert's background, which puts the icon highlight out
    Image* OstrandButton;            // the alert's button to the campaign screen
    // The option buttons ("Option1Button" .. "Option7Button") on two panels that are never shown:
    // 1..3 on Panel1, 4..7 on Panel7.
    Panel* Panel1;
    Panel* Panel7;
    std::array<Button*, TravelOptionButtons + 1> OptionButton{};
    // The text labels of the mode for the visually impaired, hidden in both layouts.
    std::array<Label*, TravelBlindLabels + 1> BlindCompatibility_Label{};

    // The ship's log: the star date and one line per news item (ShipsLogLines() of them; the
    // slots above stay empty).
    Label* Label16;
    std::array<Label*, TravelLogLinesMost + 1> NewsLabel{};

    TutorialPanel Tutorial;
    Image* TutorialClick_Panel;      // the tutorial's blinking click marker
    Timer* TutorialTimer1;           // its blink, once a second
    Image* TutorialClick_Panel2;     // a second marker, for steps that point at two places
    Timer* TutorialTimer2;

    // The log's lines open the news item they show and turn red under the pointer; the first
    // blind-mode label switches that mode off.
    void NewsLabelClick(int line);
    void NewsLabelMouseMove(int line);
    void NewsLabelMouseLeave(int line);
    void BlindCompatibility_Label1Click(Control&);

    // The options panel: save, load, settings, exit to the start menu and return to the game
    // (buttons 1..5 of its hover, each a picture with its caption on it).
    static constexpr int OptionsPanelButtons = 5;
    std::array<Image*, OptionsPanelButtons + 1> OptionsButtonPicture{};  // "OptionsInterface3" .. "8"
    std::array<Label*, OptionsPanelButtons + 1> OptionsButtonCaption{};  // "Label30" .. "Label37"
    Image* OptionsInterface1;        // the panel's background, which puts the highlight out
    int32_t OptionsMenuHoverState = 0;
    void OptionsInterface3Click(Control&);
    void OptionsInterface5Click(Control&);
    void OptionsInterface6Click(Control&);
    void OptionsInterface7Click(Control&);
    void OptionsInterface8Click(Control&);
    // Closes the floating windows beside the travel screen without their sounds.
    void FormClose();

    // The icon bar along the bottom (items 1..7 of its hover: travel, target, trade, missions,
    // sensors, galaxy map, options); a right click explains an icon instead of pressing it.
    static constexpr int TravelIcons = 7;
    std::array<Image*, TravelIcons + 1> TravelIcon{};  // "Interface12" .. "Interface16", "Interface10", "Interface11"
    // Item 8 of the hover is the siege button.
    static constexpr int SiegeButtonItem = 8;
    int32_t TravelIconHoverState = 0;
    Image* Interface8;               // the strip above the icons, which puts the highlights out
    Image* Image8;                   // a bare area in the top right corner that acts as the sensors icon
    void TravelIconMouseDown(int item, MouseButton button);
    void OstrandButtonMouseDown();
    void Interface6MouseDown();

    void Image6DblClick(Control&);
    // Lets the screen close at once when the game has ended, else only on a yes to "Quit game?".
    bool FormCloseQuery();
    void TutorialTimer1Timer(Timer&);
    void TutorialTimer2Timer(Timer&);

    // Hides the tutorial's panels and marker and stops the blinking.
    void HideTutorial();

    // Shows the background picture of this layout; start-up loads it only for the layout in use.
    void LoadBackground();

    // The layout kit's description of this layout: its scale and its picture-name rules.
    const ScreenLayout& Layout() const { return layout_.screen; }
    int32_t ShipsLogLines() const { return layout_.shipsLogLines; }

protected:
    explicit TForm2(const TravelScreenLayout& layout);

private:
    const TravelScreenLayout& layout_;

    void AddSystemView();
    void AddTravelClicks();
    void AddCaptainStatus();
    void AddOptionButtons();
    void AddBlindLabels();
    void AddShipsLog();
    void AddOptionsPanel();
    void BindShipsLogAndBlindLabel();

    HoverPictures optionsHover_{OptionsMenuHoverState};
    void AddTravelIcons();
    HoverPictures iconHover_{TravelIconHoverState};
    HoverPictures storyHover_{StoryButtonHoverState};

    TutorialPanelRegistration tutorialRegistration_{[this] { HideTutorial(); }};
};

class TForm2_Big : public TForm2 {
public:
    TForm2_Big();
};

// Created once at start-up.
extern TForm2* Form2;
extern TForm2_Big* Form2_Big;

// The travel screen of the layout in use.
TForm2& TravelScreenInUse();


// After a saved game with its ship in play was loaded: selects the ship's system and place, passes
// the day that loading costs and redraws the system view in full.
void EnterLoadedGame();
