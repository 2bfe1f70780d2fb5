// The travel screen's options panel, which the options icon opens and closes: saving, loading,
// the settings, leaving the game for the start menu and returning to the game; and what closing
// the travel screen does to the windows floating beside it.
#include "travel/Screen_Travel.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/MessageBoxService.h"
#include "shell/SavedGameDialogs.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_Settings.h"
#include "simulation/DayStep.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <string>
#include <utility>

namespace {

// Inside the panel, in the normal layout's coordinates.
constexpr Rect PanelArea{0, 0, 220, 260};
constexpr Rect TitleBounds{0, 6, 220, 26};
constexpr Rect TopStripBounds{0, 0, 220, 36};       // "Image3"
constexpr Rect BottomStripBounds{0, 248, 220, 12};  // "Image4"
constexpr int ButtonsLeft = 20;
constexpr int ButtonsTop = 38;
constexpr int ButtonWidth = 180;
constexpr int ButtonHeight = 36;
constexpr int ButtonPitch = 42;

struct OptionsButton {
    const char* picture;   // the control; its files are "OptionsMenu_0n.jpg" and "OptionsMenuON_0n.jpg"
    const char* caption;   // the caption's control
    const char* text;
    int fileNumber;
};
constexpr OptionsButton OptionsButtons[TForm2::OptionsPanelButtons + 1] = {
    {},
    {"OptionsInterface3", "Label30", "Save a game", 3},
    {"OptionsInterface5", "Label32", "Load a game", 5},
    {"OptionsInterface6", "Label33", "Game settings", 6},
    {"OptionsInterface7", "Label34", "Exit to main menu", 7},
    {"OptionsInterface8", "Label37", "Return to game", 8},
};

// The button that Escape presses while the panel is open.
constexpr int ReturnToGameButton = 5;

std::string OptionsPicture(const char* stem, int fileNumber)
{
    return std::string(stem) + "0" + std::to_string(fileNumber) + ".jpg";
}

} // namespace

void TForm2::AddOptionsPanel()
{
    const ScreenLayout& layout = Layout();
    // The panel stands on glass of its own size, its header band under the title.
    const Rect area = layout.Scale(PanelArea);
    OptionsInterface1 = AddImage("OptionsInterface1", area, GlassGroundPicture(area.w, area.h), ScreenLook::UnnamedPlaceholder,
                                 "", OptionsPanel);
    optionsHover_.BindReset(*OptionsInterface1);
    for (const auto& [name, bounds] : {std::pair{"Image3", TopStripBounds}, std::pair{"Image4", BottomStripBounds}})
        optionsHover_.BindReset(*AddImage(name, layout.Scale(bounds), "", "", "", OptionsPanel));
    AddScreenText(*this, "OptionsTitle", layout.Scale(TitleBounds), "Options", layout.Scale(ScreenLook::HeadingPoints),
                  FontBold, ScreenLook::TitleColor, TextAlign::Centre, OptionsPanel);

    using Handler = void (TForm2::*)(Control&);
    constexpr Handler handlers[OptionsPanelButtons + 1] = {
        nullptr, &TForm2::OptionsInterface3Click, &TForm2::OptionsInterface5Click, &TForm2::OptionsInterface6Click,
        &TForm2::OptionsInterface7Click, &TForm2::OptionsInterface8Click};
    for (int n = 1; n <= OptionsPanelButtons; ++n) {
        const OptionsButton& button = OptionsButtons[n];
        const Rect bounds{ButtonsLeft, ButtonsTop + (n - 1) * ButtonPitch, ButtonWidth, ButtonHeight};
        const PictureButton added = AddPictureButton(
            *this, optionsHover_, n,
            {button.picture, button.caption, layout.Scale(bounds), button.text,
             HoverPictures::Pair(OptionsPicture("OptionsMenu_", button.fileNumber),
                                 OptionsPicture("OptionsMenuON_", button.fileNumber)),
             {}, OptionsPanel},
            [this, handler = handlers[n]](Control& c) { (this->*handler)(c); });
        OptionsButtonPicture[n] = added.picture;
        OptionsButtonCaption[n] = added.caption;
    }
    AddEscapeControl(*OptionsButtonPicture[ReturnToGameButton]);
}

void TForm2::OptionsInterface3Click(Control&)
{
    PlayButtonSound();
    AdvanceTutorial(28, EndTutorialStep28, BeginTutorialReturnToGame);
    if (PlayerShip[Ship::InPlay] > 0)
        SaveGame();
    else
        ShellScreens().ShowInformation("N/A", "Please first start a new game before saving.");
}

void TForm2::OptionsInterface5Click(Control&)
{
    PlayButtonSound();
    // A failed load has left the running game as it was, so only a loaded game moves on.
    if (!LoadGame()) return;
    // The start menu refuses a saved game without a ship in play; here the running game is already
    // replaced by it, so it ends as well rather than going on without a ship.
    if (PlayerShip[Ship::InPlay] <= 0) {
        GameEnded = 1;
        Close();
        return;
    }
    EnterLoadedGame();
}

void TForm2::OptionsInterface6Click(Control&)
{
    PlayButtonSound();
    RefreshGameSettingsScreen();
    Form29->ShowModal();
}

void TForm2::OptionsInterface7Click(Control&)
{
    PlayButtonSound();
    if (!ShellScreens().AskYesNo("Really quit?", "Do you really want to return to the main menu?")) return;
    GameEnded = 1;
    Close();
}

void TForm2::OptionsInterface8Click(Control&)
{
    PlayButtonSound();
    // The save lesson may have left its step at any of the numbers before the ship's status.
    if (TutorialActive == 1 && TutorialStep >= 26 && TutorialStep <= 31) {
        EndTutorialReturnToGame();
        BeginTutorialStep32();
    }
    PlayCloseWindowSound();
    OptionsPanel->Hide();
}

void TForm2::FormClose()
{
    // The mission status window goes too, so that it cannot act on the finished game from over the
    // start menu.
    TradeScreens().CloseFloatingWindows();
}

void EnterLoadedGame()
{
    SelectedSystem = PlayerShip[Ship::System];
    SelectedLocation = PlayerShip[Ship::Location];
    AdvanceDay();  // loading passes one game day
    DrawSystemView(1, SelectedSystem);
}
