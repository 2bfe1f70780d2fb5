/*
 * Builds the company window and fills it from the record of the location where the player's ship
 * is. The constructor creates the controls, and RefreshCompanyScreen writes the current name,
 * stocks, costs, balance and level pictures into them. Hovering over an upgrade goes through
 * ShowCompanyUpgrade, which fills and places a panel that disappears again when the pointer
 * leaves. The screen keeps no copy of the company, so the ship's system and location must point at
 * it whenever a refresh or an upgrade description runs.
 */
#include "trade/Screen_Company.h"

#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_SavedNameField.h"
#include "shell/Screen_Look.h"
#include "state/GameData_Economy.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/CompanyTexts.h"

#include <string>

int32_t CompanyHoverState = 0;
// The refresh functions below use this pointer untested, so the form must be created before they
// are called.
TForm31* Form31 = nullptr;

namespace {

constexpr int WindowWidth = 800, WindowHeight = 600, HeaderHeight = 44;
constexpr Rect PictureBounds{20, 60, 260, 180};
constexpr Rect LocationBounds{300, 60, 200, 20};
constexpr Rect KindBounds{300, 84, 200, 20};
constexpr Rect NameEditBounds{300, 116, 200, 22};
constexpr Rect DescriptionBounds{20, 250, 480, 110};
// The figures on the right: a caption and its value in each row.
constexpr int FiguresLeft = 520, FiguresTop = 60, FigureRowHeight = 26, FigureCaptionWidth = 130;
constexpr int FigureValueWidth = 140;
constexpr Rect BalancePanelBounds{500, 220, 280, 24};
// Lefts inside the balance panel. The shorter word "Debts:" lets the amount move 23 to the left,
// from 112 to 89.
constexpr int BalanceCaptionLeft = 20, BalanceLeft = 112, DebtsLeft = 89;
// Automation: a tick box and its caption in each row.
constexpr int TickboxLeft = 20, TickboxTop = 372, TickboxPitch = 26, TickboxSize = 20;
// The upgrade pictures of levels 2..5 with their prices below.
constexpr int UpgradeLeft = 20, UpgradePitch = 95, UpgradeTop = 460, UpgradeWidth = 85, UpgradeHeight = 85;
constexpr int UpgradeInset = 6, UpgradePriceHeight = 18;
constexpr Rect UpgradePanelBounds{288, 90, 330, 150};
// Indexed by target level minus 2, so level 3 puts the panel at 400. The last two levels share
// 453, which ends the 330 wide panel at 783, inside the window.
constexpr int UpgradePanelLefts[] = {288, 400, 453, 453};
constexpr int UpgradeTitleBand = 30;  // under the title "Upgrade to level N"
// Pay debts, withdraw, end business / close, load, unload.
constexpr int ActionLeft = 400, ActionPitch = 130, ActionWidth = 120, ActionHeight = 50;
// Two rows of three buttons.
constexpr int ActionTops[] = {460, 525};
constexpr Color DebtColor{230, 40, 40};

// Starts at 5 because items 1 to 4 are the upgrades to levels 2 to 5. The numbers also choose the
// pictures and the values of CompanyHoverState, so a changed order would change both.
enum Item { PayDebts = 5, Withdraw, EndBusiness, CloseItem, Load, Unload };

// Looks the location up anew on each call and returns the row itself, not a copy, so writing
// through it would change the game state.
TDataRow& Company()
{
    return Locations[PlayerShip[Ship::System]][PlayerShip[Ship::Location]];
}

// Item 1 gives "Companyscreen_03.jpg" and its lit form "Companyscreen_03b.jpg"; item 10 gives
// number 12 without the zero.
std::string ButtonPicture(int item, bool lit)
{
    const int number = item + 2;  // items 1..10 are the pictures 03..12
    return "Companyscreen_" + std::string(number < 10 ? "0" : "") + std::to_string(number) + (lit ? "b" : "") +
           ".jpg";
}

// Part of the level pictures' file names, unlike KindWord, which gives the words the player reads.
// Kind 2 is mining, 4 and above industry, and the rest agriculture; the three functions split the
// kinds alike.
const char* KindStem(int32_t kind)
{
    return kind == 2 ? "Mining" : kind >= 4 ? "Industry" : "Agriculture";
}

const char* KindWord(int32_t kind)
{
    return kind == 2 ? "Mining" : kind >= 4 ? "Industrial" : "Agricultural";
}

// For kinds 1 to 4 these are the same pictures that CompanyOfferPicture gives, so a company looks
// as it did when offered.
const char* KindPicture(int32_t kind)
{
    return kind == 2 ? "company_mining.jpg" : kind >= 4 ? "company_industrial.jpg" : "company_agriculture.jpg";
}

} // namespace

TForm31::TForm31() : Form("Form31", WindowWidth, WindowHeight)
{
    using namespace ScreenLook;
    SetCaption("Vizizide 5");
    UseGlassGround(*this);
    AddScreenHeader(*this, "Companyscreen_01.jpg", HeaderHeight, "Label1", "");
    // The header creates this label under the given name and it is fetched back here, because its
    // text is the company's name and changes with the location. The cast relies on that control
    // being a Label.
    Label1 = static_cast<Label*>(FindControl("Label1"));
    // The header picture and the ground below it carry no button, so they are bound to reset the
    // hover state rather than to light an item.
    hover_.BindReset(*FindControl("Interface1"));
    hover_.BindReset(*AddImage("Interface2", {0, HeaderHeight, WindowWidth, WindowHeight - HeaderHeight},
                               "Companyscreen_02.jpg", UnnamedPlaceholder));
    Image1 = AddImage("Image1", PictureBounds);
    Image1->SetStretch(true);
    Label39 = AddScreenText(*this, "Label39", LocationBounds, "", HeadingPoints, FontBold, TitleColor);
    Label32 = AddScreenText(*this, "Label32", KindBounds, "", HeadingPoints, FontBold, TitleColor);
    Edit1 = AddEdit("Edit1", NameEditBounds);
    UseGlassField(*Edit1);
    // Restricts what can be typed before the change handler is attached, as the name entered here
    // ends up among the saved texts.
    TakeOnlySavableNames(*Edit1);
    Edit1->OnChange = [this](Control& sender) { Edit1Change(sender); };
    Label3 = AddScreenText(*this, "Label3", DescriptionBounds, "", TextPoints, FontNormal, TextColor);
    AddFigures();
    AddAutomation();
    AddUpgrades();
    AddButtons();
    OnActivate = [this] { FormActivate(); };
}

void TForm31::AddFigures()
{
    using namespace ScreenLook;
    struct Figure {
        const char* captionName;
        const char* caption;
        const char* valueName;
        Label** value;
    };
    // The captions are fixed and not kept; the address in the last column says which member
    // receives the value label that RefreshCompanyScreen fills.
    const Figure figures[] = {
        {"Label36", "Production:", "Label37", &Label37},   {"Label40", "Requires:", "Label41", &Label41},
        {"Label42", "Products:", "Label43", &Label43},     {"Label45", "Resources:", "Label44", &Label44},
        {"Label49", "Weekly costs:", "Label50", &Label50},
    };
    int top = FiguresTop;
    for (const Figure& f : figures) {
        AddScreenText(*this, f.captionName, {FiguresLeft, top, FigureCaptionWidth, FigureRowHeight}, f.caption,
                      TextPoints, FontBold, TextColor);
        *f.value = AddScreenText(*this, f.valueName,
                                 {FiguresLeft + FigureCaptionWidth, top, FigureValueWidth, FigureRowHeight}, "",
                                 TextPoints, FontNormal, TextColor);
        // Five rows of 26 from 60 end at 190, which leaves a gap above the balance panel at 220. A
        // sixth row would still fit, a seventh would run into it.
        top += FigureRowHeight;
    }
    // The balance lies on the window's own ground, so no strip of its own peeks out beside the
    // upgrade panel that may stand over it.
    BalancePanel = AddPanel("BalancePanel", BalancePanelBounds, ScreenLook::PanelColor);
    BalancePanel->SetClear(true);
    const int h = BalancePanelBounds.h;
    Label34 = AddScreenText(*this, "Label34", {BalanceCaptionLeft, 0, BalanceLeft - BalanceCaptionLeft, h}, "",
                            TextPoints, FontBold, CaptionColor, TextAlign::Left, BalancePanel);
    Label35 = AddScreenText(*this, "Label35", {BalanceLeft, 0, BalancePanelBounds.w - BalanceLeft, h}, "",
                            TextPoints, FontBold, CaptionColor, TextAlign::Left, BalancePanel);
}

void TForm31::AddAutomation()
{
    using namespace ScreenLook;
    // The order is the automation number: the handler receives 1, 2 or 3, and ShowTickboxes lists
    // its fields in the same sequence.
    const char* captions[] = {"Automate purchase of supply in this system (+ 50% weekly costs)",
                              "Automate purchase of supply galaxy-wide (+ 200% weekly costs)",
                              "Automate selling of produced goods (- 50% of sales price)"};
    for (int box = 1; box <= 3; ++box) {
        const int top = TickboxTop + TickboxPitch * (box - 1);
        // Created without a picture, since whether a box is ticked depends on the company;
        // ShowTickboxes loads it.
        Tickboxes[box - 1] = AddImage("Tickbox" + std::to_string(box), {TickboxLeft, top, TickboxSize, TickboxSize});
        Label* caption = AddScreenText(*this, "Label" + std::to_string(26 + box),
                                       {TickboxLeft + TickboxSize + 8, top, 460, TickboxSize}, captions[box - 1],
                                       TextPoints, FontNormal, TextColor);
        // The caption reacts like the box itself, giving a larger target. The number is captured
        // by value because the loop variable is gone by the time of the press.
        for (Control* control : {static_cast<Control*>(Tickboxes[box - 1]), static_cast<Control*>(caption)})
            control->OnMouseDown = [this, box](Control&, MouseButton, int, int) { TickboxMouseDown(box); };
    }
}

void TForm31::AddUpgrades()
{
    using namespace ScreenLook;
    const char* priceNames[] = {"Label20", "Label6", "Label8", "Label10"};
    // Item, level and control number run side by side: item 1 is the upgrade to level 2 on
    // Interface3, item 4 the one to level 5 on Interface6.
    for (int item = 1; item <= 4; ++item) {
        const int32_t level = item + 1;
        const std::string control = "Interface" + std::to_string(item + 2);
        const Rect bounds{UpgradeLeft + UpgradePitch * (item - 1), UpgradeTop, UpgradeWidth, UpgradeHeight};
        Image* frame = AddImage(control + "_ButtonImage", bounds, ButtonPicture(item, false));
        frame->SetStretch(true);
        hover_.Add(item, frame, ButtonPicture(item, false), ButtonPicture(item, true));
        // The level picture lies inside the frame with a margin of 6, which leaves 73 by 73 of the
        // 85 by 85 and keeps the frame's lit edge visible.
        Image* picture = AddImage(control + "Picture", {bounds.x + UpgradeInset, bounds.y + UpgradeInset,
                                                        bounds.w - 2 * UpgradeInset, bounds.h - 2 * UpgradeInset});
        picture->SetStretch(true);
        LevelPictures[item - 1] = picture;
        // Frame and picture get the same bindings, as the picture covers most of the frame and
        // would otherwise leave just the rim responding.
        for (Control* c : {static_cast<Control*>(frame), static_cast<Control*>(picture)}) {
            hover_.Bind(item, *c, [this, level](Control&) { UpgradeClick(level); });
            c->OnMouseLeave = [this](Control&) { ShowUpgradePanel(false); };
        }
        UpgradePrices[item - 1] =
            AddScreenText(*this, priceNames[item - 1], {bounds.x, bounds.y + bounds.h + 2, bounds.w, UpgradePriceHeight},
                          "", TextPoints, FontNormal, TextColor, TextAlign::Centre);
    }
    // Puts the upgrade panel in front of the usual lighting: hovering item 2 first describes level
    // 3, then lights the button. Other numbers, such as 0 or the action buttons, pass straight on
    // to the lighting.
    hover_.RouteHoverThrough([this](int number) {
        if (number >= 1 && number <= 4) ShowCompanyUpgrade(number + 1);
        hover_.Hover(number);
    });
    // May be created after the hover route above, because that code first reads the panel when the
    // pointer moves, not while the form is being built. The left edge given here is replaced at
    // each showing.
    UpgradePanel = AddPanel("UpgradePanel", UpgradePanelBounds, PanelColor);
    UseGlassPanel(*UpgradePanel, GlassColor, UpgradeTitleBand);
    const int w = UpgradePanelBounds.w - 20;
    Label2 = AddScreenText(*this, "Label2", {10, 8, w, 18}, "", HeadingPoints, FontBold, TitleColor, TextAlign::Left,
                           UpgradePanel);
    Label13 = AddScreenText(*this, "Label13", {10, 30, w, 70}, "", TextPoints, FontNormal, TextColor, TextAlign::Left,
                            UpgradePanel);
    Label11 = AddScreenText(*this, "Label11", {10, 102, w, 18}, "", TextPoints, FontNormal, TextColor,
                            TextAlign::Left, UpgradePanel);
    Label12 = AddScreenText(*this, "Label12", {10, 122, w, 18}, "", TextPoints, FontBold, TitleColor,
                            TextAlign::Left, UpgradePanel);
    UpgradePanel->Hide();
}

void TForm31::AddButtons()
{
    // The order of the rows decides the place on screen, the item decides the picture and the
    // hover number. That is why Load and Unload stand before Close, although their items are
    // higher.
    const ScreenButton<TForm31> buttons[] = {
        {PayDebts, PayDebts + 2, "Label23", "Pay debts", &TForm31::Button1Click},
        {Withdraw, Withdraw + 2, "Label24", "Withdraw $", &TForm31::Button2Click},
        {EndBusiness, EndBusiness + 2, "Label21", "End business", &TForm31::Button4Click},
        {Load, Load + 2, "Label25", "Load", &TForm31::Button9Click},
        {Unload, Unload + 2, "Label26", "Unload", &TForm31::Button10Click},
        {CloseItem, CloseItem + 2, "Label22", "Close", &TForm31::Button6Click},
    };
    for (int index = 0; index < 6; ++index) {
        const ScreenButton<TForm31>& b = buttons[index];
        // Column is the remainder by 3 and row the quotient: End business, index 2, stands at 660,
        // 460, and Load, index 3, at 400, 525.
        const Rect bounds{ActionLeft + ActionPitch * (index % 3), ActionTops[index / 3], ActionWidth, ActionHeight};
        // The picture function copies the item instead of referring to the table row, because the
        // table ends with this method while the button goes on asking for its pictures.
        const PictureButton button = AddPictureButton(*this, hover_, b.item,
                                                      {"Interface" + std::to_string(b.control), b.captionName, bounds, b.caption,
                                                       [item = b.item](bool lit) { return ButtonPicture(item, lit); }},
                                                      b.PressOn(*this));
        if (b.item == CloseItem) AddEscapeControl(*button.picture);
    }
}

void TForm31::ShowTickboxes()
{
    // Same order as the captions in AddAutomation. A value above zero means ticked.
    const int fields[] = {Loc::AutoBuySystem, Loc::AutoBuyGalaxy, Loc::AutoSell};
    for (int box = 0; box < 3; ++box)
        Tickboxes[box]->SetPicture(Company()[fields[box]] > 0 ? "Tickbox_pressed.jpg" : "Tickbox.jpg");
}

// Kind 2 at level 3 gives "Company_Mining_Level3.jpg", or "Company_Mining_Level3g.jpg" while that
// level is not reached.
std::string CompanyLevelPicture(int32_t kind, int32_t shown, bool reached)
{
    return "Company_" + std::string(KindStem(kind)) + "_Level" + std::to_string(shown) + (reached ? "" : "g") + ".jpg";
}

// Writes the whole screen from the company's record, so it can be called after any change without
// knowing what changed. It leaves the upgrade panel alone, which is filled on hover.
void RefreshCompanyScreen()
{
    TForm31& form = *Form31;
    const int32_t system = PlayerShip[Ship::System];
    const int32_t location = PlayerShip[Ship::Location];
    const TDataRow& company = Company();
    const int32_t kind = company[Loc::Kind];
    const int32_t level = company[Loc::CompanyLevel];
    const std::string& name = LocationTexts[system][location][Loc::TextCompanyName];
    form.Label1->SetCaption(name);
    form.Edit1->SetText(name);
    form.Label39->SetCaption(LocationTexts[system][location][Loc::TextName]);
    form.Image1->SetPicture(KindPicture(kind));
    form.Label32->SetCaption(std::string(KindWord(kind)) + " (Level " + std::to_string(level) + ")");
    // The current level counts as reached: at level 3 the pictures for 2 and 3 are in full and
    // those for 4 and 5 greyed.
    for (int32_t shown = 2; shown <= 5; ++shown)
        form.LevelPictures[shown - 2]->SetPicture(CompanyLevelPicture(kind, shown, level >= shown));
    // The product depends on the level as well as the kind, whereas the resource follows from the
    // kind alone. Both goods are passed on so that amounts and stocks are worded for the right
    // one.
    const int32_t product = GetCompanyProductGood(kind, level);
    const int32_t resource = GetCompanyResourceGood(kind);
    form.Label37->SetCaption(CompanyUnits(GetCompanyOutput(kind, level), product));
    form.Label41->SetCaption(CompanyUnits(GetCompanyResourceNeed(kind, level), resource));
    form.Label43->SetCaption(CompanyUnits(company[Loc::ProductStock], product));
    form.Label44->SetCaption(CompanyUnits(company[Loc::ResourceStock], resource));
    form.ShowTickboxes();
    form.Label50->SetCaption("$ " + FormatMoney(GetCompanyWeeklyCost(kind, level)));
    // A balance of exactly zero is still a balance; debts begin below it. This one test drives the
    // word, the colour and the position together, and both outcomes are written so that a paid
    // debt returns to the normal look.
    const bool debts = company[Loc::Balance] < 0;
    form.Label35->SetCaption("$ " + FormatMoney(company[Loc::Balance]));
    form.Label34->SetCaption(debts ? "Debts:" : "Balance:");
    const Color color = debts ? DebtColor : ScreenLook::CaptionColor;
    form.Label34->SetFontColor(color);
    form.Label35->SetFontColor(color);
    form.Label35->SetLeft(debts ? DebtsLeft : BalanceLeft);
    for (int32_t target = 2; target <= 5; ++target)
        form.UpgradePrices[target - 2]->SetCaption(FormatMoney(GetCompanyUpgradePrice(kind, target)));
    GetCompanyDescription();
}

void GetCompanyDescription()
{
    Form31->Label3->SetCaption(DescribeCompany(PlayerShip[Ship::System], PlayerShip[Ship::Location]));
}

// The level must lie within 2 to 5, since it indexes the table of panel positions without a check.
// The hover route keeps to this by passing items 1 to 4 plus one.
void ShowCompanyUpgrade(int32_t level)
{
    TForm31& form = *Form31;
    const CompanyUpgradeOffer offer = DescribeCompanyUpgrade(PlayerShip[Ship::System], PlayerShip[Ship::Location], level);
    form.Label2->SetCaption(offer.title);
    form.Label13->SetCaption(offer.effect);
    form.Label11->SetCaption(offer.stock);
    form.Label12->SetCaption(offer.price);
    form.UpgradePanel->SetLeft(UpgradePanelLefts[level - 2]);
    // Shown last, once the texts and the position are set, so the panel does not appear with the
    // previous level's words.
    form.ShowUpgradePanel(true);
}

void TForm31::ShowUpgradePanel(bool shown)
{
    UpgradePanel->SetVisible(shown);
}
