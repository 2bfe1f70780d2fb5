/*
 * Shows the data of one ship, the player's or the enemy's, on a single modal form. The constructor
 * lays out empty labels once, and FillSheet writes the values of the given ship into them with the
 * help of DescribeItem and FillCrew. It also records the side in ShipSheetSide and each item's
 * number in its name label's tag, and later clicks find the right ship and item from these. The
 * two refresh functions call FillSheet and then set the blinking corners and the equipment caption
 * for their side. ShowSheet runs one of them before it opens the form.
 */
#include "crew/Screen_ShipDataSheet.h"

#include "audio/SoundService.h"
#include "crew/CrewMix.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "ships/Screen_ShipDealers.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "story/Screen_TutorialSteps.h"

#include <string>

TForm39* Form39 = nullptr;

namespace {
using namespace ScreenLook;

constexpr int ScreenWidth = 772;
constexpr int ScreenHeight = 559;
// The three columns end at 22 + 248 = 270, 275 + 227 = 502 and 510 + 250 = 760, within the form's
// width of 772.
constexpr int LeftColumn = 22;
constexpr int LeftColumnWidth = 248;
constexpr int MiddleColumn = 275;
constexpr int MiddleColumnWidth = 227;
constexpr int RightColumn = 510;
constexpr int RightColumnWidth = 250;
constexpr int LineHeight = 16;
constexpr int ItemRowsTop = 90;
constexpr int ItemRowPitch = 4 * LineHeight + 4;   // heading, item name, column headings, values
constexpr int BlinkMs = 1000;

// The three numbers must differ, because all three buttons register with the same hover_.
constexpr int ShowEquipmentButton = 1;
constexpr int CloseButton = 2;
constexpr int ThirdButton = 3;

// Decides only the Yes or No in the cannon row's LR column.
constexpr int32_t LongRangeGun = 9;
constexpr int32_t LongRangeMissiles[] = {1, 6};

// One equipment row of the left column. The nameLabel text is also the stem for the row's control
// names: "Label53" gives "Label53Heading" and "Label53Column1".
struct ItemRowLayout {
    const char* heading;
    const char* nameLabel;
    std::vector<const char*> columns;
    // The columns' widths where they differ, together the column's; else the column in equal parts.
    std::vector<int> widths = {};
};
// The order must follow SheetItem, since AddItemRows and FillSheet turn the row index into one by
// a cast. Each row needs as many columns as DescribeItem returns values for that item, because
// FillSheet indexes the values by column without a check.
const ItemRowLayout ItemRowLayouts[SheetItems] = {
    {"Cannons:", "Label53", {"Damage", "Hit %", "LR", "AP req."}},
    // A missile's damage runs to three figures ("108 pts."): its column takes room from the short ones.
    {"Missiles:", "Label52", {"Dmg", "Turns", "Resist.", "LR?", "AP req."}, {64, 40, 50, 38, 56}},
    {"ECM:", "Label16", {"ECM %", "AP req.", "Speciality?"}},
    {"Targeting system:", "Label67", {"Hit %", "Speciality?"}},
    {"Shields && Engines:", "Label68", {"Speed", "Evasive %", "Max. shields"}},
    {"Cargo upgrade:", "Label64", {}},
};

// Runs parallel to CrewFields: a heading and its ship field share the same index, so a change of
// order must be made in both.
const char* const CrewRowHeadings[TForm39::CrewKinds] = {"Crewmen:", "Officers:", "Marines:", "Pirates:",
                                                           "Battle droids:"};
constexpr int CrewFields[TForm39::CrewKinds] = {Ship::Crewmen, Ship::Officers, Ship::Marines, Ship::Pirates,
                                                Ship::BattleDroids};

Label* AddText(Form& form, const std::string& name, const Rect& bounds, const std::string& caption,
               Color color = TextColor, unsigned style = FontNormal)
{
    return AddScreenText(form, name, bounds, caption, TextPoints, style, color);
}

// Looks up the side at every call, so a click always concerns the ship last filled in. Anything
// but EnemyShipSheet counts as the player's ship.
const TDataRow& ShownShip()
{
    return Form39->ShipSheetSide == EnemyShipSheet ? EnemyShip : PlayerShip;
}

// A caption shows "&&" as one ampersand.
std::string AsCaption(const std::string& text)
{
    // "Rum & Guns" becomes "Rum && Guns"; other characters pass unchanged.
    std::string caption;
    for (char c : text) caption += c == '&' ? std::string("&&") : std::string(1, c);
    return caption;
}

std::string YesNo(bool yes) { return yes ? "Yes" : "No"; }

// The name and the column values of one equipment row for the ship shown.
struct ItemFacts {
    // The item's type number, which FillSheet keeps in the name label's tag for ItemNameClick.
    int32_t id;
    std::string name;
    // One text per column of the row's layout, in the same order.
    std::vector<std::string> values;
};

// Reads the item's type number from the ship's row and looks up its name and figures together with
// the ship's class. The playersSheet flag matters only for the gun.
ItemFacts DescribeItem(SheetItem item, const TDataRow& ship, bool playersSheet)
{
    const int32_t t = ship[Ship::ShipClass];
    using std::to_string;
    switch (item) {
    case SheetItem::Gun: {
        const int32_t g = ship[Ship::GunType];
        // A ship class without gun damage shows "None" on the player's sheet. The four dashes are
        // needed to fill the row's four columns.
        if (playersSheet && GetShipClassValue(t, ShipAttr::GunDamage) <= 0) return {g, "None", {"-", "-", "-", "-"}};
        return {g,
                GetGunName(t, g),
                {to_string(GetGunDamage(t, g)) + " pts.", to_string(GetGunHitChance(t, g)) + " %",
                 YesNo(g == LongRangeGun), to_string(GetGunApCost(t, g)) + " AP"}};
    }
    case SheetItem::Missile: {
        const int32_t m = ship[Ship::MissileType];
        // Either of the two listed missile types counts as long range.
        const bool longRange = m == LongRangeMissiles[0] || m == LongRangeMissiles[1];
        return {m,
                GetMissileName(t, m),
                {to_string(GetMissileDamage(t, m)) + " pts.", to_string(GetMissileImpactTurns(t, m)),
                 to_string(GetMissileEcmResistance(t, m)) + "%", YesNo(longRange),
                 to_string(GetMissileApCost(t, m)) + " AP"}};
    }
    case SheetItem::Ecm: {
        const int32_t e = ship[Ship::EcmType];
        return {e,
                GetEcmName(t, e),
                {to_string(GetEcmChance(t, e)) + " %", to_string(GetEcmApCost(t, e)), GetEcmSpeciality(t, e)}};
    }
    case SheetItem::Targeting: {
        const int32_t k = ship[Ship::TargetingComputer];
        return {k,
                GetTargetingComputerName(t, k),
                {"+" + to_string(GetTargetingComputerHitBonus(t, k)) + "%", GetTargetingComputerSpeciality(t, k)}};
    }
    case SheetItem::Engine: {
        const int32_t n = ship[Ship::EngineType];
        // The shield maximum depends on the cargo upgrade as well as the engine, so this row can
        // change when only the upgrade does.
        return {n,
                GetEngineName(t, n),
                {to_string(GetEngineSpeed(t, n)) + " %", to_string(GetEngineEvasion(t, n)),
                 to_string(GetMaxShields(t, n, ship[Ship::CargoUpgrade]))}};
    }
    case SheetItem::CargoUpgrade: {
        const int32_t u = ship[Ship::CargoUpgrade];
        // The empty value list matches the cargo row's empty column list.
        return {u, GetCargoUpgradeName(t, u), {}};
    }
    }
    // Reached only by a value that none of the cases handles.
    return {};
}

// Only the plus needs adding, as to_string writes the minus itself: 5 gives "+5%", 0 gives "0%"
// and -5 gives "-5%".
std::string SignedPercent(int32_t percent)
{
    return (percent > 0 ? "+" : "") + std::to_string(percent) + "%";
}

// The crew limits come from the ship's class, while the counts and the mix effect come from the
// ship's own row.
void FillCrew(TForm39& f, const TDataRow& ship, bool playersSheet)
{
    const int32_t t = ship[Ship::ShipClass];
    f.CrewLimits->SetCaption(std::to_string(GetShipClassValue(t, ShipAttr::MinCrew)) + " / " +
                             std::to_string(GetShipClassValue(t, ShipAttr::MaxCrew)));
    f.CrewTotalLabel->SetCaption(std::to_string(CrewTotal(ship)));
    for (int kind = 0; kind < TForm39::CrewKinds; ++kind)
        f.CrewCount[kind]->SetCaption(std::to_string(ship[CrewFields[kind]]));

    const CrewMixEffect effect = GetCrewMixEffect(ship);
    // An empty name means that the mix has no effect; the name then reads "(No effect)" and the
    // figures become dashes.
    const bool any = !effect.name.empty();
    f.CrewEffectName->SetCaption(any ? "\"" + AsCaption(effect.name) + "\"" : "(No effect)");
    f.CrewEffectDamage->SetCaption(any ? SignedPercent(effect.damagePercent) : "-");
    f.CrewEffectHit->SetCaption(any ? SignedPercent(effect.hitPercent) : "-");
    // Travel time is given only for the player's ship; the enemy's sheet shows a dash even when
    // its mix has an effect.
    f.CrewEffectTravel->SetCaption(any && playersSheet ? SignedPercent(effect.travelTimePercent) : "-");
}

void FillSheet(const TDataRow& ship, int32_t side)
{
    TForm39& f = *Form39;
    // Kept in step with the labels filled below, because Interface7Click and ItemNameClick act on
    // this side.
    f.ShipSheetSide = side;
    const bool playersSheet = side == PlayerShipSheet;
    const int32_t t = ship[Ship::ShipClass];
    f.Label2->SetCaption(GetShipClassName(t));
    f.ShipPicture->SetPicture(GetShipScenePicture(t, ship[Ship::Faction]));
    const int32_t special = GetShipClassValue(t, ShipAttr::Special);
    f.Image1->SetPicture(GetShipSpecialFace(special, SkillFace::On));
    f.Label27->SetCaption(GetShipSpecialName(special));
    f.Label26->SetCaption(GetShipSpecialDescription(special));
    f.Label4->SetCaption(GetShipSizeName(t));

    for (int n = 0; n < SheetItems; ++n) {
        const ItemFacts facts = DescribeItem(static_cast<SheetItem>(n), ship, playersSheet);
        TForm39::ItemRow& row = f.Items[n];
        row.name->SetCaption(facts.name);
        // Without the tag a later click on the name could not tell which item to describe.
        row.name->Tag = facts.id;
        // The row's labels set the number of rounds, so the cargo row, which has none, is skipped.
        for (size_t column = 0; column < row.values.size(); ++column) row.values[column]->SetCaption(facts.values[column]);
    }
    f.CargoSpace->SetCaption(std::to_string(ship[Ship::CargoCapacity]) + " U");
    f.MaxActionPoints->SetCaption(std::to_string(GetShipClassValue(t, ShipAttr::ActionPoints)) + " AP");
    f.ShipValue->SetCaption("$ " + FormatMoney(GetShipTradeInValue(ship)));
    f.Label5->SetCaption(GetShipClassDescription(t));
    FillCrew(f, ship, playersSheet);
}

} // namespace

TForm39::TForm39() : Form("Form39", ScreenWidth, ScreenHeight)
{
    SetCaption("Ship status");
    UseGlassGround(*this);
    // Three strips side by side cover the whole form: 0 to 275, 275 to 502 and 502 to 772. Moving
    // onto any of them from a button puts the button's plain picture back.
    for (const auto& [name, left, width] : {std::tuple{"Interface4", 0, MiddleColumn},
                                            std::tuple{"Interface5", MiddleColumn, MiddleColumnWidth},
                                            std::tuple{"Interface6", MiddleColumn + MiddleColumnWidth,
                                                       ScreenWidth - MiddleColumn - MiddleColumnWidth}})
        hover_.BindReset(*AddImage(name, {left, 0, width, ScreenHeight}));
    Interface1 = AddImage("Interface1", {0, 0, LeftColumn + LeftColumnWidth, 14}, "ShipStatusScreen_01.jpg");
    Interface3 = AddImage("Interface3", {ScreenWidth - 270, 0, 270, 14}, "ShipStatusScreen_03.jpg");
    // Created switched off; RefreshEnemyShipSheet starts it and closing the form stops it.
    Timer1 = AddTimer("Timer1", BlinkMs, false);
    Timer1->OnTimer = [this](Timer& t) { Timer1Timer(t); };

    AddScreenText(*this, "Label1", {LeftColumn, 20, LeftColumnWidth, 20}, "Ship data:", HeadingPoints, FontBold,
                  TitleColor);
    Label2 = AddScreenText(*this, "Label2", {LeftColumn, 44, LeftColumnWidth, 18}, "", HeadingPoints, FontBold,
                           TextColor);
    Label4 = AddText(*this, "Label4", {LeftColumn, 64, LeftColumnWidth, LineHeight}, "");
    AddItemRows();

    ShipPicture = AddImage("ShipPicture", {284, 79, 215, 201});
    ShipPicture->SetStretch(true);
    // Ships, places, emblems and faces of every shape come here: each is fitted whole, never squashed.
    ShipPicture->SetProportional(true);
    ShipPicture->SetCenter(true);
    Image1 = AddImage("Image1", {289, 309, 53, 53});
    Image1->SetStretch(true);
    Label27 = AddText(*this, "Label27", {348, 300, 150, LineHeight}, "", TitleColor, FontBold);
    Label26 = AddText(*this, "Label26", {348, 318, 150, 120}, "");
    Label26->SetWordWrap(true);

    const PictureButton show = AddPictureButton(
        *this, hover_, ShowEquipmentButton,
        {"Interface7", "Label25", {MiddleColumn, 444, MiddleColumnWidth, 50}, "Show equipment",
         HoverPictures::Pair("ShipStatusScreen_07.jpg", "ShipStatusScreen_07b.jpg")},
        [this](Control&) { Interface7Click(); });
    Interface7 = show.picture;
    Label25 = show.caption;
    const PictureButton close = AddPictureButton(
        *this, hover_, CloseButton,
        {"Interface8", "Label37", {MiddleColumn, 498, MiddleColumnWidth, 50}, "Close",
         HoverPictures::Pair("ShipStatusScreen_08.jpg", "ShipStatusScreen_08b.jpg")},
        [this](Control&) { Interface8Click(); });
    Interface8 = close.picture;
    Label37 = close.caption;
    AddEscapeControl(*Interface8);
    // A placeholder in the button row: its caption is disabled and its click handler does nothing.
    const PictureButton third = AddPictureButton(
        *this, hover_, ThirdButton,
        {"Interface9", "Label38", {RightColumn + 10, 498, MiddleColumnWidth, 50}, "N/A",
         HoverPictures::Pair("ShipStatusScreen_09.jpg", "ShipStatusScreen_09b.jpg")},
        [](Control&) {});
    Interface9 = third.picture;
    third.caption->SetEnabled(false);

    AddCrewColumn();
    Tutorial.Build(*this, {MiddleColumn, 60, 240, 220}, {MiddleColumn + 40, 400}, {},
                   {.minimize = "SpeedButton4", .cancel = "SpeedButton5", .show = "SpeedButton3"});
    Tutorial.PlaceBesideScreen();
    // The form outlives its closing, so a timer started for an enemy ship would otherwise go on
    // swapping pictures on a hidden sheet.
    OnClose = [this] { Timer1->SetEnabled(false); };
}

// Builds the six equipment rows from ItemRowLayouts and the three totals below them, all with
// empty values for FillSheet to write.
void TForm39::AddItemRows()
{
    for (int n = 0; n < SheetItems; ++n) {
        const ItemRowLayout& layout = ItemRowLayouts[n];
        const int top = ItemRowsTop + n * ItemRowPitch;
        AddText(*this, std::string(layout.nameLabel) + "Heading", {LeftColumn, top, LeftColumnWidth, LineHeight},
                layout.heading, TitleColor, FontBold);
        ItemRow& row = Items[n];
        row.name = AddText(*this, layout.nameLabel, {LeftColumn, top + LineHeight, LeftColumnWidth, LineHeight}, "",
                           CaptionColor, FontBold | FontUnderline);
        const SheetItem item = static_cast<SheetItem>(n);
        // The item is captured by value, so each name opens the description of its own row.
        row.name->OnClick = [this, item](Control&) { ItemNameClick(item); };
        const int columns = static_cast<int>(layout.columns.size());
        int left = LeftColumn;
        for (int c = 0; c < columns; ++c) {
            // Equal parts are rounded down: four columns get 62 pixels each, three get 82 and
            // leave 2 unused. The missile row's own widths, 64 + 40 + 50 + 38 + 56, add up to
            // exactly 248.
            const int width = layout.widths.empty() ? LeftColumnWidth / columns : layout.widths[size_t(c)];
            const std::string stem = std::string(layout.nameLabel) + "Column" + std::to_string(c + 1);
            AddText(*this, stem + "Heading", {left, top + 2 * LineHeight, width, LineHeight}, layout.columns[c]);
            // The labels are appended in column order, which is the order FillSheet relies on. The
            // method may therefore run only once per form.
            row.values.push_back(AddText(*this, stem, {left, top + 3 * LineHeight, width, LineHeight}, ""));
            left += width;
        }
    }
    const char* const totals[] = {"Max. cargo space units:", "Max. action points (AP):", "Ship value:"};
    // Addresses of the members to fill, in the same order as the headings in totals.
    Label** values[] = {&CargoSpace, &MaxActionPoints, &ShipValue};
    // The cargo row has no columns, so the totals begin where its column values would stand: 90 +
    // 5 * 68 + 48 = 478.
    const int top = ItemRowsTop + (SheetItems - 1) * ItemRowPitch + 3 * LineHeight;
    for (int n = 0; n < 3; ++n) {
        const int rowTop = top + n * (LineHeight + 2);
        AddText(*this, std::string("TotalHeading") + std::to_string(n + 1), {LeftColumn, rowTop, 160, LineHeight},
                totals[n], TitleColor, FontBold);
        *values[n] = AddText(*this, std::string("Total") + std::to_string(n + 1),
                             {LeftColumn + 160, rowTop, LeftColumnWidth - 160, LineHeight}, "");
    }
}

// Builds the right column from top to bottom: description, crew counts and the effect of the
// crew's mix.
void TForm39::AddCrewColumn()
{
    AddScreenText(*this, "DescriptionHeading", {RightColumn, 20, RightColumnWidth, 20}, "Description:",
                  HeadingPoints, FontBold, TitleColor);
    Label5 = AddText(*this, "Label5", {RightColumn, 44, RightColumnWidth, 140}, "");
    Label5->SetWordWrap(true);
    AddScreenText(*this, "CrewHeading", {RightColumn, 196, RightColumnWidth, 20}, "Crew:", HeadingPoints, FontBold,
                  TitleColor);
    constexpr int valueLeft = RightColumn + 150;
    constexpr int valueWidth = RightColumnWidth - 150;
    // Moved down by addRow, so the order of the calls is the order on the screen. Seven rows of 18
    // pixels take it from 220 to 346.
    int top = 220;
    const auto addRow = [&](const std::string& name, const char* heading) {
        AddText(*this, name + "Heading", {RightColumn, top, 150, LineHeight}, heading, TitleColor, FontBold);
        Label* value = AddText(*this, name, {valueLeft, top, valueWidth, LineHeight}, "");
        top += LineHeight + 2;
        return value;
    };
    CrewLimits = addRow("CrewLimits", "Crew (Min./Max.):");
    CrewTotalLabel = addRow("CrewTotal", "Current crew total:");
    for (int kind = 0; kind < CrewKinds; ++kind)
        CrewCount[kind] = addRow("CrewCount" + std::to_string(kind + 1), CrewRowHeadings[kind]);

    // Leaves a gap, so that the effect heading stands at 356; the lines below are placed relative
    // to this.
    top += 10;
    AddScreenText(*this, "EffectHeading", {RightColumn, top, RightColumnWidth, 20}, "Crew member effects:",
                  HeadingPoints, FontBold, TitleColor);
    CrewEffectName = AddText(*this, "CrewEffect", {RightColumn, top + 24, RightColumnWidth, LineHeight}, "",
                             CaptionColor, FontBold);
    // The travel column tells the change of a flight's days, which is what the mix changes.
    const char* const headings[] = {"Damage", "Hit %", "Travel time"};
    // Same order as the headings above, since one index serves both arrays.
    Label** values[] = {&CrewEffectDamage, &CrewEffectHit, &CrewEffectTravel};
    constexpr int width = RightColumnWidth / 3;
    for (int c = 0; c < 3; ++c) {
        const int left = RightColumn + c * width;
        AddText(*this, "CrewEffectHeading" + std::to_string(c + 1), {left, top + 44, width, LineHeight}, headings[c]);
        *values[c] = AddText(*this, "CrewEffect" + std::to_string(c + 1), {left, top + 60, width, LineHeight}, "");
    }
}

void TForm39::Interface7Click()
{
    PlayButtonSound();
    PlayOpenWindowSound();
    // The dealer screen opens only from the player's own sheet.
    if (ShipSheetSide == PlayerShipSheet) ShowEquipmentDealer(true);
}

void TForm39::Interface8Click()
{
    PlayButtonSound();
    Close();
    // Comes after Close, so that step 34 begins when this sheet has already been told to close.
    AdvanceTutorial(33, EndTutorialStep33, BeginTutorialStep34);
}

// Opens a picture message about the item whose name was clicked. The number comes from the label's
// tag, so FillSheet must have run first.
void TForm39::ItemNameClick(SheetItem item)
{
    const int32_t id = Items[static_cast<int>(item)].name->Tag;
    const int32_t shipClass = ShownShip()[Ship::ShipClass];
    switch (item) {
    case SheetItem::Gun:
        // Guns are looked up with the class of the ship shown; the cases below pass 0 in its
        // place.
        ShellScreens().ShowPictureMessage(GetGunPicture(shipClass, id) + ".jpg", GetGunName(shipClass, id),
                                          GetGunDescription(shipClass, id));
        break;
    case SheetItem::Missile:
        ShellScreens().ShowPictureMessage(GetMissilePicture(0, id) + ".jpg", GetMissileName(0, id),
                                          GetMissileDescription(0, id));
        break;
    case SheetItem::Ecm:
        ShellScreens().ShowPictureMessage(GetEcmPicture(0, id) + ".jpg", GetEcmName(0, id), GetEcmDescription(0, id));
        break;
    case SheetItem::Targeting:
        ShellScreens().ShowPictureMessage(GetTargetingComputerPicture(0, id) + ".jpg", GetTargetingComputerName(0, id),
                                          GetTargetingComputerDescription(0, id));
        break;
    case SheetItem::Engine:
        ShellScreens().ShowPictureMessage(GetEnginePicture(0, id) + ".jpg", GetEngineName(0, id),
                                          GetEngineDescription(0, id));
        break;
    case SheetItem::CargoUpgrade:
        ShellScreens().ShowPictureMessage(GetCargoUpgradePicture(0, id) + ".jpg", GetCargoUpgradeName(0, id),
                                          GetCargoUpgradeDescription(0, id));
        break;
    }
}

// Swaps both upper corners between their plain and lit pictures once every 1000 ms, so a full
// blink takes two seconds.
void TForm39::Timer1Timer(Timer&)
{
    CornersLit = !CornersLit;
    Interface1->SetPicture(CornersLit ? "ShipStatusScreen_01b.jpg" : "ShipStatusScreen_01.jpg");
    Interface3->SetPicture(CornersLit ? "ShipStatusScreen_03b.jpg" : "ShipStatusScreen_03.jpg");
}

// Fills the sheet without opening it, so it can also be used to bring an open sheet up to date.
// Both refresh functions set the timer and the caption explicitly, because one form serves both
// ships and would otherwise keep the state of the last one.
void RefreshPlayerShipSheet()
{
    FillSheet(PlayerShip, PlayerShipSheet);
    Form39->Timer1->SetEnabled(false);
    Form39->Label25->SetEnabled(true);
}

void RefreshEnemyShipSheet()
{
    FillSheet(EnemyShip, EnemyShipSheet);
    // Blinking corners mark the sheet as the enemy's; the player's sheet keeps them still.
    Form39->Timer1->SetEnabled(true);
    // Only the caption goes grey: the picture still lights and sounds under a click that opens nothing.
    Form39->Label25->SetEnabled(false);
}

namespace {
// ShowModal returns only when the sheet is closed, so the filling and the sound must both come
// before it.
void ShowSheet(void (*refresh)())
{
    refresh();
    PlayOpenWindowSound();
    Form39->ShowModal();
}
} // namespace

void ShowPlayerShipSheet() { ShowSheet(RefreshPlayerShipSheet); }

void ShowEnemyShipSheet() { ShowSheet(RefreshEnemyShipSheet); }
