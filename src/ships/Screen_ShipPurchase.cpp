/*
 * Builds the modal shipyard dialog once and afterwards only refills it. RefreshShipPurchaseScreen
 * stores the ship type offered in each slot in that picture's Tag, and the selection, the
 * purchase, the speciality click and the labels for the visually impaired read it back through
 * SlotShip. ShowShipForSale remembers the chosen slot in SelectedShipSlot, which "Buy" and the
 * speciality click act on later. The refresh therefore has to run before a slot is shown. Prices,
 * refusals and the trade itself come from ships/ShipPurchase.h.
 */
#include "ships/Screen_ShipPurchase.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_BlindModeLabels.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "ships/Screen_ShipDealers.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "travel/TravelScreenService.h"

#include <string>

// Null until the form is created and assigned; the functions below dereference it without a check,
// so they may run only after that.
TForm19* Form19 = nullptr;

namespace {

// At least as large as the planet screen it opens over, which it covers whole.
constexpr int ScreenWidth = 900;
constexpr int ScreenHeight = 600;
constexpr int RowCaptionLeft = 12;
constexpr int RowCaptionWidth = 150;
constexpr int SlotLeft = 170;
constexpr int SlotWidth = 116;
constexpr int SlotHeight = 76;
// Leaves 8 pixels between neighbouring pictures. With three columns the grid ends at 170 + 2 * 124
// + 116 = 534, left of DetailLeft.
constexpr int SlotPitchX = 124;
constexpr int GridTop = 70;
constexpr int RowPitch = 104;
constexpr int ShipyardRows = ShipyardSlots / ShipyardColumns;
constexpr int DetailLeft = 560;
constexpr int DetailWidth = ScreenWidth - DetailLeft - 12;
constexpr int DetailValueLeft = DetailLeft + 110;
constexpr int DetailRowTop = 330;
constexpr int DetailRowPitch = 22;
constexpr int ButtonTop = 540;

// Starts at 1, so the initial hoverState_ of 0 matches neither button.
enum Button { BuyButton = 1, CloseButton };

struct RowText {
    const char* caption;
    const char* text;
};
constexpr RowText Rows[ShipyardRows] = {
    {"Fighter-class:", "Fighters are small, fast and cheap to run."},
    {"Corvette-class:", "Corvettes are larger than fighters and carry more cargo and weapons."},
    {"Destroyer-class:", "Destroyers are well armed all-round ships for trade and war."},
    {"Cruiser-class:", "Cruisers are larger than destroyers and are the spearhead of any fleet."},
};
constexpr RowText CapitalRow{"Capital-class", "Cruisers and battleships are large and powerful ships."};
constexpr int32_t CapitalRowFaction = Fac::Dedivez;

const char* const SizeWords[] = {"", "Fighter", "Corvette", "Destroyer", "Cruiser", "Battleship"};

// SizeWords has a blank entry 0, so size classes 1 to 5 index it directly; a class outside that
// range gives an empty word instead of an index beyond the array.
std::string SizeWord(int32_t shipType)
{
    const int32_t size = GetShipSizeClass(shipType);
    return size >= 1 && size <= 5 ? SizeWords[size] : "";
}

std::string Lower(std::string word)
{
    // The cast is needed because std::tolower is undefined for negative values, which a plain char
    // can have for bytes above 127.
    for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

std::string Dollars(int32_t amount)
{
    return "$ " + FormatMoney(amount);
}

// Slots count from 1. A number outside the grid gives 0, the same as an empty slot, so callers
// need just one test against NoShipClass before they use the type.
int32_t SlotShip(int32_t slot)
{
    return slot >= 1 && slot <= ShipyardSlots ? Form19->Pic_Ship[size_t(slot)]->Tag : 0;
}

Label* AddText(Form& form, const std::string& name, const Rect& bounds, const std::string& caption,
               unsigned style = FontNormal)
{
    return AddScreenText(form, name, bounds, caption, ScreenLook::TextPoints, style, ScreenLook::TextColor);
}

} // namespace

TForm19::TForm19() : Form("Form19", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Shipyard");
    UseGlassGround(*this);
    hover_.BindReset(*AddImage("Image1", {0, 0, ScreenWidth, ScreenHeight}));
    AddScreenText(*this, "Label1", {0, 8, ScreenWidth, 28}, "Shipyard", TitlePoints, FontBold, TitleColor,
                  TextAlign::Centre);
    AddText(*this, "Label15", {DetailLeft, 14, 100, 18}, "Credits:", FontBold);
    Label16 = AddText(*this, "Label16", {DetailValueLeft, 14, ScreenWidth - DetailValueLeft - 12, 18}, "");

    // Labels start hidden and are stored under their own number, so index 0 of the array stays
    // null. UpdateShipPurchaseBlindLabels later shows or hides them together.
    auto addBlind = [this](int number, const Rect& bounds) {
        Label* label = AddScreenText(*this, "BlindCompatibility_Label" + std::to_string(number), bounds, "",
                                     ScreenLook::BlindLabelPoints, FontBold,
                                 ScreenLook::BlindLabelColor, TextAlign::Centre);
        label->Hide();
        BlindCompatibility_Label[size_t(number)] = label;
        return label;
    };
    Label* modeSwitch = addBlind(1, {0, 40, DetailLeft, 16});
    modeSwitch->SetCaption("Compatibility mode for the visually impaired (Click to turn off!)");
    modeSwitch->OnClick = [this](Control&) { BlindCompatibility_Label1Click(); };

    AddGrid();
    // This follows AddGrid because each label takes its position from a finished slot picture.
    // Label 1 is the switch, so slot 1 gets label 2 and slot 12 gets label 13; a click on a label
    // does the same as a click on the picture.
    for (int32_t slot = 1; slot <= ShipyardSlots; ++slot) {
        const Rect& at = Pic_Ship[size_t(slot)]->Bounds();
        addBlind(slot + 1, {at.x - 4, at.y + at.h + 1, at.w + 8, 16})->OnClick = [this, slot](Control&) {
            Pic_ShipClick(slot);
        };
    }
    AddDetails();
}

void TForm19::AddGrid()
{
    using namespace ScreenLook;
    for (int row = 0; row < ShipyardRows; ++row) {
        const int top = GridTop + row * RowPitch;
        // The last row's two labels are kept in Label20 and Label21 because their text depends on
        // the faction; the other rows keep the text they get here.
        const bool last = row == ShipyardRows - 1;
        Label* caption = AddScreenText(*this, last ? "Label20" : "RowCaption" + std::to_string(row + 1),
                                       {RowCaptionLeft, top, RowCaptionWidth, 18}, Rows[row].caption,
                                       HeadingPoints, FontBold, TitleColor);
        Label* text = AddText(*this, last ? "Label21" : "RowText" + std::to_string(row + 1),
                              {RowCaptionLeft, top + 20, RowCaptionWidth, SlotHeight - 10}, Rows[row].text);
        if (last) {
            Label20 = caption;
            Label21 = text;
        }
        for (int column = 0; column < ShipyardColumns; ++column) {
            // Numbers run along the rows from 1: with three columns, row 2 and column 1, both
            // counted from 0, give 2 * 3 + 1 + 1 = 8.
            const int32_t slot = row * ShipyardColumns + column + 1;
            Image* picture = AddImage("Pic_Ship" + std::to_string(slot),
                                      {SlotLeft + column * SlotPitchX, top, SlotWidth, SlotHeight});
            picture->SetStretch(true);
            picture->OnClick = [this, slot](Control&) { Pic_ShipClick(slot); };
            Pic_Ship[size_t(slot)] = picture;
        }
    }
    hover_.BindReset(*Pic_Ship[ShipyardSlots]);
    const int top = GridTop + ShipyardRows * RowPitch - 6;
    const int half = (DetailLeft - 2 * RowCaptionLeft) / 2;
    const RowText unsold[] = {
        {"Battleship-class:",
         "Battleships are too rare and powerful to be for sale for civilians. Only fleet officers may earn the right "
         "to command one of those flying fortresses."},
        {"Carriers:",
         "Carriers are the backbone of any ostrand fleet. While technically battleships, they are the largest ships "
         "available and can launch fighters and bombers."},
    };
    for (int n = 0; n < 2; ++n) {
        const int left = RowCaptionLeft + n * half;
        AddScreenText(*this, "UnsoldCaption" + std::to_string(n + 1), {left, top, half - 12, 18}, unsold[n].caption,
                      HeadingPoints, FontBold, TitleColor);
        AddText(*this, "UnsoldText" + std::to_string(n + 1), {left, top + 20, half - 12, 60}, unsold[n].text);
    }
}

void TForm19::AddDetails()
{
    using namespace ScreenLook;
    hover_.BindReset(*AddImage("Image2", {DetailLeft - 6, 56, DetailWidth + 12, ButtonTop - 60}));
    Interface3 = AddImage("Interface3", {DetailLeft, 60, DetailWidth, 150});
    Interface3->SetStretch(true);
    Label2 = AddScreenText(*this, "Label2", {DetailLeft, 214, DetailWidth, 22}, "", HeadingPoints, FontBold,
                           TitleColor);
    Label26 = AddText(*this, "Label26", {DetailLeft, 238, DetailWidth, 74}, "");
    const char* headings[] = {"Type:", "Base damage:", "Base shields:", "Cargo space:",
                              "Speciality:", "Price:", "Old ship:", "Balance:"};
    // headings, values and names run in parallel, so a new row needs an entry at the same position
    // in all three. The addresses let the loop below assign the label members.
    Label** values[] = {&Label6, &Label5, &Label9, &Label11, &Label27, &Label29, &Label31, &Label33};
    const char* names[] = {"Label6", "Label5", "Label9", "Label11", "Label27", "Label29", "Label31", "Label33"};
    for (size_t row = 0; row < std::size(values); ++row) {
        const int top = DetailRowTop + int(row) * DetailRowPitch;
        AddText(*this, "Heading" + std::to_string(row + 1), {DetailLeft, top, 106, 18}, headings[row], FontBold);
        *values[row] = AddText(*this, names[row], {DetailValueLeft, top, ScreenWidth - DetailValueLeft - 12, 18}, "");
    }
    // Colour and underline set the speciality apart as the one value here that answers a click.
    Label27->SetFontColor(TitleColor);
    Label27->SetFontStyle(FontBold | FontUnderline);
    Label27->OnClick = [this](Control&) { Label27Click(); };

    const PictureButton buy = AddPictureButton(
        *this, hover_, BuyButton,
        {"Interface31", "Label35", {DetailLeft, ButtonTop, 160, 44}, "Buy",
         HoverPictures::Pair("ShipPurchaseScreen_31.jpg", "ShipPurchaseScreen_31_Highlighted.jpg")},
        [this](Control&) { SpeedButton3Click(); });
    Interface31 = buy.picture;
    Label35 = buy.caption;
    const PictureButton close = AddPictureButton(
        *this, hover_, CloseButton,
        {"Interface35", "Label36", {ScreenWidth - 12 - 160, ButtonTop, 160, 44}, "Close",
         HoverPictures::Pair("ShipPurchaseScreen_35.jpg", "ShipPurchaseScreen_35_Highlighted.jpg")},
        [this](Control&) { SpeedButton1Click(); });
    Interface35 = close.picture;
    Label36 = close.caption;
    AddEscapeControl(*Interface35);
}

void TForm19::Pic_ShipClick(int32_t slot)
{
    PlayButtonSound();
    ShowShipForSale(slot);
}

void TForm19::SpeedButton1Click()
{
    PlayButtonSound();
    Close();
}

void TForm19::Label27Click()
{
    PlayButtonSound();
    const int32_t type = SlotShip(SelectedShipSlot);
    if (type <= NoShipClass) return;
    const int32_t special = GetShipClassValue(type, ShipAttr::Special);
    ShellScreens().ShowInformation(GetShipSpecialName(special), GetShipSpecialDescription(special));
}

void TForm19::BlindCompatibility_Label1Click()
{
    SwitchBlindModeOff();
}

// Checks first, asks second and changes the game only after a yes, so a refusal or a no leaves
// credits and ship untouched. The type and faction are read once at the start and serve the
// question, the trade and the picture alike.
void TForm19::SpeedButton3Click()
{
    PlayButtonSound();
    const int32_t faction = ShipyardFaction();
    const int32_t type = SlotShip(SelectedShipSlot);
    switch (CheckShipPurchase(type)) {
    case ShipPurchaseRefusal::NoShip:
        // Silent: an empty slot was selected, whatever ship the details still show.
        return;
    case ShipPurchaseRefusal::AlreadyOwned:
        ShellScreens().ShowInformation("N/A", "You already own this kind of ship.");
        return;
    case ShipPurchaseRefusal::NotEnoughMoney:
        ShellScreens().ShowInformation("Not enough money!",
                                       "Unfortunately you do not have enough money to buy this ship.");
        return;
    case ShipPurchaseRefusal::None:
        break;
    }
    if (!ShellScreens().AskYesNo("Purchase ship?",
                                 "Do you really wish to buy this ship (" + GetShipClassName(type) + ") ?"))
        return;
    PlayRewardJingle();
    TradeInShip(type, faction);
    TravelScreens().RefreshStatusBars();
    RefreshShipPurchaseScreen();
    // TradeInShip replaced the ship whose value the details quote, so the old ship and balance
    // rows have to be worked out again; the refresh above doesn't touch them.
    ShowShipForSale(SelectedShipSlot);
    ShellScreens().ShowPictureMessage(GetShipScenePicture(type, faction), "Congratulations!",
                                      "You have successfully bought the new ship!");
    // This has to follow the trade, because the minimum crew is read from the ship the player now
    // owns. A result of 0 means that the crew was already large enough, and no message appears.
    if (TopUpCrew() > 0)
        ShellScreens().ShowInformation("New crewmen!",
                                       "Your crew is spreading the word about your new ship and soon new volunteers "
                                       "show up to join your crew for glory and adventure.");
}

void RefreshShipPurchaseScreen()
{
    TForm19& f = *Form19;
    const int32_t faction = ShipyardFaction();
    f.Label16->SetCaption(Dollars(Player[PlayerF::Credits]));
    const RowText& lastRow = faction == CapitalRowFaction ? CapitalRow : Rows[ShipyardRows - 1];
    f.Label20->SetCaption(lastRow.caption);
    f.Label21->SetCaption(lastRow.text);
    // A faction that sells nothing leaves every slot empty, so no earlier yard's ship stays for sale.
    const ShipyardOffers offers = GetShipyardOffers(faction);
    for (int32_t slot = 1; slot <= ShipyardSlots; ++slot) {
        Image& picture = *f.Pic_Ship[size_t(slot)];
        // Offers count from 0 and slots from 1, so slot 1 takes offers[0]. The label update after
        // the loop depends on these Tags being written.
        picture.Tag = offers[size_t(slot - 1)];
        picture.SetPicture(GetShipTopWirePicture(picture.Tag));
    }
    UpdateShipPurchaseBlindLabels();
}

void ShowShipForSale(int32_t slot)
{
    TForm19& f = *Form19;
    // Stored even for an empty slot. The details then keep the previous ship, while "Buy" and the
    // speciality click find no ship and do nothing further.
    f.SelectedShipSlot = slot;
    const int32_t type = SlotShip(slot);
    if (type <= NoShipClass) return;
    f.Interface3->SetPicture(GetShipSmallScenePicture(type, ShipyardFaction()));
    f.Label2->SetCaption(GetShipClassName(type));
    f.Label26->SetCaption(GetShipClassDescription(type));
    f.Label6->SetCaption(SizeWord(type));
    f.Label5->SetCaption(std::to_string(GetShipClassValue(type, ShipAttr::GunDamage)) + " pts.");
    f.Label9->SetCaption(std::to_string(GetShipClassValue(type, ShipAttr::MaxShields)) + " pts.");
    f.Label11->SetCaption(std::to_string(GetShipClassValue(type, ShipAttr::Cargo)) + " U");
    f.Label27->SetCaption(GetShipSpecialName(GetShipClassValue(type, ShipAttr::Special)));
    f.Label29->SetCaption(Dollars(GetShipClassValue(type, ShipAttr::Price)));
    f.Label31->SetCaption(Dollars(GetShipTradeInValue()));
    // Not shown below zero: a price of 50000 against a trade-in of 60000 gives 0 here, although
    // TradeInShip credits the difference of 10000.
    f.Label33->SetCaption(Dollars(ShipPurchaseBalance(type)));
}

void UpdateShipPurchaseBlindLabels()
{
    TForm19& f = *Form19;
    const bool shown = BlindMode == 1;
    // Index 0 is never filled, hence the null test.
    for (Label* label : f.BlindCompatibility_Label)
        if (label) label->SetVisible(shown);
    if (!shown) return;
    for (int32_t slot = 1; slot <= ShipyardSlots; ++slot) {
        const int32_t type = SlotShip(slot);
        f.BlindCompatibility_Label[size_t(slot + 1)]->SetCaption(
            type <= NoShipClass ? "Not available" : GetShipClassName(type) + " " + Lower(SizeWord(type)));
    }
}

// The slot chosen on an earlier visit isn't kept: each opening starts at slot 1, which is filled
// in every row of the offer table.
void ShowShipyard()
{
    RefreshShipPurchaseScreen();
    ShowShipForSale(1);
    Form19->ShowModal();
}
