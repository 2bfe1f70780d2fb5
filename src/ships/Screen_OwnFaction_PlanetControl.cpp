/*
 * Presents the faction, one of its star systems and that system's weekly budget, with buttons that
 * change the policy. AddFigures and AddButtons build the controls once, and
 * RefreshSystemManagement writes the values from the records of ManagedSystem and the player's
 * faction. A policy button goes through Decide, which makes the change and then rewrites the
 * figures, so the labels hold no state of their own. ManagedSystem must be set before the window
 * is opened.
 */
#include "ships/Screen_OwnFaction_PlanetControl.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "ships/OwnFaction.h"
#include "ships/Screen_ShipScreenCalls.h"
#include "ships/ShipScreensService.h"
#include "ships/SystemManagement.h"
#include "simulation/FactionWar.h"
#include "simulation/WorldMessages.h"
#include "state/GameData_Economy.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"

#include <string>

int32_t SystemManagementHoverState = 0;
TForm45* Form45 = nullptr;

namespace {

constexpr int WindowWidth = 800, WindowHeight = 578, HeaderHeight = 44;  // with its title bar, 600 tall
// The figures on the left: a caption and its value in each row.
constexpr int FiguresLeft = 24, FigureCaptionWidth = 170, FigureValueWidth = 290, FigureRowHeight = 24;
// 170 + 290 = 460: a heading runs across both the caption and the value column.
constexpr int HeadingWidth = FigureCaptionWidth + FigureValueWidth;
// Tops of the three blocks. Rows are 24 high, so the two-line defence row, the last of the system
// block, covers 290 to 338 and ends above the budget at 350; a further row there would run into
// it.
constexpr int FactionTop = 60, SystemTop = 146, BudgetTop = 350;
constexpr int DefenceRows = 2;  // the defence being built needs a second line
// The budget's last row ends at 350 + 6 * 24 = 494, just above this panel.
constexpr Rect BalancePanelBounds{FiguresLeft - 8, 500, HeadingWidth + 16, 30};
// The buttons on the right.
constexpr int ButtonLeft = 520, ButtonTop = 60, ButtonWidth = 250, ButtonHeight = 44, ButtonPitch = 56;
constexpr Color DebtColor{255, 0, 0};
constexpr Color BalanceColor = Colors::White;

// In these four tables the order is the meaning: the records store values from 1, and Named takes
// entry value - 1.
const char* const LevelNames[] = {"Low", "Normal", "High"};
const char* const TypeNames[] = {"Agricultural", "Mining", "Luxury", "Industrial", "Local capital", "Capital"};
const char* const DefenceInPlace[] = {"Drones", "Drones, missiles", "Drones, missiles, fighters"};
const char* const DefenceBuilding[] = {"just drones", "drones, missiles", "drones, missiles, fighters"};

// The table's length comes from its type, so adding a name widens the accepted range by itself.
// With LevelNames, 2 gives "Normal", while 0 or 4 gives an empty text instead of reading past the
// table.
template <size_t N>
std::string Named(const char* const (&names)[N], int32_t value)
{
    return value >= 1 && value <= int32_t(N) ? names[value - 1] : "";
}

std::string Dollars(int32_t amount) { return "$ " + FormatMoney(amount); }

// Names the defence in place and, while another is chosen, the wait for it. Built 1, chosen 3 and
// timer 4 give "Drones (4 turns until drones, missiles, fighters)"; when both are equal the timer
// is left out. The change may also go downwards, from 3 to 1, which then ends in "just drones".
std::string DefenceText(const TDataRow& row)
{
    std::string text = Named(DefenceInPlace, row[Sys::DefenceBuilt]);
    if (row[Sys::DefenceChosen] != row[Sys::DefenceBuilt])
        text += " (" + std::to_string(row[Sys::DefenceBuildTimer]) + " turns until " +
                Named(DefenceBuilding, row[Sys::DefenceChosen]) + ")";
    return text;
}

// Two digits, with b for the lit face: 3 unlit gives System_management_03.jpg, 10 lit gives
// System_management_10b.jpg.
std::string ButtonPicture(int control, bool lit)
{
    return "System_management_" + std::string(control < 10 ? "0" : "") + std::to_string(control) + (lit ? "b" : "") +
           ".jpg";
}

} // namespace

TForm45::TForm45() : Form("Form45", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    UseGlassGround(*this);
    SetBorder(FormBorder::TitleBar);
    // Opened from the galaxy map, which floats above the screens, too.
    SetStayOnTop(true);
    AddScreenHeader(*this, "System_management_01.jpg", HeaderHeight, "Label1", "Manage space system");
    AddFigures();
    AddButtons();
}

// Each table row carries a pointer to the member that receives its value label, so one loop both
// creates the labels and fills the form's fields. RefreshSystemManagement writes through these
// fields, so a figure added here needs its line there as well, or it stays empty.
void TForm45::AddFigures()
{
    using namespace ScreenLook;
    struct Figure {
        int top;
        const char* captionName;
        const char* caption;  // none: the value is a heading
        const char* valueName;
        Label* TForm45::*value;
        int rows = 1;
    };
    const int r = FigureRowHeight;
    const Figure figures[] = {
        {FactionTop, "", nullptr, "Label61", &TForm45::Label61},
        {FactionTop + r, "Label28", "Capital:", "Label29", &TForm45::Label29},
        {FactionTop + 2 * r, "Label30", "Controlled systems:", "Label31", &TForm45::Label31},
        {SystemTop, "", nullptr, "Label27", &TForm45::Label27},
        {SystemTop + r, "Label12", "Type:", "Label13", &TForm45::Label13},
        {SystemTop + 2 * r, "Label17", "Population:", "Label18", &TForm45::Label18},
        {SystemTop + 3 * r, "Label8", "Loyalty to you:", "Label9", &TForm45::Label9},
        {SystemTop + 4 * r, "Label19", "Infrastructure:", "Label20", &TForm45::Label20},
        {SystemTop + 5 * r, "Label21", "Production:", "Label22", &TForm45::Label22},
        {SystemTop + 6 * r, "Label23", "Defense:", "Label24", &TForm45::Label24, DefenceRows},
        {BudgetTop + r, "Label10", "Tax income:", "Label11", &TForm45::Label11},
        {BudgetTop + 2 * r, "Label15", "Tax rate:", "Label16", &TForm45::Label16},
        {BudgetTop + 3 * r, "Label3", "Infrastructure:", "Label14", &TForm45::Label14},
        {BudgetTop + 4 * r, "Label4", "Production:", "Label5", &TForm45::Label5},
        {BudgetTop + 5 * r, "Label6", "Defense:", "Label7", &TForm45::Label7},
    };
    for (const Figure& f : figures) {
        // A row without a caption is a heading: its value label takes the full width and the
        // heading's font, and no caption label is made.
        if (!f.caption) {
            this->*f.value = AddScreenText(*this, f.valueName, {FiguresLeft, f.top, HeadingWidth, r}, "",
                                           HeadingPoints, FontBold, TitleColor);
            continue;
        }
        AddScreenText(*this, f.captionName, {FiguresLeft, f.top, FigureCaptionWidth, r}, f.caption, TextPoints,
                      FontBold, TextColor);
        Label* value = AddScreenText(*this, f.valueName,
                                     {FiguresLeft + FigureCaptionWidth, f.top, FigureValueWidth, r * f.rows}, "",
                                     TextPoints, FontNormal, TextColor);
        // Wrapping is on only where more than one row is reserved, so a long text in a single-row
        // figure cannot break into the row below.
        value->SetWordWrap(f.rows > 1);
        this->*f.value = value;
    }
    AddScreenText(*this, "Label2", {FiguresLeft, BudgetTop, HeadingWidth, r}, "Per week", HeadingPoints, FontBold,
                  TitleColor);
    Panel* balance = AddPanel("BalancePanel", BalancePanelBounds, PanelColor);
    // The label is a child of the panel and its bounds count from the panel's corner: 16 + 8 = 24
    // puts the text in line with the figures above.
    Label35 = AddScreenText(*this, "Label35", {8, 0, BalancePanelBounds.w - 16, BalancePanelBounds.h}, "",
                            HeadingPoints, FontBold, BalanceColor, TextAlign::Left, balance);
    Label35->SetLayout(VerticalAlign::Centre);
}

void TForm45::AddButtons()
{
    // item is the row and the hover number, control the picture's number, and the two part company
    // after item 5 because control 8 is skipped. "Close" is item 8 with picture 11, at 60 + 56 * 7
    // = 452.
    const ScreenButton<TForm45> buttons[] = {
        {1, 3, "Label47", "Switch tax rate", &TForm45::Button2Click},
        {2, 4, "Label48", "Switch infrastructure", &TForm45::Button4Click},
        {3, 5, "Label49", "Switch production", &TForm45::Button5Click},
        {4, 6, "Label50", "Switch defense", &TForm45::Button6Click},
        {5, 7, "Label52", "Pay debts", &TForm45::Button1Click},
        {6, 9, "Label53", "N/A", &TForm45::Button3Click},
        {7, 10, "Label54", "Fleet command", &TForm45::Button11Click},
        {8, 11, "Label55", "Close", &TForm45::Button13Click},
    };
    for (const ScreenButton<TForm45>& b : buttons) {
        const Rect bounds{ButtonLeft, ButtonTop + ButtonPitch * (b.item - 1), ButtonWidth, ButtonHeight};
        const PictureButton button = AddPictureButton(
            *this, hover_, b.item,
            {"Interface" + std::to_string(b.control), b.captionName, bounds, b.caption,
             HoverPictures::Pair(ButtonPicture(b.control, false), ButtonPicture(b.control, true))},
            b.PressOn(*this));
        if (b.control == 9) button.caption->SetEnabled(false);  // diplomacy is not offered
        if (b.click == &TForm45::Button13Click) AddEscapeControl(*button.picture);
    }
}

void TForm45::Button2Click(Control&) { Decide(SwitchTaxRate); }
void TForm45::Button4Click(Control&) { Decide(SwitchInfrastructure); }
void TForm45::Button5Click(Control&) { Decide(SwitchProduction); }
void TForm45::Button6Click(Control&) { Decide(SwitchDefence); }
void TForm45::Button1Click(Control&) { Decide(PayDebts); }

// Common path of the five policy buttons. The decision has to run before the refresh, or the
// window would go on showing the old figures; all of them are rewritten because one switch can
// alter both a level and its weekly cost.
void TForm45::Decide(void (*decision)())
{
    PlayButtonSound();
    decision();
    RefreshSystemManagement();
}

void TForm45::Button3Click(Control&) { PlayButtonSound(); }

// Goes through the installed ships view rather than to Form44 directly; the fleet window opens
// while this one stays open.
void TForm45::Button11Click(Control&)
{
    PlayButtonSound();
    ShipScreens().ShowFleetCommand();
}

void TForm45::Button13Click(Control&)
{
    PlayButtonSound();
    Close();
}

// Reads everything anew from the records and may be called whether or not the window is showing,
// as ShowSystemManagement does before opening it. Form45 must have been created.
void RefreshSystemManagement()
{
    TForm45& form = *Form45;
    const int32_t faction = Player[PlayerF::Faction];
    const int32_t m = ManagedSystem;
    // A reference, not a copy: the labels below are filled from the live record.
    const TDataRow& row = StarSystems[m];
    const int32_t type = row[Sys::Type];
    // The faction number is checked before it indexes Factions; outside 0 to LastFaction, system 0
    // is used as the capital instead.
    const int32_t capital = faction >= 0 && faction <= LastFaction ? Factions[faction][Fac::OwnCapital] : 0;
    form.Label61->SetCaption(FactionLongName(faction));
    form.Label29->SetCaption(SystemName(capital));
    form.Label31->SetCaption(std::to_string(SystemsOwnedBy(faction)));
    form.Label27->SetCaption(SystemName(m));
    form.Label13->SetCaption(Named(TypeNames, type));
    form.Label18->SetCaption(FormatMoney(row[Sys::Population]));
    form.Label9->SetCaption(std::to_string(row[Sys::Loyalty]) + "%");
    form.Label20->SetCaption(Named(LevelNames, row[Sys::Infrastructure]));
    form.Label22->SetCaption(Named(LevelNames, row[Sys::Production]));
    form.Label24->SetCaption(DefenceText(row));
    form.Label11->SetCaption(Dollars(OwnSystemTaxIncome(m)));
    form.Label16->SetCaption(Named(LevelNames, row[Sys::TaxRate]));
    form.Label14->SetCaption(Dollars(GetInfrastructureCost(type, row[Sys::Infrastructure])));
    form.Label5->SetCaption(Dollars(GetProductionCost(type, row[Sys::Production])));
    // The cost follows the defence chosen, not the one built, so during a change this figure
    // already belongs to the new level while the "Defense" figure above still names the old one.
    form.Label7->SetCaption(Dollars(GetDefenseCost(type, row[Sys::DefenceChosen])));
    const int32_t treasury = row[Sys::Treasury];
    // Colour and wording use the same test, treasury < 0, so they cannot disagree; exactly zero
    // counts as a balance. The colour is set on each refresh because the label may still be red
    // from an earlier debt.
    form.Label35->SetFontColor(treasury < 0 ? DebtColor : BalanceColor);
    form.Label35->SetCaption((treasury < 0 ? "Debts: " : "Balance: ") + Dollars(treasury));
}

void ShipScreenCalls::ShowSystemManagement()
{
    // Must come before ShowModal, which keeps control until the window closes; the figures would
    // otherwise be those of the last opening.
    RefreshSystemManagement();
    Form45->ShowModal();
}

void ShipScreenCalls::CloseSystemManagement()
{
    // Lets callers ask for closing at any time: with the window not open, nothing happens.
    if (Form45->Visible()) Form45->Close();
}
