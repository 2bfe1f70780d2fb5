#include "trade/Screen_Company.h"

#include "audio/Sound.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "shell/ScreenLook.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"

TForm31* Form31 = nullptr;

namespace {
constexpr int WindowWidth = 640, WindowHeight = 480;
constexpr Rect NameBounds{20, 20, 600, 32};
constexpr Rect BalanceBounds{20, 70, 600, 24};
constexpr Rect CloseBounds{470, 420, 150, 40};
} // namespace

TForm31::TForm31() : Form("Form31", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);
    Label1 = AddScreenText(*this, "Label1", NameBounds, "", ScreenLook::TitlePoints, FontBold, ScreenLook::TitleColor);
    Label2 = AddScreenText(*this, "Label2", BalanceBounds, "", ScreenLook::TextPoints, FontNormal,
                           ScreenLook::TextColor);
    AddButton("Interface12", CloseBounds, "Close")->OnClick = [this](Control&) {
        PlayCloseWindowSound();
        Close();
    };
}

void RefreshCompanyScreen()
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t location = PlayerShip[Ship::Location];
    Form31->Label1->SetCaption(LocationTexts[system][location][Loc::TextCompanyName]);
    Form31->Label2->SetCaption("Balance: $" + FormatMoney(Locations[system][location][Loc::Balance]));
}
