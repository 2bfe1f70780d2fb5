#include "trade/Screen_TradeScreenMoveable.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_TutorialPanel.h"
#include "state/Variables.h"
#include "story/Screen_TutorialSteps.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_TradeScreenCalls.h"
#include "trade/TradeActions.h"
#include "trade/TradeDisplay.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <string>

int32_t TradeHoverState = 0;
TForm33* Form33 = nullptr;

namespace {

constexpr int WindowWidth = 351;
constexpr int WindowHeight = 560;
constexpr Rect PanelBounds{0, 0, 352, 561};

// The table: a header line, goods 1..12, the caption of the prohibited goods, goods 13..18.
constexpr int RowHeight = 16;
constexpr int HeaderTop = 12;
constexpr int LegalRowsTop = 34;
constexpr int ProhibitedCaptionTop = 232;
constexpr int ProhibitedRowsTop = 252;
constexpr int CargoSpaceTop = 356;
constexpr int NameLeft = 14, NameWidth = 150;
constexpr int PriceLeft = 166, PriceWidth = 72;
constexpr int StockLeft = 240, StockWidth = 52;
constexpr int CargoLeft = 294, CargoWidth = 48;
constexpr int TablePoints = 9;

constexpr int StepTop = 384, StepWidth = 80, StepHeight = 30, StepPitch = 84, StepLeft = 10;
constexpr Rect BuyBounds{10, 424, 162, 34};
constexpr Rect SellBounds{179, 424, 162, 34};
constexpr Rect BuyAllBounds{10, 464, 162, 34};
constexpr Rect SellAllBounds{179, 464, 162, 34};
constexpr Rect CloseBounds{10, 512, 331, 38};

constexpr Rect ClickMarkerSize{0, 0, 36, 36};
constexpr int MarkerBlinkMs = 1000;

constexpr int32_t White = 0xFFFFFF;   // blue-green-red
constexpr int32_t Yellow = 0x00FFFF;
constexpr int32_t LastTutorialStepWithWindow = 8;  // the tutorial still needs the window below this step

enum HoverItem { BuyAllItem = 1, SellAllItem, BuyItem, SellItem, CloseItem, FirstStepItem };

std::string ButtonPicture(const char* stem, int number)
{
    return std::string(stem) + (number < 10 ? "0" : "") + std::to_string(number) + ".jpg";
}

HoverPictures::PictureFor ButtonPictures(int number)
{
    return HoverPictures::Pair(ButtonPicture("TradeScreen_", number), ButtonPicture("TradeScreenHighlight_", number));
}

int RowTop(int32_t good)
{
    return good <= LastLegalGood ? LegalRowsTop + RowHeight * (good - 1)
                                 : ProhibitedRowsTop + RowHeight * (good - FirstProhibitedGood);
}

Label* AddTableText(Form& form, Control* panel, const std::string& name, const Rect& bounds,
                    const std::string& caption = "", unsigned style = FontNormal)
{
    Label* label = AddScreenText(form, name, bounds, caption, TablePoints, style, Colors::White, TextAlign::Left, panel);
    label->SetWordWrap(false);
    return label;
}

} // namespace

// The trade screens go together: the trade window takes their calls with it.
TForm33::~TForm33() { InstallTradeView(nullptr); }

TForm33::TForm33()
    : Form("Form33", WindowWidth, WindowHeight),
      tutorialRegistration_([this] { HideClickMarker(*TutorialClick_Panel, *TutorialTimer1); })
{
    SetCaption("Vizizide 5 - Trade screen");
    SetBorder(FormBorder::TitleBar);
    SetStayOnTop(true);
    // Its panel covers the whole surface, so in practice the title bar moves it.
    SetDragBySurface(true);
    // The window's ground, drawn for it, shows through its panel: the panel only holds the controls.
    UseGlassGround(*this);
    TradePanel = AddPanel("TradePanel", PanelBounds, ScreenLook::PanelColor);
    TradePanel->SetClear(true);
    TradePanel->Hide();

    // The background takes the highlight away from the buttons.
    for (const auto& [name, bounds] : {std::pair{"Popup_Trade_Interface1", Rect{0, 0, 352, CargoSpaceTop}},
                                       std::pair{"Popup_Trade_Interface3", Rect{0, CargoSpaceTop, 352, 205}}})
        hover_.BindReset(*AddImage(name, bounds, "", "", "", TradePanel));

    AddTableText(*this, TradePanel, "Label5", {NameLeft, HeaderTop, NameWidth, RowHeight}, "Name", FontBold);
    AddTableText(*this, TradePanel, "Label3", {PriceLeft, HeaderTop, PriceWidth, RowHeight}, "Price", FontBold);
    AddTableText(*this, TradePanel, "Label6", {StockLeft, HeaderTop, StockWidth, RowHeight}, "Stock", FontBold);
    AddTableText(*this, TradePanel, "Label8", {CargoLeft, HeaderTop, CargoWidth, RowHeight}, "You", FontBold);
    for (int32_t good = FirstTradeGood; good <= LastTradeGood; ++good) AddRow(good, RowTop(good));
    Label* prohibited = AddTableText(*this, TradePanel, "Label35", {NameLeft, ProhibitedCaptionTop, 300, RowHeight},
                                     "* Prohibited goods (Danger!)", FontBold);
    prohibited->SetFontColor(ScreenLook::TitleColor);
    AddTableText(*this, TradePanel, "Label40", {NameLeft, CargoSpaceTop, 200, RowHeight}, "Cargo space (Used/Max):",
                 FontBold);
    Label23 = AddTableText(*this, TradePanel, "Label23", {PriceLeft + 60, CargoSpaceTop, 110, RowHeight});
    AddButtons();
    AddTutorialMarker();

    OnKeyDown = [this](int& key, unsigned shift) { FormKeyDown(key, shift); };
    OnDragQuery = [] { return FormDragQuery(); };
    OnClose = [this] { FormClose(); };
}

void TForm33::AddRow(int32_t good, int top)
{
    const std::string n = std::to_string(good);
    GoodLabel[good] = AddTableText(*this, TradePanel, "GoodLabel" + n, {NameLeft, top, NameWidth, RowHeight});
    GoodPrice[good] = AddTableText(*this, TradePanel, "GoodPrice" + n, {PriceLeft, top, PriceWidth, RowHeight});
    GoodStock[good] = AddTableText(*this, TradePanel, "GoodStock" + n, {StockLeft, top, StockWidth, RowHeight});
    GoodCargo[good] = AddTableText(*this, TradePanel, "GoodCargo" + n, {CargoLeft, top, CargoWidth, RowHeight});
    for (Label* label : {GoodLabel[good], GoodPrice[good], GoodStock[good], GoodCargo[good]})
        label->OnClick = [this, good](Control&) { GoodLabelClick(good); };
}

void TForm33::AddButtons()
{
    const ScreenButton<TForm33> buttons[] = {
        {BuyAllItem, 9, "BuyAllLabel", "Buy all", &TForm33::Popup_Trade_Interface9Click, BuyAllBounds},
        {SellAllItem, 10, "SellAllLabel", "Sell all", &TForm33::Popup_Trade_Interface10Click, SellAllBounds},
        {BuyItem, 11, "BuyLabel", "Buy", &TForm33::Popup_Trade_Interface11Click, BuyBounds},
        {SellItem, 12, "SellLabel", "Sell", &TForm33::Popup_Trade_Interface12Click, SellBounds},
        {CloseItem, 13, "CloseLabel", "Close", &TForm33::Popup_Trade_Interface13Click, CloseBounds},
    };
    for (const ScreenButton<TForm33>& b : buttons) {
        const PictureButton button =
            AddPictureButton(*this, hover_, b.item,
                             {"Popup_Trade_Interface" + std::to_string(b.control), b.captionName, b.bounds, b.caption,
                              ButtonPictures(b.control), {}, TradePanel},
                             b.PressOn(*this));
        if (b.item == CloseItem) AddEscapeControl(*button.picture);
    }

    const char* stepCaptionNames[StepCount] = {"Label10", "Label20", "Label21", "Label22"};
    for (int step = 0; step < StepCount; ++step) {
        const int number = step + 5;
        stepPictures_[step] = ButtonPicture("TradeScreen_", number);
        // The current step keeps its marked picture under the mouse and after it.
        auto pictures = [this, step, lit = ButtonPicture("TradeScreenHighlight_", number)](bool on) {
            return on && TradeQuantity != TradeQuantitySteps[step] ? lit : stepPictures_[step];
        };
        const Rect bounds{StepLeft + StepPitch * step, StepTop, StepWidth, StepHeight};
        PictureButton button = AddPictureButton(
            *this, hover_, FirstStepItem + step,
            {"Popup_Trade_Interface" + std::to_string(number), stepCaptionNames[step], bounds,
             "x " + std::to_string(TradeQuantitySteps[step]), pictures, {}, TradePanel},
            [this, step](Control&) { QuantityClick(step); });
        StepPicture[step] = button.picture;
        StepCaption[step] = button.caption;
    }
}

void TForm33::AddTutorialMarker()
{
    TutorialClick_Panel = AddImage("TutorialClick_Panel", ClickMarkerSize, "TutorialArrow.jpg", "Click");
    TutorialClick_Panel->Hide();
    TutorialTimer1 = AddTimer("TutorialTimer1", MarkerBlinkMs, false);
    TutorialTimer1->OnTimer = [this](Timer&) {
        if (TutorialActive == 1) TutorialClick_Panel->SetVisible(!TutorialClick_Panel->Visible());
    };
}

void TForm33::Refresh()
{
    const TradeWindowText text = DescribeTradeWindow();
    for (int32_t good = FirstTradeGood; good <= LastTradeGood; ++good) {
        const TradeRowText& row = text.rows[good];
        const int32_t colour = good == text.highlightedGood ? Yellow : White;
        const std::pair<Label*, const std::string*> cells[] = {
            {GoodLabel[good], &row.name}, {GoodPrice[good], &row.price},
            {GoodStock[good], &row.stock}, {GoodCargo[good], &row.cargo}};
        for (const auto& [label, caption] : cells) {
            label->SetCaption(*caption);
            label->SetFontColorBgr(colour);
            label->Show();
        }
    }
    Label23->SetCaption(text.cargoSpace);
    for (int step = 0; step < StepCount; ++step) {
        StepCaption[step]->SetCaption(text.stepCaptions[step]);
        if (text.currentStep < 0) continue;
        StepCaption[step]->SetFontColorBgr(step == text.currentStep ? Yellow : White);
        stepPictures_[step] = text.stepPictures[step];
    }
    hover_.Refresh();
}

void TForm33::GoodLabelClick(int32_t good)
{
    PlayButtonSound();
    SelectedGood = good;
    TradeScreens().RefreshTradeWindow();
    RefreshGalaxyPrices();
    TutorialTradeGoodSelected(good);
}

void TForm33::QuantityClick(int step)
{
    PlayButtonSound();
    TradeQuantity = TradeQuantitySteps[step];
    TradeScreens().RefreshTradeWindow();
}

// The rules redraw the system view, which brings this window up to date too; the window does it
// once more itself, so that it never shows figures from before the trade.
void TForm33::AfterTrade(void (*action)())
{
    PlayButtonSound();
    action();
    TradeScreens().RefreshTradeWindow();
}

void TForm33::Popup_Trade_Interface11Click(Control&)
{
    AfterTrade(BuyGoods);
}

void TForm33::Popup_Trade_Interface9Click(Control&)
{
    AfterTrade(BuyAllGoods);
}

void TForm33::Popup_Trade_Interface12Click(Control&)
{
    AfterTrade(SellGoods);
}

void TForm33::Popup_Trade_Interface10Click(Control&)
{
    AfterTrade(SellAllGoods);
}

void TForm33::Popup_Trade_Interface13Click(Control&)
{
    PlayButtonSound();
    if (TutorialActive == 1 && TutorialStep < LastTutorialStepWithWindow) {
        ShellScreens().ShowInformation("Tutorial", "Please do not close this window yet - we still need it!");
        return;
    }
    PlayCloseWindowSound();
    TradePanel->Hide();
    Hide();
    TradeScreens().RefreshTradeWindow();
    AdvanceTutorial(8, EndTutorialStep8, BeginTutorialStep9);
}

bool TForm33::FormDragQuery()
{
    if (TutorialActive != 1) return true;
    ShellScreens().ShowInformation("Tutorial",
                                   "During the tutorial it is not possible to move the tutorial window to a different "
                                   "position of the screen. Please try it again when the tutorial has ended.");
    return false;
}

void TForm33::FormKeyDown(int& key, unsigned)
{
    if (key != Keys::Up && key != Keys::Down) return;
    PlayButtonSound();
    SelectedGood = GoodAfterArrowKey(SelectedGood, key == Keys::Up);
    key = 0;
    TradeScreens().RefreshTradeWindow();
    RefreshGalaxyPrices();
}

// The close box, or a close by the program: the window goes without a sound, and the tutorial,
// which keeps the window open, has no say (that is "Close"'s).
void TForm33::FormClose()
{
    if (!TravelScreens().Visible()) return;
    TradePanel->Hide();
    Hide();
    TradeScreens().RefreshTradeWindow();
}

void TradeScreenCalls::ShowTradeWindow()
{
    Form33->Show();
    Form33->TradePanel->Show();
    Form33->BringToFront();
    TradeScreens().RefreshTradeWindow();
}

void TradeScreenCalls::CloseTradeWindow()
{
    if (TradeScreens().TradeWindowVisible()) Form33->Close();
}

void TradeScreenCalls::SetTradeWindowAside()
{
    if (!TradeScreens().TradeWindowVisible()) return;
    ReopenTradeWindow = 1;
    TradeScreens().CloseTradeWindow();
}

void TradeScreenCalls::BringBackTradeWindowSetAside()
{
    if (ReopenTradeWindow != 1) return;
    ReopenTradeWindow = 0;
    TradeScreens().ShowTradeWindow();
    PlayOpenWindowSound();
}

void TradeScreenCalls::OpenTradeWindow()
{
    TradeScreens().CloseTradeWindow();
    PlayButtonSound();
    if (TradeWindowRefused()) return;
    if (TradeQuantity == 0) TradeQuantity = TradeQuantitySteps[1];
    TradeScreens().ShowTradeWindow();
    PlayOpenWindowSound();
}
