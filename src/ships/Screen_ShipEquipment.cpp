/*
 * Shows the ship with one button per equipment category, the item installed in the chosen
 * category, and a popup that offers upgrades for it. The constructor builds the controls once;
 * ShowEquipmentDealer then fills them and runs the window modally. The selection lives in the
 * controls themselves: Panel2->Tag holds the category, the Tag of each option picture its item,
 * and Label14->Tag the item that "Buy" will take. ShowEquipmentCategory, BuildUpgradeOptions and
 * ShowUpgradeOption write these tags in that order, and each later step reads what the earlier one
 * left. After a purchase all of them run again, so the screen and the tags match the ship.
 */
#include "ships/Screen_ShipEquipment.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "ships/EquipmentFacts.h"
#include "ships/EquipmentUpgrade.h"
#include "ships/Screen_ShipDealers.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <string>

// Null until the form is created. The free functions below use it without a test.
TForm16* Form16 = nullptr;

namespace {

using namespace EquipmentCategory;

// As large as the planet screen it opens over, which it covers whole: a header with the title, the
// dealer's counter in the middle of the rest.
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int HeaderHeight = 44;
constexpr int CounterTop = 130;
// Spans x 12 to 583 and y 130 to 468, leaving 17 pixels before the column with the installed item
// at 600.
constexpr Rect ShipArea{12, CounterTop, 571, 338};
constexpr int CategoryButtonWidth = 80;
constexpr int CategoryButtonHeight = 62;
// Where a category face carries its word, inside its rim.
constexpr Rect BlindCaptionBounds{3, 30, CategoryButtonWidth - 6, 29};
constexpr int InfoLeft = 600;
constexpr int InfoWidth = ScreenWidth - InfoLeft - 12;
// The captions get 84 pixels, so the values start at 684 and have 800 - 684 - 12 = 104 pixels of
// width.
constexpr int InfoValueLeft = InfoLeft + 84;
constexpr int InfoValueWidth = ScreenWidth - InfoValueLeft - 12;
// Lies over most of the ship picture and reaches x 641, into the information column; texts and
// buttons there are partly covered while the popup is open.
constexpr Rect PopupArea{111, CounterTop - 11, 530, 381};
constexpr int OptionWidth = 90;
constexpr int OptionHeight = 68;
// An option is 90 wide, so 12 pixels separate neighbours: the first starts at 16 inside the popup,
// the second at 118.
constexpr int OptionPitch = 102;
constexpr int PopupTitleBand = 34;  // under the pop-up's title, above the options
constexpr int OfferValueLeft = 130;
constexpr Color KindColor{150, 170, 200};
// The labels below this number belong to the category buttons (2 to 7 in Looks); the options take
// 8 and upwards, one each.
constexpr int FirstOptionBlindLabel = 8;
constexpr int32_t NoItem = NoUpgradeOption;

enum Button { UpgradeButton = 1, CloseButton, BuyButton, PopupCloseButton };

// Where the six buttons lie over the ship picture, by ship type.
struct ButtonPlaces {
    // The points are top left corners measured inside the ship panel, not the window. The rows of
    // Placements list them in this order of fields.
    Point cargo, ecm, engine, guns, missiles, targeting;
};
struct PlacementRow {
    int32_t firstType;
    int32_t lastType;  // a row may serve two types that share the hull
    ButtonPlaces places;
};
// Used for ship types that no row covers, such as 12 and 19.
constexpr ButtonPlaces DefaultPlaces{{120, 137}, {300, 150}, {30, 140}, {400, 180}, {300, 60}, {100, 60}};
// The ranges do not overlap, so their order has no effect on the result. Types 9 and 10 share one
// row; each other row serves a single type. Every button must fit into the panel of 571 by 338, so
// with a size of 80 by 62 x may be at most 491 and y at most 276.
constexpr PlacementRow Placements[] = {
    {1, 1, {{129, 170}, {298, 109}, {19, 230}, {300, 230}, {449, 184}, {47, 55}}},
    {2, 2, {{129, 174}, {298, 109}, {19, 230}, {466, 170}, {247, 199}, {47, 55}}},
    {3, 3, {{140, 160}, {300, 100}, {20, 200}, {420, 180}, {300, 220}, {60, 50}}},
    {4, 4, {{135, 165}, {290, 110}, {15, 215}, {440, 150}, {280, 210}, {50, 60}}},
    {5, 5, {{150, 150}, {310, 95}, {20, 190}, {400, 200}, {260, 220}, {70, 45}}},
    {6, 6, {{130, 140}, {300, 120}, {25, 180}, {410, 170}, {300, 40}, {90, 50}}},
    {7, 7, {{140, 145}, {305, 115}, {20, 175}, {420, 180}, {290, 45}, {95, 55}}},
    {8, 8, {{125, 150}, {310, 130}, {18, 170}, {430, 160}, {300, 50}, {100, 40}}},
    {9, 10, {{150, 130}, {320, 140}, {15, 150}, {420, 190}, {310, 55}, {110, 50}}},
    {11, 11, {{160, 140}, {320, 150}, {20, 160}, {430, 170}, {300, 60}, {120, 55}}},
    {13, 13, {{160, 130}, {330, 140}, {10, 145}, {440, 160}, {320, 50}, {120, 40}}},
    {14, 14, {{170, 150}, {330, 150}, {15, 140}, {420, 200}, {310, 60}, {130, 50}}},
    {15, 15, {{150, 160}, {320, 160}, {10, 150}, {450, 180}, {330, 55}, {120, 45}}},
    {16, 16, {{165, 135}, {335, 145}, {12, 150}, {445, 165}, {315, 50}, {125, 45}}},
    {17, 17, {{150, 160}, {320, 160}, {10, 150}, {450, 180}, {330, 55}, {120, 45}}},
    {18, 18, {{180, 140}, {340, 150}, {10, 135}, {450, 170}, {330, 45}, {140, 40}}},
    {20, 20, {{190, 150}, {350, 160}, {10, 130}, {460, 180}, {340, 40}, {150, 40}}},
    {21, 21, {{130, 175}, {295, 115}, {20, 225}, {320, 225}, {440, 180}, {50, 60}}},
    {22, 22, {{170, 140}, {340, 150}, {12, 140}, {440, 180}, {320, 50}, {130, 45}}},
    {23, 23, {{160, 150}, {330, 140}, {15, 145}, {435, 175}, {310, 55}, {125, 50}}},
    {24, 24, {{175, 145}, {345, 155}, {10, 140}, {455, 170}, {325, 45}, {135, 45}}},
    {25, 25, {{185, 140}, {350, 150}, {10, 130}, {460, 175}, {335, 40}, {145, 40}}},
    {26, 26, {{180, 150}, {345, 160}, {12, 135}, {455, 185}, {330, 50}, {140, 45}}},
};

// Returns a reference into the constant tables, which stays valid for the whole run.
const ButtonPlaces& PlacesFor(int32_t shipType)
{
    for (const PlacementRow& row : Placements)
        if (shipType >= row.firstType && shipType <= row.lastType) return row.places;
    return DefaultPlaces;
}

Point PlaceOf(const ButtonPlaces& places, int32_t category)
{
    switch (category) {
    case Guns: return places.guns;
    case Missiles: return places.missiles;
    case Engine: return places.engine;
    case CargoUpgrade: return places.cargo;
    case Targeting: return places.targeting;
    // ECM has no case of its own: it and any unknown category end up here.
    default: return places.ecm;
    }
}

// [category - 1]
struct CategoryLook {
    const char* panel;
    const char* button;
    const char* stem;
    // The number of the category's label for the visually impaired, used both in the control's
    // name and as its index in BlindCompatibility_Label. It must differ in every row and stay
    // below FirstOptionBlindLabel.
    int blindLabel;
    const char* blindCaption;
    const char* popupTitle;
    const char* alreadyFitted;
    const char* upgradedTo;  // followed by the item's name
    // Closes the sentence after the item's name: guns add " weapons.", the other categories add
    // the plural "s.".
    const char* upgradedEnd;
};
// The rows must follow the category numbers, since LookOf takes row category - 1.
constexpr CategoryLook Looks[Last] = {
    {"Upgrade_Guns_Panel", "Upgrade_Guns", "equipment_gun_", 5, "Guns upgrade", "Upgrade guns:",
     "You already have this kind of guns in your ship.", "You upgrade the guns of your ship to ", " weapons."},
    {"Upgrade_Missile_Panel", "Upgrade_Missile", "equipment_missile_", 7, "Missiles upgrade", "Upgrade missiles:",
     "You already have this kind of missiles in your ship.", "You upgrade the missiles of your ship to ", "s."},
    {"Upgrade_Engine_Panel", "Upgrade_Engine", "equipment_engine_", 6, "Engines upgrade", "Upgrade engines:",
     "You already have this kind of engines in your ship.", "You upgrade the engines of your ship to ", "s."},
    {"Upgrade_Cargo_Panel", "Upgrade_Cargo", "equipment_cargo_", 4, "Cargo space upgrade", "Upgrade cargo space:",
     "You already have this kind of cargo space system in your ship.",
     "You upgrade the cargo space system of your ship to ", "s."},
    {"Upgrade_Targeting_Panel", "Upgrade_Targeting", "equipment_targeting_", 2, "Targeting systems upgrade",
     "Upgrade targeting:", "You already have this kind of targeting systems in your ship.",
     "You upgrade the targeting system of your ship to ", "s."},
    {"Upgrade_ECM_Panel", "Upgrade_ECM", "equipment_ECM_", 3, "ECM upgrade", "Upgrade ECM:",
     "You already have this kind of ECM in your ship.", "You upgrade the ECM of your ship to ", "s."},
};

// A category outside First to Last is treated as Guns, so the index stays inside the table even
// for a tag of 0.
const CategoryLook& LookOf(int32_t category)
{
    return Looks[(category >= First && category <= Last ? category : Guns) - 1];
}

int32_t ShipType()
{
    return PlayerShip[Ship::ShipClass];
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Without a parent the bounds count from the window's corner, with Panel2 from the popup's. The
// style comes after the parent, so bold texts on the window pass nullptr explicitly.
Label* AddText(Form& form, const std::string& name, const Rect& bounds, const std::string& caption,
               Control* parent = nullptr, unsigned style = FontNormal)
{
    return AddScreenText(form, name, bounds, caption, ScreenLook::TextPoints, style, ScreenLook::TextColor,
                         TextAlign::Left, parent);
}

// Starts hidden and without text; UpdateEquipmentBlindLabels shows it when the mode is on.
Label* AddBlindLabel(Form& form, int number, const Rect& bounds, Control* parent)
{
    Label* label = AddScreenText(form, "BlindCompatibility_Label" + std::to_string(number), bounds, "",
                                 ScreenLook::BlindLabelPoints, FontBold,
                                 ScreenLook::BlindLabelColor, TextAlign::Centre, parent);
    label->Hide();
    return label;
}

} // namespace

TForm16::TForm16() : Form("Form16", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Ship equipment");
    UseGlassGround(*this);
    Image* background = AddImage("Image3", {0, 0, ScreenWidth, ScreenHeight});
    categoryHover_.BindReset(*background);
    categoryHover_.BindReset(*AddScreenHeader(*this, "EquipmentScreen_01.jpg", HeaderHeight, "Label1", "Ship equipment"));
    AddShipArea();
    AddInstalledItem();
    AddPopup();
}

// Every category button is created at the panel's corner and without a picture.
// RefreshEquipmentScreen moves it to its place for the ship type, and ShowEquipmentCategory gives
// it its face.
void TForm16::AddShipArea()
{
    Panel6 = AddPanel("Panel6", ShipArea, Colors::Black);
    Image1 = AddImage("Image1", {0, 0, ShipArea.w, ShipArea.h}, "", "", "", Panel6);
    Image1->SetStretch(true);
    categoryHover_.BindReset(*Image1);
    for (int32_t category = First; category <= Last; ++category) {
        const CategoryLook& look = LookOf(category);
        // Each category has a panel that holds both the face and the label, so moving or hiding
        // the panel takes both along.
        Panel* panel = AddPanel(look.panel, {0, 0, CategoryButtonWidth, CategoryButtonHeight}, Colors::Black, Panel6);
        Image* button = AddImage(look.button, {0, 0, CategoryButtonWidth, CategoryButtonHeight}, "", "", "", panel);
        button->SetStretch(true);
        // The picture is chosen at the moment of the call from ShownCategory. Being selected
        // outranks being lit, so the mouse does not change the face of the chosen category.
        categoryHover_.Add(category, button, [this, category](bool lit) {
            return EquipmentCategoryButtonPicture(category, category == ShownCategory ? CategoryButtonLook::Selected
                                                            : lit                     ? CategoryButtonLook::MouseOver
                                                                                      : CategoryButtonLook::Normal);
        });
        // Shared by the face and the label, because in the mode for the visually impaired the
        // label covers part of the face and must answer the mouse in the same way.
        auto press = [this, category](Control&) { CategoryMouseDown(category); };
        categoryHover_.Bind(category, *button, press, HoverPictures::PressOn::MouseDown);
        Label* blind = AddBlindLabel(*this, look.blindLabel, BlindCaptionBounds, panel);
        blind->SetCaption(look.blindCaption);
        // A plate of the face's glass hides the face's own word under the name, inside the face's rim;
        // the glyph above stays in sight.
        blind->SetColor(ScreenLook::PanelColor);
        // A transparent label would let the word of the face show through behind the name.
        blind->SetTransparent(false);
        blind->SetLayout(VerticalAlign::Centre);
        categoryHover_.Bind(category, *blind, press, HoverPictures::PressOn::MouseDown);
        CategoryPanel[size_t(category)] = panel;
        CategoryButton[size_t(category)] = button;
        BlindCompatibility_Label[size_t(look.blindLabel)] = blind;
    }
}

void TForm16::AddInstalledItem()
{
    using namespace ScreenLook;
    Image2 = AddImage("Image2", {InfoLeft, CounterTop, InfoWidth, 100});
    Image2->SetStretch(true);
    // Equipment of every shape: each is fitted whole, never squashed.
    Image2->SetProportional(true);
    Image2->SetCenter(true);
    Label2 = AddScreenText(*this, "Label2", {InfoLeft, CounterTop + 104, InfoWidth, 34}, "", HeadingPoints, FontBold, TitleColor);
    Label3 = AddText(*this, "Label3", {InfoLeft, CounterTop + 140, 80, 18}, "Type:", nullptr, FontBold);
    Label6 = AddText(*this, "Label6", {InfoValueLeft, CounterTop + 140, InfoValueWidth, 18}, "");
    const char* captions[] = {"Label4", "Label8", "Label10"};
    const char* values[] = {"Label5", "Label9", "Label11"};
    // The names above must supply an entry for every element of FactCaption. The rows start at
    // 290, 322 and 354, and the last ends at 384, above "Credits:" at 388.
    for (size_t row = 0; row < FactCaption.size(); ++row) {
        const int top = CounterTop + 160 + int(row) * 32;
        FactCaption[row] = AddText(*this, captions[row], {InfoLeft, top, 84, 30}, "", nullptr, FontBold);
        FactValue[row] = AddText(*this, values[row], {InfoValueLeft, top, InfoValueWidth, 30}, "");
    }
    AddText(*this, "Label15", {InfoLeft, CounterTop + 258, 84, 18}, "Credits:", nullptr, FontBold);
    Label16 = AddText(*this, "Label16", {InfoValueLeft, CounterTop + 258, InfoValueWidth, 18}, "");

    const PictureButton upgrade = AddPictureButton(
        *this, buttonHover_, UpgradeButton,
        {"Interface9", "Label27", {InfoLeft, CounterTop + 282, InfoWidth, 44}, "Upgrade",
         HoverPictures::Pair("EquipmentScreen_09.jpg", "EquipmentScreenON_09.jpg")},
        [this](Control&) { SpeedButton3Click(); });
    // Both the picture and the caption are kept because ShowEquipmentDealer enables or disables
    // the two together.
    Interface9 = upgrade.picture;
    Label27 = upgrade.caption;
    const PictureButton close = AddPictureButton(
        *this, buttonHover_, CloseButton,
        {"Interface10", "Label28", {InfoLeft, CounterTop + 332, InfoWidth, 44}, "Close",
         HoverPictures::Pair("EquipmentScreen_10.jpg", "EquipmentScreenON_10.jpg")},
        [this](Control&) { SpeedButton1Click(); });
    Interface10 = close.picture;
    Label28 = close.caption;
    AddEscapeControl(*Interface10);
}

// Builds the popup as a hidden panel on the same form. All bounds in here count from the panel's
// corner, and its texts stay blank until an upgrade is asked for.
void TForm16::AddPopup()
{
    using namespace ScreenLook;
    Panel2 = AddPanel("Panel2", PopupArea, PanelColor);
    UseGlassPanel(*Panel2, GlassColor, PopupTitleBand);
    Panel2->Hide();
    categoryHover_.BindReset(*AddImage("Image4", {0, 0, PopupArea.w, PopupArea.h}, "", "", "", Panel2));
    Label12 = AddScreenText(*this, "Label12", {16, 8, 498, 24}, "", HeadingPoints, FontBold, TitleColor,
                            TextAlign::Left, Panel2);
    for (int32_t option = 1; option <= UpgradeOptionCount; ++option) {
        const int left = 16 + (option - 1) * OptionPitch;
        Image* picture = AddImage("UpgradeOption" + std::to_string(option), {left, 36, OptionWidth, OptionHeight}, "",
                                  "", "", Panel2);
        picture->SetStretch(true);
        // Picture and label share one handler, which captures the option's position and not an
        // item: the item is read from the picture's Tag when pressed, as it changes with the
        // category.
        auto press = [this, option](Control&, MouseButton, int, int) { UpgradeOptionMouseDown(option); };
        picture->OnMouseDown = press;
        // The label is 90 + 12 = 102 wide, exactly the pitch, so neighbouring names touch without
        // overlapping. It ends at 130, above the item's name at 134.
        Label* blind = AddBlindLabel(*this, FirstOptionBlindLabel + option - 1,
                                     {left - 6, 36 + OptionHeight + 2, OptionWidth + 12, 24}, Panel2);
        blind->OnMouseDown = press;
        UpgradeOption[size_t(option)] = picture;
        BlindCompatibility_Label[size_t(FirstOptionBlindLabel + option - 1)] = blind;
    }
    Label14 = AddScreenText(*this, "Label14", {16, 134, 330, 20}, "", HeadingPoints, FontBold, TitleColor,
                            TextAlign::Left, Panel2);
    // The option's kind closes the name's line at the right, quieter than the name it qualifies.
    Label19 = AddText(*this, "Label19", {350, 134, 164, 20}, "", Panel2);
    Label19->SetAlignment(TextAlign::Right);
    Label19->SetFontColor(KindColor);
    Label30 = AddText(*this, "Label30", {16, 158, 498, 58}, "", Panel2);
    const char* captions[] = {"Label17", "Label21", "Label23", "Label32"};
    const char* values[] = {"Label20", "Label22", "Label24", "Label33"};
    // Four rows of 24 start at 220, 244, 268 and 292; the last ends at 314, above the buttons at
    // 322.
    for (size_t row = 0; row < OfferCaption.size(); ++row) {
        const int top = 220 + int(row) * 24;
        OfferCaption[row] = AddText(*this, captions[row], {16, top, OfferValueLeft - 20, 22}, "", Panel2, FontBold);
        OfferValue[row] = AddText(*this, values[row], {OfferValueLeft, top, 384, 22}, "", Panel2);
    }
    Label25 = AddText(*this, "Label25", {16, 326, OfferValueLeft - 20, 20}, "Price:", Panel2, FontBold);
    Label26 = AddText(*this, "Label26", {OfferValueLeft, 326, 150, 20}, "", Panel2);
    const PictureButton buy = AddPictureButton(
        *this, buttonHover_, BuyButton,
        {"Popup_Interface19", "Label29", {290, 322, 110, 44}, "Buy",
         HoverPictures::Pair("EquipmentScreenPopup_19.jpg", "EquipmentScreenPopupON_19.jpg"), {}, Panel2},
        [this](Control&) { SpeedButton2Click(); });
    Popup_Interface19 = buy.picture;
    Label29 = buy.caption;
    const PictureButton close = AddPictureButton(
        *this, buttonHover_, PopupCloseButton,
        {"Popup_Interface20", "Label31", {408, 322, 110, 44}, "Close",
         HoverPictures::Pair("EquipmentScreenPopup_20.jpg", "EquipmentScreenPopupON_20.jpg"), {}, Panel2},
        [this](Control&) { SpeedButton4Click(); });
    Popup_Interface20 = close.picture;
    Label31 = close.caption;
    // Comes last because it needs the finished close button, which it ties to the panel.
    MakePopup(*Panel2, *Popup_Interface20);
}

// Selects a category from its face or its label. A popup already open for the same category stays
// open.
void TForm16::CategoryMouseDown(int32_t category)
{
    PlayButtonSound();
    ShownCategory = category;
    // The popup sells the category it was built for; it closes rather than sell into another.
    if (Panel2->Tag != category) Panel2->Hide();
    // Has to follow the comparison above, because it writes the category to Panel2->Tag. Called
    // earlier, it would make the tags equal and a popup built for another category would stay
    // open.
    ShowEquipmentCategory(category);
}

void TForm16::UpgradeOptionMouseDown(int32_t option)
{
    PlayButtonSound();
    const int32_t item = UpgradeOption[size_t(option)]->Tag;
    // An empty slot carries NoItem: the press gives its sound, but the offer shown before stays.
    if (item != NoItem) ShowUpgradeOption(item);
}

// Opens the popup for the category in Panel2->Tag, which ShowEquipmentCategory has set, with the
// first option already chosen.
void TForm16::SpeedButton3Click()
{
    PlayButtonSound();
    BuildUpgradeOptions(Panel2->Tag);
    // Reads the tag that BuildUpgradeOptions has just written; in the other order it would show an
    // item of the category opened before.
    ShowUpgradeOption(UpgradeOption[1]->Tag);
    Panel2->SetBounds(PopupArea);
    // Shown only after everything is filled in, so the offer of an earlier category never appears.
    Panel2->Show();
}

void TForm16::SpeedButton1Click()
{
    PlayButtonSound();
    Close();
}

void TForm16::SpeedButton4Click()
{
    PlayButtonSound();
    // Only hides the panel. Its tag keeps the category, so "Upgrade" can open it again for the
    // same one.
    Panel2->Hide();
}

// Buys the offered item. Every refusal returns before anything is changed, with the popup still
// open; a purchase is installed first, then announced, and then the screens are refreshed.
void TForm16::SpeedButton2Click()
{
    PlayButtonSound();
    // What is bought comes from the two tags that ShowUpgradeOption used for the offer, so it is
    // the item whose name and price are on display.
    const int32_t category = Panel2->Tag;
    const int32_t item = Label14->Tag;
    const CategoryLook& look = LookOf(category);
    // The face for the two refusals that show a picture; the last argument sets it apart from the
    // face shown after a purchase.
    const std::string refused = EquipmentItemFace(category, ShipType(), item, true);
    switch (CheckUpgrade(category, item)) {
    case UpgradeRefusal::AlreadyInstalled:
        ShellScreens().ShowPictureMessage(refused, "Cannot upgrade!", look.alreadyFitted);
        return;
    case UpgradeRefusal::NotEnoughMoney:
        ShellScreens().ShowPictureMessage(refused, "Not enough money!",
                                          "Unfortunately you do not have enough money to make this upgrade.");
        return;
    case UpgradeRefusal::CargoAboard:
        ShellScreens().ShowInformation(
            "Cargo space full!", "To upgrade your cargo space you will first have to empty it by selling ALL goods.");
        return;
    case UpgradeRefusal::None:
        break;
    }
    InstallUpgrade(category, item);
    // Only the cargo category touches the trade window, as its upgrade changes the ship's cargo
    // space.
    if (category == CargoUpgrade) TradeScreens().RefreshTradeWindow();
    // Joins three pieces: for an engine named X the text reads "You upgrade the engines of your
    // ship to Xs.", for guns named X it ends in "X weapons."
    ShellScreens().ShowPictureMessage(EquipmentItemFace(category, ShipType(), item, false), "Upgrading...",
                                      look.upgradedTo + EquipmentItemName(category, ShipType(), item) +
                                          look.upgradedEnd);
    TravelScreens().RefreshStatusBars();
    // From here the screen is rebuilt in the order of its tags: the ship, the category with the
    // new item and the remaining credits, the options, and the offer.
    RefreshEquipmentScreen();
    ShowEquipmentCategory(category);
    BuildUpgradeOptions(category);
    // The same item stays chosen. It is now the installed one, so its price gives way to
    // "(Currently equipped)".
    ShowUpgradeOption(item);
}

std::string EquipmentCategoryButtonPicture(int32_t category, CategoryButtonLook look)
{
    // Must list the states in the order of CategoryButtonLook, whose value is the index. An engine
    // button under the mouse gives "equipment_engine_mouseover.jpg".
    constexpr const char* States[] = {"normal", "mouseover", "selected"};
    return LookOf(category).stem + std::string(States[int(look)]) + ".jpg";
}

// Fits the screen to the ship's type: its picture, the places of the six buttons and which of them
// are offered. It does not choose a category or fill in an item; ShowEquipmentCategory does that
// afterwards.
void RefreshEquipmentScreen()
{
    TForm16& f = *Form16;
    const int32_t type = ShipType();
    f.Image1->SetPicture(GetShipSideWirePicture(type));
    const ButtonPlaces& places = PlacesFor(type);
    for (int32_t category = First; category <= Last; ++category) {
        const Point at = PlaceOf(places, category);
        f.CategoryPanel[size_t(category)]->SetBounds({at.x, at.y, CategoryButtonWidth, CategoryButtonHeight});
    }
    // A ship class whose gun damage is 0 gets no guns button, and the next line treats missiles
    // alike. The other four categories are left visible for every class.
    f.CategoryPanel[Guns]->SetVisible(GetShipClassValue(type, ShipAttr::GunDamage) != 0);
    f.CategoryPanel[Missiles]->SetVisible(GetShipClassValue(type, ShipAttr::MissileDamage) != 0);
    UpdateEquipmentBlindLabels();
}

void ShowEquipmentCategory(int32_t category)
{
    TForm16& f = *Form16;
    // The category is stored twice: the popup's tag tells what would be sold, ShownCategory tells
    // the hover which face is selected. Both must change together.
    f.Panel2->Tag = category;
    f.ShownCategory = category;
    for (int32_t k = First; k <= Last; ++k) {
        // All faces are set anew, so the category selected before returns to its normal look
        // without having to be remembered.
        f.CategoryButton[size_t(k)]->SetPicture(
            EquipmentCategoryButtonPicture(k, k == category ? CategoryButtonLook::Selected : CategoryButtonLook::Normal));
    }
    const int32_t type = ShipType();
    const int32_t item = InstalledItem(category);
    f.Image2->SetPicture(EquipmentItemFace(category, type, item, false));
    f.Label2->SetCaption(Quoted(EquipmentItemName(category, type, item)));
    f.Label6->SetCaption(InstalledKindWord(category));
    // The captions come with the values because each category describes its items by different
    // facts. There may be no more facts than rows on the form.
    const auto facts = InstalledItemFacts(category, type, item);
    for (size_t row = 0; row < facts.size(); ++row) {
        f.FactCaption[row]->SetCaption(facts[row].caption);
        f.FactValue[row]->SetCaption(facts[row].value);
    }
    f.Label16->SetCaption("$ " + FormatMoney(Player[PlayerF::Credits]));
}

// Fills the row of options for one category and stores each item in its picture's Tag, from where
// the mouse handler, the preselection and the labels take it.
void BuildUpgradeOptions(int32_t category)
{
    TForm16& f = *Form16;
    f.Panel2->Tag = category;
    f.Label12->SetCaption(LookOf(category).popupTitle);
    const int32_t type = ShipType();
    const UpgradeOptions items = GetUpgradeOptions(category);
    for (int32_t option = 1; option <= UpgradeOptionCount; ++option) {
        Image& picture = *f.UpgradeOption[size_t(option)];
        const int32_t item = items[size_t(option - 1)];
        // NoItem is stored as well. An empty slot is still drawn, with a picture of its own, and
        // the tag makes a press on it do nothing.
        picture.Tag = item;
        picture.SetPicture(item == NoItem ? "equipment_empty_slot.jpg"
                                          : EquipmentItemFace(category, type, item, false));
        picture.Show();
    }
    // Must come after the loop, since the labels take their names from the tags just written.
    UpdateEquipmentBlindLabels();
}

void ShowUpgradeOption(int32_t item)
{
    TForm16& f = *Form16;
    // The category is taken from the popup and not passed in, so BuildUpgradeOptions or
    // ShowEquipmentCategory must have run first and the item must belong to that category.
    const int32_t category = f.Panel2->Tag;
    const int32_t type = ShipType();
    // This tag is what "Buy" reads: showing an offer and choosing it are the same step.
    f.Label14->Tag = item;
    f.Label14->SetCaption(Quoted(EquipmentItemName(category, type, item)));
    f.Label30->SetCaption(Quoted(EquipmentItemDescription(category, type, item)));
    f.Label19->SetCaption(OfferedKindWord(category));
    const auto facts = OfferedItemFacts(category, type, item);
    for (size_t row = 0; row < facts.size(); ++row) {
        f.OfferCaption[row]->SetCaption(facts[row].caption);
        f.OfferValue[row]->SetCaption(facts[row].value);
    }
    // The price shown is what "Buy" charges, the installed item taken back at half its price.
    f.Label26->SetCaption(item == InstalledItem(category) ? "(Currently equipped)"
                                                          : FormatMoney(UpgradeCost(category, item)));
}

// Brings the labels into line with BlindMode. It is called after a change of the mode, of the
// ship's buttons or of the options, and reads the popup's tags for the names.
void UpdateEquipmentBlindLabels()
{
    TForm16& f = *Form16;
    const bool shown = BlindMode == 1;
    // The array is indexed by label number and may have elements for which no label was created;
    // these are null and skipped.
    for (Label* label : f.BlindCompatibility_Label)
        if (label) label->SetVisible(shown);
    // With the mode off the names are not updated, since nobody sees them; they are written when
    // the mode is turned on.
    if (!shown) return;
    // RefreshEquipmentScreen calls this before a category has been shown for the first time; a tag
    // of 0 then counts as Guns.
    int32_t category = f.Panel2->Tag;
    if (category == 0) category = Guns;
    if (category < First || category > Last) return;
    for (int32_t option = 1; option <= UpgradeOptionCount; ++option) {
        const int32_t item = f.UpgradeOption[size_t(option)]->Tag;
        f.BlindCompatibility_Label[size_t(FirstOptionBlindLabel + option - 1)]->SetCaption(
            EquipmentItemName(category, ShipType(), item));
    }
}

void ShowEquipmentDealer(bool viewOnly)
{
    TForm16& f = *Form16;
    // The form is reused, so a popup still open from the last visit is hidden first. Otherwise its
    // "Buy" could be pressed even in view-only mode.
    f.Panel2->Hide();
    // The way to a purchase leads through the popup, which only "Upgrade" opens. The flag is set
    // on every opening, because the previous one may have left it the other way.
    f.Interface9->SetEnabled(!viewOnly);
    f.Label27->SetEnabled(!viewOnly);
    RefreshEquipmentScreen();
    // Follows the refresh and sets the category tags, so a selection from the last visit is
    // replaced before the window is shown.
    ShowEquipmentCategory(Guns);
    f.ShowModal();
}
