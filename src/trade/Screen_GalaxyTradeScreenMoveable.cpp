/*
 * Lists the trade goods of one system in a window, with their prices there and the player's own
 * stock. The constructor builds the table inside a hidden panel, and Refresh fills it from shared
 * state: the system number in Tag and the chosen good in SelectedGood. A click or an arrow key
 * changes SelectedGood and then calls RefreshGalaxyPrices, which redraws the table and tells the
 * map which good's prices to write. SelectedGood must therefore be set before that call.
 */
#include "trade/Screen_GalaxyTradeScreenMoveable.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"
#include "state/records/SystemRecord.h"
#include "trade/GalaxyFigures.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeDisplay.h"
#include "trade/TradeScreensService.h"

#include <string>

int32_t GalaxyTradeHoverState = 0;
// The free functions at the end dereference this without a check, so the window must have been
// created before they are called.
TForm36* Form36 = nullptr;

namespace {

constexpr int WindowWidth = 299;
constexpr int WindowHeight = 480;
constexpr Rect PanelBounds{0, 0, 297, 480};
constexpr Rect TitleBounds{40, 21, 212, 19};
constexpr int TitlePoints = 12;
constexpr int TablePoints = 9;

// The table: goods 1..12, a gap, the prohibited goods 13..18.
constexpr int HeadTop = 62;
constexpr int RowHeight = 15;
constexpr int LegalRowsTop = 95;
constexpr int ProhibitedRowsTop = 300;
constexpr int NameLeft = 20, NameWidth = 114;
constexpr int PriceLeft = 150, PriceWidth = 65;
constexpr int StockLeft = 230, StockWidth = 46;
constexpr Rect FreeSpaceCaptionBounds{31, 411, 108, RowHeight};
constexpr Rect FreeSpaceBounds{139, 411, 134, RowHeight};

constexpr Rect CloseBounds{0, 430, 297, 50};
constexpr int CloseItem = 1;

const Color Yellow{255, 255, 0};

// Goods are numbered from 1, so good 1 sits at 95 and good 12 at 95 + 15 * 11 = 260. The
// prohibited block counts from its own first good: 13 sits at 300 and 18 at 375, which ends above
// the free space line at 411.
int RowTop(int32_t good)
{
    return good <= LastLegalGood ? LegalRowsTop + RowHeight * (good - 1)
                                 : ProhibitedRowsTop + RowHeight * (good - FirstProhibitedGood);
}

Label* AddTableText(Form& form, Control* panel, const std::string& name, const Rect& bounds,
                    const std::string& caption = "", TextAlign align = TextAlign::Left)
{
    Label* label = AddScreenText(form, name, bounds, caption, TablePoints, FontBold, Colors::White, align, panel);
    // A row is one line high, so a long name must not wrap into the row below.
    label->SetWordWrap(false);
    return label;
}

} // namespace

TForm36::TForm36() : Form("Form36", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5 - Galaxy prices screen");
    SetBorder(FormBorder::TitleBar);
    SetStayOnTop(true);
    SetDragBySurface(true);
    UseGlassGround(*this);
    TradePanel = AddPanel("TradePanel", PanelBounds, Colors::Black);
    TradePanel->Hide();

    // The three strips stack without a gap, to 245, 333 and 430, where the close button's picture
    // takes over down to 480. A change to one height must move the strips below it.
    for (const auto& [name, bounds, picture] :
         {std::tuple{"Popup_Trade_Interface1", Rect{0, 0, 297, 245}, "PricesScreen_01.jpg"},
          std::tuple{"Popup_Trade_Interface2", Rect{0, 245, 297, 88}, "PricesScreen_02.jpg"},
          std::tuple{"Popup_Trade_Interface3", Rect{0, 333, 297, 97}, "PricesScreen_03.jpg"}})
        AddImage(name, bounds, picture, ScreenLook::UnnamedPlaceholder, "", TradePanel);
    // Areas around the button that take its highlight away.
    for (const auto& [name, bounds] : {std::pair{"Image36", Rect{0, 397, 295, 33}}, std::pair{"Image1", Rect{0, 425, 297, 5}},
                                       std::pair{"Image2", Rect{0, 430, 3, 50}}, std::pair{"Image3", Rect{294, 430, 3, 50}}})
        hover_.BindReset(*AddImage(name, bounds, "", "", "", TradePanel));

    Label32 = AddScreenText(*this, "Label32", TitleBounds, "", TitlePoints, FontBold, Colors::White, TextAlign::Centre,
                            TradePanel);
    AddTableText(*this, TradePanel, "Label34", {59, HeadTop, 60, RowHeight}, "Name");
    AddTableText(*this, TradePanel, "Label33", {167, HeadTop, 50, RowHeight}, "Price");
    AddTableText(*this, TradePanel, "Label35", {StockLeft, HeadTop, StockWidth, RowHeight}, "You", TextAlign::Centre);
    for (int32_t good = FirstTradeGood; good <= LastTradeGood; ++good) AddRow(good);
    AddTableText(*this, TradePanel, "Label70", FreeSpaceCaptionBounds, "Free cargo space:");
    Label71 = AddTableText(*this, TradePanel, "Label71", FreeSpaceBounds);

    const PictureButton close =
        AddPictureButton(*this, hover_, CloseItem,
                         {"Popup_Trade_Interface4", "Label6", CloseBounds, "Close",
                          HoverPictures::Pair("PricesScreen_04.jpg", "PricesScreenON_04.jpg"), {}, TradePanel},
                         [this](Control& sender) { Label6Click(sender); });
    AddEscapeControl(*close.picture);

    OnKeyDown = [this](int& key, unsigned shift) { FormKeyDown(key, shift); };
    OnClose = [this] { FormClose(); };
}

// The good's number is also its index in the three label arrays, which is how Refresh finds the
// cells again. Captions stay empty here because the listed system and the stock are read only at
// refresh.
void TForm36::AddRow(int32_t good)
{
    const std::string n = std::to_string(good);
    const int top = RowTop(good);
    GoodLabel[good] = AddTableText(*this, TradePanel, "GoodLabel" + n, {NameLeft, top, NameWidth, RowHeight}, "",
                                   TextAlign::Centre);
    GoodPrice[good] = AddTableText(*this, TradePanel, "GoodPrice" + n, {PriceLeft, top, PriceWidth, RowHeight}, "",
                                   TextAlign::Right);
    GoodStock[good] = AddTableText(*this, TradePanel, "GoodStock" + n, {StockLeft, top, StockWidth, RowHeight}, "",
                                   TextAlign::Right);
    // The cells stay hidden until Refresh has given them text. Each handler copies the good's
    // number, since it runs long after the constructor's loop has ended; a click on the name,
    // price or stock selects the same good.
    for (Label* label : {GoodLabel[good], GoodPrice[good], GoodStock[good]}) {
        label->Hide();
        label->OnClick = [this, good](Control&) { GoodLabelClick(good); };
    }
}

void TForm36::Refresh()
{
    const int32_t listed = Tag;
    // A Tag outside 1 to SystemSlots - 1 is not used to index the names, and the title then ends
    // after "Prices in".
    Label32->SetCaption("Prices in " + (listed >= 1 && listed < SystemSlots ? SystemNames[listed][Sys::TextName] : ""));
    Label71->SetCaption(FreeCargoText());
    for (int32_t good = FirstTradeGood; good <= LastTradeGood; ++good) {
        // The colour is set anew for every row, so the row selected before turns white again
        // without being remembered.
        const Color colour = good == SelectedGood ? Yellow : Colors::White;
        const std::pair<Label*, std::string> cells[] = {{GoodLabel[good], GoodNames[good]},
                                                        {GoodPrice[good], KnownPriceText(listed, good)},
                                                        {GoodStock[good], std::to_string(PlayerCargo[good])}};
        for (const auto& [label, caption] : cells) {
            label->SetCaption(caption);
            label->SetFontColor(colour);
            label->Show();
        }
    }
}

void TForm36::GoodLabelClick(int32_t good)
{
    SelectedGood = good;
    RefreshGalaxyPrices();
}

void TForm36::FormKeyDown(int& key, unsigned)
{
    // Other keys leave here with their value untouched.
    if (key != Keys::Up && key != Keys::Down) return;
    PlayButtonSound();
    SelectedGood = GoodAfterArrowKey(SelectedGood, key == Keys::Up);
    // The key is passed by reference, so clearing it shows the caller that it has been used.
    key = 0;
    TradeScreens().RefreshTradeWindow();
    RefreshGalaxyPrices();
}

// "Close" (and Escape, which presses it) takes the map's price labels away at once; the close box
// and a close by the program leave them until the map's next refresh.
void TForm36::Label6Click(Control&)
{
    // RefreshGalaxyPrices judges by the panel, not the form, whether the prices are open, so both
    // are hidden.
    TradePanel->Hide();
    Hide();
    DrawGalaxyMap();
    PlayCloseWindowSound();
}

void TForm36::FormClose()
{
    TradePanel->Hide();
    Hide();
    PlayCloseWindowSound();
}

void RefreshGalaxyPrices()
{
    Form36->Refresh();
    // Either window's panel keeps the prices on the map, so closing one leaves them while the
    // other is open.
    const bool pricesOpen = Form36->TradePanel->Visible() || Form33->TradePanel->Visible();
    // Zero stands for no good: with good 5 selected and one panel open the map gets 5, with both
    // hidden it gets 0.
    Form7_Expansion->ShowPrices(SelectedGood >= 1 && pricesOpen ? SelectedGood : 0);
}

bool GalaxyPricesWindowVisible()
{
    // Asks the form itself, where RefreshGalaxyPrices asks the panel inside it.
    return Form36->Visible();
}

int32_t GalaxyPricesListedSystem()
{
    // The raw Tag, without the range check that Refresh makes for its title, so a caller using it
    // as an index must check it first.
    return Form36->Tag;
}
