#include "crew/Screen_ShipDataSheet.h"

#include "audio/Sound.h"
#include "crew/ShipDataSheet.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/PictureButton.h"
#include "shell/ScreenLook.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

TForm39* Form39 = nullptr;

namespace {
constexpr int ScreenWidth = 772;
constexpr int ScreenHeight = 559;
constexpr int CloseButton = 2;

void FillSheet(const TDataRow& ship)
{
    Form39->Label2->SetCaption(GetShipClassName(ship[Ship::ShipClass]));
}
} // namespace

TForm39::TForm39() : Form("Form39", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Ship status");
    SetColor(Colors::Black);
    hover_.BindReset(*AddImage("Interface4", {0, 0, ScreenWidth, ScreenHeight}));
    Label2 = AddScreenText(*this, "Label2", {22, 40, 248, 20}, "", HeadingPoints, FontBold, TitleColor);
    const PictureButton close = AddPictureButton(
        *this, hover_, CloseButton,
        {"Interface8", "Label37", {275, 498, 227, 50}, "Close",
         HoverPictures::Pair("ShipStatusScreen_08.jpg", "ShipStatusScreen_08b.jpg")},
        [this](Control&) { Interface8Click(); });
    Interface8 = close.picture;
    Label37 = close.caption;
}

void TForm39::Interface8Click()
{
    PlayButtonSound();
    Close();
}

void RefreshPlayerShipSheet()
{
    FillSheet(PlayerShip);
    Form39->ShipSheetSide = PlayerShipSheet;
}

void RefreshEnemyShipSheet()
{
    FillSheet(EnemyShip);
    Form39->ShipSheetSide = EnemyShipSheet;
}

void ShowPlayerShipSheet()
{
    RefreshPlayerShipSheet();
    PlayOpenWindowSound();
    Form39->ShowModal();
}

void ShowEnemyShipSheet()
{
    RefreshEnemyShipSheet();
    PlayOpenWindowSound();
    Form39->ShowModal();
}
