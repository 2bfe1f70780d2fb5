/*
 * Lays out a modal window with the commander's portrait, the system's name and a column of four
 * picture buttons, and runs the orders behind them. The constructor builds the controls once;
 * ShowFleetCommand only fills in the portrait and the name before each opening. Three handlers
 * pass straight on to the fleet functions and leave the window open, while the closing one first
 * moves the world on by a day.
 */
#include "ships/Screen_FleetCommand.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "ships/FleetOrders.h"
#include "ships/OwnFaction.h"
#include "ships/Screen_ShipScreenCalls.h"
#include "simulation/DayStep.h"
#include "simulation/WorldMessages.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "travel/TravelScreenService.h"

#include <string>

int32_t FleetCommandHoverState = 0;
TForm44* Form44 = nullptr;

namespace {

constexpr int WindowWidth = 640, WindowHeight = 480, HeaderHeight = 44;
constexpr Rect CommanderBounds{20, 64, 260, 340};
constexpr Rect SystemBounds{300, 64, 320, 48};
// The buttons wear the bar's faces at their own size, in the middle of the column beside the commander.
constexpr int ButtonWidth = 160, ButtonHeight = 44, ButtonPitch = 56, ButtonTop = 200;
// 300 + (320 - 160) / 2 = 380, which centres the column under the system's name.
constexpr int ButtonLeft = SystemBounds.x + (SystemBounds.w - ButtonWidth) / 2;

// The fixed "0" pads a single digit, so control must stay below 10: 4 when lit gives
// SpacePortBarScreenHIGHLIGHT_04.jpg.
std::string ButtonPicture(int control, bool lit)
{
    return std::string(lit ? "SpacePortBarScreenHIGHLIGHT_" : "SpacePortBarScreen_") + "0" + std::to_string(control) +
           ".jpg";
}

} // namespace

TForm44::TForm44() : Form("Form44", WindowWidth, WindowHeight)
{
    using namespace ScreenLook;
    SetCaption("Vizizide 5");
    UseGlassGround(*this);
    // Opened from the galaxy map, which floats above the screens, too.
    SetStayOnTop(true);
    hover_.BindReset(*AddScreenHeader(*this, "SpacePortBarScreen_01.jpg", HeaderHeight, "Label5", "Fleet command"));
    Image* background = AddImage("Image2", {0, HeaderHeight, WindowWidth, WindowHeight - HeaderHeight});
    hover_.BindReset(*background);
    Image1 = AddImage("Image1", CommanderBounds);
    Image1->SetStretch(true);
    // A face is fitted whole into its slot, never squashed.
    Image1->SetProportional(true);
    Image1->SetCenter(true);
    hover_.BindReset(*Image1);
    SystemLabel = AddScreenText(*this, "SystemLabel", SystemBounds, "", HeadingPoints, FontBold, TitleColor);
    SystemLabel->SetWordWrap(true);
    SystemLabel->SetAlignment(TextAlign::Centre);
    AddButtons();
}

void TForm44::AddButtons()
{
    // The first number gives the row and the hover state, the second the picture and the control's
    // name: item 3 stands at 200 + 56 * 2 = 312 and wears picture 06.
    const ScreenButton<TForm44> buttons[] = {
        {1, 4, "Label2", "Status report", &TForm44::Interface4Click},
        {2, 5, "Label1", "Upgrade fleet", &TForm44::SpeedButton1Click},
        {3, 6, "Label3", "Order ostrand", &TForm44::Interface6Click},
        {4, 7, "Label4", "Close", &TForm44::SpeedButton4Click},
    };
    for (const ScreenButton<TForm44>& b : buttons) {
        const Rect bounds{ButtonLeft, ButtonTop + ButtonPitch * (b.item - 1), ButtonWidth, ButtonHeight};
        const PictureButton button = AddPictureButton(
            *this, hover_, b.item,
            {"Interface" + std::to_string(b.control), b.captionName, bounds, b.caption,
             HoverPictures::Pair(ButtonPicture(b.control, false), ButtonPicture(b.control, true))},
            b.PressOn(*this));
        if (b.click == &TForm44::SpeedButton4Click) AddEscapeControl(*button.picture);
    }
}

void TForm44::Interface4Click(Control&)
{
    PlayButtonSound();
    ShowFleetReport();
}

void TForm44::SpeedButton1Click(Control&)
{
    PlayButtonSound();
    UpgradeFleet();
}

void TForm44::Interface6Click(Control&)
{
    PlayButtonSound();
    OrderFleetAttack();
}

void TForm44::SpeedButton4Click(Control&)
{
    PlayButtonSound();
    PlayCloseWindowSound();
    // The day passes before the system view is drawn, so the view shows the state after it; the
    // other way round it would show the day before.
    AdvanceDay();
    DrawSystemView(1, PlayerShip[Ship::System]);
    Close();
}

// Needs Form44 to exist already. ManagedSystem is read at each opening, so the caller sets it
// beforehand, and both fields are filled before ShowModal hands control to the window.
void ShipScreenCalls::ShowFleetCommand()
{
    Form44->Image1->SetPicture(FleetCommanderPicture());
    Form44->SystemLabel->SetCaption(SystemName(ManagedSystem));
    Form44->ShowModal();
}
