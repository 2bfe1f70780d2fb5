#include "ships/Screen_Governor.h"

#include "audio/Sound.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "shell/ScreenLook.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/PlanetServices.h"

TForm12* Form12 = nullptr;

namespace {
constexpr int WindowWidth = 640, WindowHeight = 480;
constexpr Rect SeatBounds{20, 20, 600, 32};
constexpr Rect BackBounds{470, 420, 150, 40};
} // namespace

TForm12::TForm12() : Form("Form12", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);
    Label1 = AddScreenText(*this, "Label1", SeatBounds, "", ScreenLook::TitlePoints, FontBold, ScreenLook::TitleColor);
    AddButton("Interface7", BackBounds, "Back")->OnClick = [this](Control&) {
        PlayCloseWindowSound();
        Close();
    };
}

void RefreshGovernorScreen()
{
    const int32_t system = PlayerShip[Ship::System];
    Form12->Label1->SetCaption("The governor of the " + SystemNames[system][Sys::TextName] + " system at " +
                               LocationTexts[system][GovernorSeat][Loc::TextName]);
}
