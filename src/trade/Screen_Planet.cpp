#include "trade/Screen_Planet.h"

#include "audio/Sound.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/ScreenLook.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "trade/TradeWindow.h"
#include "travel/LocationPictures.h"

TForm6* Form6 = nullptr;

namespace {
constexpr int WindowWidth = 640;
constexpr int WindowHeight = 480;
constexpr Rect PictureBounds{20, 50, 600, 340};
constexpr Rect NameBounds{20, 14, 600, 28};
constexpr Rect BackBounds{460, 410, 160, 44};
} // namespace

TForm6::TForm6() : Form("Form6", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);
    Label1 = AddLabel("Label1", NameBounds);
    Label1->SetTransparent(true);
    Label1->SetFontColor(ScreenLook::TitleColor);
    Label1->SetFontSize(ScreenLook::TitlePoints);
    Image1 = AddImage("Image1", PictureBounds);
    Image1->SetStretch(true);
    // The trade window stays usable on the planet when it was open in space.
    OnActivate = [] {
        if (ReopenTradeWindow != 1) return;
        ReopenTradeWindow = 0;
        ShowTradeWindow();
    };
    BackButton = AddButton("BackButton", BackBounds, "Back to space");
    BackButton->OnClick = [this](Control&) {
        PlayCloseWindowSound();
        Close();
    };
}

void RefreshPlanetScreen()
{
    const TDataRow& location = Locations[SelectedSystem][SelectedLocation];
    int32_t city = location[Loc::CityPicture];
    Form6->Image1->SetPicture(city > 0 ? GetCityPictureName(city) + ".jpg"
                                       : GetLocationPictureName(location[Loc::Picture]) + "r.jpg");
    Form6->Label1->SetCaption(LocationTexts[SelectedSystem][SelectedLocation][Loc::TextName]);
}
