/*
 * Shows the audience with the governor at the place where the player's ship stands and sends each
 * action on to the conversation and dealings functions. The constructor builds the controls with
 * empty texts, and RefreshGovernorScreen fills them from the location's record and decides which
 * actions are enabled. The handlers for amnesty and family then go by those enabled flags, so the
 * screen has to be refreshed before it is used. A successful bribe refreshes it again.
 */
#include "ships/Screen_Governor.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "ships/GovernorConversation.h"
#include "ships/GovernorDealings.h"
#include "ships/Screen_ShipScreenCalls.h"
#include "ships/ShipScreensService.h"
#include "state/GameData_Economy.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "story/StoryScreenService.h"

TForm12* Form12 = nullptr;
int32_t GovernorHoverState = 0;

namespace {
// As large as the planet screen it opens over, which it covers whole; the audience sits in its middle.
constexpr int WindowWidth = 800, WindowHeight = 600;
// The audience's origin; the bounds below are offsets from it, so changing these two moves the
// whole block.
constexpr int Left = 80, Top = 60;
constexpr Rect TitleBounds{Left + 20, Top + 16, 240, 24};
constexpr Rect PortraitBounds{Left + 20, Top + 48, 240, 300};
constexpr Rect PopularityCaptionBounds{Left + 20, Top + 356, 150, 20};
constexpr Rect PopularityBounds{Left + 170, Top + 356, 90, 20};
constexpr Rect GreetingBounds{Left + 280, Top + 48, 340, 180};
constexpr int ActionLeft = Left + 280, ActionTop = Top + 240, ActionWidth = 340, ActionHeight = 36, ActionPitch = 42;

// Pads to two digits and marks the lit face with H: 5 unlit gives GovernorMenu_05.jpg, 10 lit
// gives GovernorMenu_10H.jpg.
std::string ActionPicture(int control, bool lit)
{
    return "GovernorMenu_" + std::string(control < 10 ? "0" : "") + std::to_string(control) + (lit ? "H" : "") + ".jpg";
}

// Looked up afresh on each call, so the portrait follows the ship's current system and location.
std::string SeatPortrait() { return GovernorPortrait(PlayerShip[Ship::System], PlayerShip[Ship::Location]); }
} // namespace

TForm12::TForm12() : Form("Form12", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    // The audience, its title with it, sits in the window's middle: no band across the top.
    UseGlassGround(*this, TitleBand::None);
    using namespace ScreenLook;
    Image* background = AddImage("Image2", {0, 0, WindowWidth, WindowHeight});
    hover_.BindReset(*background);
    AddScreenText(*this, "Label7", TitleBounds, "Governor", TitlePoints, FontBold, TitleColor);
    Image1 = AddImage("Image1", PortraitBounds);
    AddScreenText(*this, "Label2", PopularityCaptionBounds, "Your popularity:", HeadingPoints, FontBold, TextColor);
    Label3 = AddScreenText(*this, "Label3", PopularityBounds, "", HeadingPoints, FontBold, TitleColor);
    Label1 = AddScreenText(*this, "Label1", GreetingBounds, "", TextPoints, FontNormal, TextColor);
    Label1->SetWordWrap(true);
    AddActions();
}

void TForm12::AddActions()
{
    struct Action {
        int control;  // number of the picture files and of the control InterfaceN
        const char* captionName;
        const char* caption;
        void (TForm12::*click)(Control&);
    };
    const Action actions[] = {
        {5, "Label4", "Talk to", &TForm12::Interface5Click},
        {6, "Label5", "Bribe", &TForm12::SpeedButton1Click},
        {7, "Label6", "Ask for amnesty", &TForm12::Interface7Click},
        {8, "Label8", "Visit your wife && children", &TForm12::Interface8Click},
        {10, "Label9", "Back", &TForm12::Interface10Click},
    };
    // Counts rows and serves as the hover state, apart from the control numbers, which skip 9:
    // "Back" is control 10 but number 5, at 300 + 42 * 4 = 468.
    int number = 1;
    for (const Action& a : actions) {
        const Rect bounds{ActionLeft, ActionTop + ActionPitch * (number - 1), ActionWidth, ActionHeight};
        PictureButton button = AddPictureButton(
            *this, hover_, number,
            {"Interface" + std::to_string(a.control), a.captionName, bounds, a.caption,
             HoverPictures::Pair(ActionPicture(a.control, false), ActionPicture(a.control, true))},
            [this, click = a.click](Control& sender) { (this->*click)(sender); });
        // These three captions are kept because RefreshGovernorScreen later changes their text or
        // enabled state; the other two stay as built.
        if (a.control == 6) Label5 = button.caption;
        if (a.control == 7) Label6 = button.caption;
        if (a.control == 8) Label8 = button.caption;
        if (a.click == &TForm12::Interface10Click) AddEscapeControl(*button.picture);
        ++number;
    }
}

void TForm12::Interface5Click(Control&) { TalkToGovernor(); }

// Stays bound to this button whatever its caption says, so OfferBribe decides what a press does.
// On false nothing more happens; on true the popularity and the price are brought up to date
// before the story page appears.
void TForm12::SpeedButton1Click(Control&)
{
    PlayButtonSound();
    if (!OfferBribe()) return;
    ShipScreens().RefreshGovernorScreen();
    ShowStoryPage("Bribe", SeatPortrait(), BribeStory());
}

void TForm12::Interface7Click(Control&)
{
    // The enabled flag of the caption stands for the whole button: when the refresh has switched
    // it off, a press ends here, before the sound.
    if (!Label6->Enabled()) return;
    PlayButtonSound();
    AskForAmnesty();
}

void TForm12::Interface8Click(Control&)
{
    if (!Label8->Enabled()) return;
    PlayButtonSound();
    VisitFamily();
}

void TForm12::Interface10Click(Control&)
{
    PlayButtonSound();
    Close();
}

// Only fills the form and does not show it. The popularity is read once and used for both the
// percentage and the bribe's price, so the two always agree.
void ShipScreenCalls::RefreshGovernorScreen()
{
    const int32_t popularity =
        Locations[PlayerShip[Ship::System]][PlayerShip[Ship::Location]][Loc::GovernorPopularity];
    Form12->Image1->SetPicture(SeatPortrait());
    Form12->Label3->SetCaption(std::to_string(popularity) + "%");
    Form12->Label1->SetCaption(GovernorGreeting());
    Form12->Label6->SetEnabled(AmnestyOffered());
    Form12->Label8->SetEnabled(FamilyVisitOffered());
    // Management comes first and takes the button over, so a governor's refusal of bribes counts
    // only where it is not offered. Each branch sets both text and enabled state, because the form
    // is reused and would otherwise keep those of the last visit.
    if (SystemManagementOffered()) {
        Form12->Label5->SetCaption("System management");
        Form12->Label5->SetEnabled(true);
    } else if (!BribeAccepted()) {
        Form12->Label5->SetCaption("N/A");
        Form12->Label5->SetEnabled(false);
    } else {
        Form12->Label5->SetCaption("Bribe ($ " + FormatMoney(GetBribePrice(popularity)) + ")");
        Form12->Label5->SetEnabled(true);
    }
}

void ShipScreenCalls::CloseGovernorScreen()
{
    Form12->Close();
}
