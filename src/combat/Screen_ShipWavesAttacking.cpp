/*
 * Builds the fleet battle screen and turns its clicks into selections and orders. Clicks on blips
 * and map halves write SelectedEnemyShip or SelectedOwnShip and then ask for a refresh, while the
 * buttons hand over to the battle actions. An accepted attack order starts Timer1, whose ticks
 * carry the duel on until FleetDuelTick returns false. While that timer runs, clicks still sound
 * but change nothing. Closing goes through FormCloseQuery, which asks before quitting the game
 * unless FleetBattleCloseAllowed is 1.
 */
#include "combat/Screen_ShipWavesAttacking.h"

#include "audio/SoundService.h"
#include "combat/CombatScreenService.h"
#include "combat/FleetBattle.h"
#include "combat/FleetBattleActions.h"
#include "crew/PersonalStatus.h"
#include "crew/Screen_ShipDataSheet.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"
#include "travel/TravelScreenService.h"

#include <string>

TForm28* Form28 = nullptr;
int32_t FleetBattleHoverState = 0;

namespace {

// With its title bar exactly the combat screen's size: a combat opened from the battle covers it whole.
constexpr int ScreenWidth = 794;
constexpr int ScreenHeight = 566 - Form::TitleBarHeight;
constexpr int MapHeight = 360;
constexpr int MapTop = 40;
constexpr int DuelIntervalMs = 1000;

// Only the sizes count here: blips and their texts are created at 0,0 and hidden, and have to be
// placed before they are shown.
constexpr Rect BattleshipBlip{0, 0, 60, 40};
constexpr Rect ShipBlip{0, 0, 34, 26};
constexpr Rect BlipText{0, 0, 72, 12};

constexpr Rect PanelBounds{0, 0, 190, 300};
constexpr int PanelInner = 8;
// 190 less a margin of 8 on both sides leaves 174 for the parts of a panel.
constexpr int PanelInnerWidth = PanelBounds.w - 2 * PanelInner;
constexpr Color PopupColor{12, 16, 28};
constexpr int PanelBand = 24;  // under the panel's title

// The strip runs from 364 to 472, which is 108 high. Its pictures, 100 high and starting 6 down,
// end at 470, just above the actions.
constexpr int StripTop = MapHeight + 4;
constexpr int ActionsTop = 472;
constexpr int ActionWidth = 180;
constexpr int ActionHeight = 70;
constexpr int ActionGap = 15;

// These numbers identify the buttons to the shared hover_, so the two Close buttons need their
// own. The four actions must stay first, with Retreat the last of them, because BuildActions sizes
// its array by Retreat and uses the numbers as indexes.
enum Action { AttackYourself = 1, OrderAttack, Recharge, Retreat, CloseEnemyPanel, CloseEscortPanel };

// The label is created hidden, so it has to be shown explicitly. With a parent given, the bounds
// count from that parent, as in the two selection panels.
Label* AddBlindLabel(Form& form, const std::string& name, const Rect& bounds, const std::string& caption,
                     Control* parent = nullptr)
{
    Label* label = AddScreenText(form, name, bounds, caption, ScreenLook::BlindLabelPoints, FontBold,
                                 ScreenLook::BlindLabelColor, TextAlign::Left, parent);
    label->Hide();
    return label;
}

} // namespace

TForm28::TForm28()
    : Form("Form28", ScreenWidth, ScreenHeight), closeLock_(*this, FleetBattleCloseAllowed, CloseLock::AfterClose::Shut)
{
    SetCaption("Vizizide 5");
    SetBorder(FormBorder::TitleBar);
    UseSkyGround(*this);
    // The order matters: BuildActions binds hover resets to Image1, Shape1 and Image6, which
    // BuildMap and BuildStatusStrip must have created by then.
    BuildMap();
    BuildStatusStrip();
    BuildActions();
    BuildPanels();
    // The window of space is framed as the sensors are; the actions along its bottom lie inside the rim.
    AddWindowRim(*this)->SetPassesMouse(true);
    // Created stopped, since a running Timer1 means that a duel is under way and would block the
    // clicks.
    Timer1 = AddTimer("Timer1", DuelIntervalMs, false);
    Timer1->OnTimer = [this](Timer&) { Timer1Timer(); };
    OnCloseQuery = [this] { return FormCloseQuery(); };
    OnClose = [this] { FormClose(); };
}

// The blips lie over the map's two halves; each has its text for the mode for the visually
// impaired, which a click reaches as the blip.
void TForm28::BuildMap()
{
    using namespace ScreenLook;
    Image1 = AddImage("Image1", {0, 0, ScreenWidth, MapHeight});
    // The halves start at 40, below the title, and are 397 wide and 320 high. A click on the left
    // one, where no blip takes it, clears the enemy selection; the right one does the same for the
    // player's side.
    Image3 = AddImage("Image3", {0, MapTop, ScreenWidth / 2, MapHeight - MapTop});
    Image5 = AddImage("Image5", {ScreenWidth / 2, MapTop, ScreenWidth / 2, MapHeight - MapTop});
    Image3->OnClick = [this](Control&) { Image3Click(); };
    Image5->OnClick = [this](Control&) { Image5Click(); };
    Topic = AddScreenText(*this, "Topic", {200, 10, 356, 26}, "Enemy ships are approaching!", TitlePoints, FontBold,
                          TitleColor, TextAlign::Centre);

    // Makes a picture and its text as a pair. The picture is returned and the text comes back
    // through the label reference, so the caller can keep both in its members.
    auto addBlip = [this](const std::string& name, const Rect& size, const std::string& hint, const char* text,
                          bool enemy, Label*& label) {
        Image* blip = AddImage(name, size, "", UnnamedPlaceholder, hint);
        blip->SetStretch(true);
        // Blips of every size class share the row's place: each is fitted whole, never squashed.
        blip->SetProportional(true);
        blip->SetCenter(true);
        // The ships fly on the window's sky as the combat screen's do: their pictures' black is see-through.
        blip->SetTransparent(true);
        blip->Hide();
        label = AddScreenText(*this, name + "_BlindCompatibility_Text", BlipText, text, BlindLabelPoints, FontBold,
                              BlindLabelColor);
        label->Hide();
        // The handler passes on the captured blip and not the control that was clicked, so a click
        // on the text still reads the Tag of the blip. The captures are copies because the handler
        // outlives this call.
        auto click = [this, blip, enemy](Control&) { enemy ? EnemyBlipClick(*blip) : PlayerBlipClick(*blip); };
        blip->OnClick = click;
        label->OnClick = click;
        return blip;
    };
    const std::string enemyHint = "Enemy vessel (Click to select)";
    // The blip arrays are counted from 1, which keeps the index equal to the number in the
    // control's name.
    for (int n = 1; n <= EnemyBattleships; ++n)
        Enemy_Battleship[n] = addBlip("Enemy_Battleship" + std::to_string(n), BattleshipBlip, enemyHint, "Enemy Blip",
                                      true, Enemy_Battleship_Text[n]);
    for (int n = 1; n <= EnemyShips; ++n)
        Enemy_Ship[n] =
            addBlip("Enemy_Ship" + std::to_string(n), ShipBlip, enemyHint, "Enemy Blip", true, Enemy_Ship_Text[n]);
    Player_Battleship1 = addBlip("Player_Battleship1", BattleshipBlip, "Your own ship (Click to select)", "Your ship",
                                 false, Player_Battleship1_Text);
    for (int n = 1; n <= PlayerShips; ++n)
        Player_Ship[n] = addBlip("Player_Ship" + std::to_string(n), ShipBlip, "Friendly vessel (Click to select)",
                                 "Friendly Blip", false, Player_Ship_Text[n]);
}

void TForm28::BuildStatusStrip()
{
    Shape1 = AddShape("Shape1", {10, MapHeight + 1, ScreenWidth - 20, 2});
    Shape1->SetBrush(ScreenLook::FrameColor);
    Shape1->SetPen(ScreenLook::FrameColor, 0);
    Image6 = AddImage("Image6", {0, StripTop, ScreenWidth, ActionsTop - StripTop});
    Interface3 = AddImage("Interface3", {20, StripTop + 6, 160, 100}, "", ScreenLook::UnnamedPlaceholder, "Ship status");
    Interface3->SetStretch(true);
    Interface3->SetProportional(true);
    Interface3->SetCenter(true);
    Interface7 = AddImage("Interface7", {190, StripTop + 6, 80, 100}, "", ScreenLook::UnnamedPlaceholder,
                          "Personal status");
    Interface7->SetStretch(true);
    Interface7->SetProportional(true);
    Interface7->SetCenter(true);
    Interface14 = AddImage("Interface14", {290, StripTop + 20, 230, 22});
    Interface19 = AddImage("Interface19", {290, StripTop + 62, 230, 22});
    Interface3->OnClick = [this](Control&) { Interface3Click(); };
    Interface7->OnClick = [this](Control&) { Interface7Click(); };

    // These two start at 530, 10 to the right of the pictures that end at 520, and have no words
    // until they are filled in.
    BlindCompatibility_Label[2] = AddBlindLabel(*this, "BlindCompatibility_Label2", {530, StripTop + 24, 250, 14}, "");
    BlindCompatibility_Label[3] = AddBlindLabel(*this, "BlindCompatibility_Label3", {530, StripTop + 66, 250, 14}, "");
    BlindCompatibility_Label[8] =
        AddBlindLabel(*this, "BlindCompatibility_Label8", {20, StripTop + 6, 160, 14}, "Ship status (Click)");
    BlindCompatibility_Label[9] =
        AddBlindLabel(*this, "BlindCompatibility_Label9", {190, StripTop + 6, 80, 28}, "Personal status (Click)");
    // Copies the handlers, so the pictures must have theirs before this point. A handler given to
    // a picture later would not reach its label.
    BlindCompatibility_Label[8]->OnClick = Interface3->OnClick;
    BlindCompatibility_Label[9]->OnClick = Interface7->OnClick;
    // These two lie over the pictures they name: on plates, so that their words never print on them.
    for (Label* overPicture : {BlindCompatibility_Label[8], BlindCompatibility_Label[9]}) {
        overPicture->SetTransparent(false);
        overPicture->SetColor(ScreenLook::PanelColor);
    }
}

void TForm28::BuildActions()
{
    Image8 = AddImage("Image8", {0, ActionsTop, ScreenWidth, ScreenHeight - ActionsTop});
    // One row for each button. The stem completes both picture names: "05" gives WaveScreen_05.jpg
    // and WaveScreenON_05.jpg.
    struct ActionPlace {
        Action number;
        const char* picture;
        const char* caption;
        const char* captionText;
        const char* stem;
        void (TForm28::*press)();
    };
    constexpr ActionPlace actions[] = {
        {AttackYourself, "Interface5", "Label1", "Attack target yourself", "05", &TForm28::SpeedButton3Click},
        {OrderAttack, "Interface6", "Label3", "Order selected ship to attack", "06", &TForm28::SpeedButton4Click},
        {Recharge, "Interface10", "Label16", "Emergency shield recharge", "10", &TForm28::SpeedButton1Click},
        {Retreat, "Interface16", "Label2", "Retreat", "16", &TForm28::SpeedButton2Click},
    };
    // Indexed by Action: slots 1 to 4 are filled in the loop and slot 0 stays unused.
    PictureButton made[Retreat + 1];
    // Centres the row: 794 less 4 * 180 and 3 * 15 leaves 29, halved to 14. The buttons start at
    // 14, 209, 404 and 599, and the last ends at 779.
    int left = (ScreenWidth - 4 * ActionWidth - 3 * ActionGap) / 2;
    for (const ActionPlace& a : actions) {
        const std::string stem = a.stem;
        made[a.number] = AddPictureButton(
            *this, hover_, a.number,
            {a.picture, a.caption, {left, ScreenHeight - ActionHeight - 1, ActionWidth, ActionHeight}, a.captionText,
             HoverPictures::Pair("WaveScreen_" + stem + ".jpg", "WaveScreenON_" + stem + ".jpg")},
            [this, press = a.press](Control&) { (this->*press)(); });
        left += ActionWidth + ActionGap;
    }
    Interface5 = made[AttackYourself].picture;
    Label1 = made[AttackYourself].caption;
    Interface6 = made[OrderAttack].picture;
    Label3 = made[OrderAttack].caption;
    Interface10 = made[Recharge].picture;
    Label16 = made[Recharge].caption;
    Interface16 = made[Retreat].picture;
    Label2 = made[Retreat].caption;
    // The casts give the list one element type, as the controls are images and a shape.
    for (Control* background : {static_cast<Control*>(Image1), static_cast<Control*>(Image6),
                                static_cast<Control*>(Image8), static_cast<Control*>(Shape1)})
        hover_.BindReset(*background);
}

// The two selection panels lie over the map as pop-ups; ResetFleetBattleScreen puts them in place.
void TForm28::BuildPanels()
{
    using namespace ScreenLook;
    // The reference members are bound to the form's own pointers, so filling a row in the loop
    // below sets Panel11, Label13 and the rest directly. Both panels thus share one piece of
    // building code and one set of positions.
    struct PanelParts {
        Panel*& panel;
        const char* name;
        const char* titleName;
        const char* title;
        Label*& titleLabel;
        Image*& picture;
        const char* pictureName;
        Label*& classLabel;
        const char* className;
        Label*& roleLabel;
        const char* roleName;
        Image*& bar;
        const char* barName;
        int shieldsLabel, nameLabel;
        const char* nameCaption;
        Action close;
        const char* closeName;
        const char* closeCaptionName;
        const char* closeStem;
        Image*& closePicture;
        Label*& closeCaption;
        void (TForm28::*closePress)();
    };
    // The whole numbers are indexes into BlindCompatibility_Label: 4 and 6 for the hostile panel,
    // 5 and 7 for the escort panel. The Close buttons reuse the clicks on the map halves, so
    // closing a panel means clearing that side's selection.
    PanelParts parts[] = {
        {Panel11, "Panel11", "Label13", "Selected hostile ship:", Label13, EInterface3, "EInterface3", Label14, "Label14",
         Label15, "Label15", EInterface7, "EInterface7", 4, 6, "Hostile ship panel", CloseEnemyPanel, "EInterface9",
         "Label17", "WaveScreenPopupEnemy", EInterface9, Label17, &TForm28::Image3Click},
        {Panel12, "Panel12", "Label4", "Selected escort ship:", Label4, PInterface3, "PInterface3", Label5, "Label5",
         Label6, "Label6", PInterface7, "PInterface7", 5, 7, "Escort ship panel", CloseEscortPanel, "PInterface9",
         "Label18", "WaveScreenPopupAllie", PInterface9, Label18, &TForm28::Image5Click},
    };
    for (PanelParts& p : parts) {
        p.panel = AddPanel(p.name, PanelBounds, PopupColor);
        UseGlassPanel(*p.panel, GlassColor, PanelBand);
        p.panel->Hide();
        p.titleLabel = AddScreenText(*this, p.titleName, {PanelInner, 6, PanelInnerWidth, 16}, p.title, HeadingPoints,
                                     FontBold, TitleColor, TextAlign::Left, p.panel);
        // The parts are stacked within the panel's 300: picture 26 to 136, class 140 to 158, role
        // 160 to 176, bar 182 to 200, labels 204 to 234 and Close 246 to 286. Making one taller
        // means moving those below it.
        p.picture = AddImage(p.pictureName, {PanelInner, 26, PanelInnerWidth, 110}, "", UnnamedPlaceholder, "", p.panel);
        p.picture->SetStretch(true);
        p.picture->SetProportional(true);
        p.picture->SetCenter(true);
        p.classLabel = AddScreenText(*this, p.className, {PanelInner, 140, PanelInnerWidth, 18}, "", TextPoints,
                                     FontBold, TextColor, TextAlign::Left, p.panel);
        p.roleLabel = AddScreenText(*this, p.roleName, {PanelInner, 160, PanelInnerWidth, 16}, "", TextPoints,
                                    FontNormal, TextColor, TextAlign::Left, p.panel);
        p.bar = AddImage(p.barName, {PanelInner, 182, PanelInnerWidth, 18}, "", "", "", p.panel);
        // The travel screen's shield bar, fitted to the panel's width.
        p.bar->SetStretch(true);
        BlindCompatibility_Label[p.shieldsLabel] =
            AddBlindLabel(*this, "BlindCompatibility_Label" + std::to_string(p.shieldsLabel),
                          {PanelInner, 204, PanelInnerWidth, 14}, "", p.panel);
        BlindCompatibility_Label[p.nameLabel] =
            AddBlindLabel(*this, "BlindCompatibility_Label" + std::to_string(p.nameLabel),
                          {PanelInner, 220, PanelInnerWidth, 14}, p.nameCaption, p.panel);
        const std::string stem = p.closeStem;
        // The button is centred, with 45 + 100 + 45 making the panel's 190. The handler copies
        // closePress, because the parts array is gone once this method returns.
        const PictureButton close = AddPictureButton(
            *this, hover_, p.close,
            {p.closeName, p.closeCaptionName, {45, 246, 100, 40}, "Close",
             HoverPictures::Pair(stem + "_09.jpg", stem + "ON_09.jpg"), {}, p.panel},
            [this, press = p.closePress](Control&) { (this->*press)(); });
        p.closePicture = close.picture;
        p.closeCaption = close.caption;
        AddEscapeControl(*close.picture);
    }
}

// The timer itself is the record of a running duel; no separate flag is kept. Timer1Timer stops it
// while an exchange is worked out, so during that call this returns false.
bool TForm28::DuelRunning() const
{
    return Timer1->Enabled();
}

void TForm28::EnemyBlipClick(Control& blip)
{
    PlayButtonSound();
    // The selection stays as it is until the duel is over. The sound comes before this check, so
    // an ignored click is still heard.
    if (DuelRunning()) return;
    // Tag must hold the number of the ship the blip stands for. 0 is the value for no selection,
    // as Image3Click sets it.
    SelectedEnemyShip = blip.Tag;
    CombatScreens().RefreshFleetBattle();
}

void TForm28::PlayerBlipClick(Control& blip)
{
    PlayButtonSound();
    if (DuelRunning()) return;
    SelectedOwnShip = blip.Tag;
    CombatScreens().RefreshFleetBattle();
}

// Serves both the left half of the map and the Close button of the hostile panel. It does not hide
// the panel itself but sets the selection to 0 and asks for a refresh.
void TForm28::Image3Click()
{
    PlayButtonSound();
    if (DuelRunning()) return;
    SelectedEnemyShip = 0;
    CombatScreens().RefreshFleetBattle();
}

// The counterpart for the player's side, shared by the right half of the map and the Close button
// of the escort panel.
void TForm28::Image5Click()
{
    PlayButtonSound();
    if (DuelRunning()) return;
    SelectedOwnShip = 0;
    CombatScreens().RefreshFleetBattle();
}

// The status sheets, like the actions below, are held back during a duel, so none of them comes
// between two exchanges.
void TForm28::Interface3Click()
{
    PlayButtonSound();
    if (!DuelRunning()) ShowPlayerShipSheet();
}

void TForm28::Interface7Click()
{
    PlayButtonSound();
    if (!DuelRunning()) ShowPersonalStatus();
}

void TForm28::SpeedButton1Click()
{
    PlayButtonSound();
    if (!DuelRunning()) EmergencyShieldRecharge();
}

void TForm28::SpeedButton2Click()
{
    PlayButtonSound();
    if (!DuelRunning()) RetreatFromFleetBattle();
}

void TForm28::SpeedButton3Click()
{
    PlayButtonSound();
    if (!DuelRunning()) AttackTargetYourself();
}

void TForm28::SpeedButton4Click()
{
    PlayButtonSound();
    // The order is given only when no duel runs, as the second call is skipped otherwise. A false
    // result leaves the timer stopped; after a true one the first exchange follows in 1000 ms.
    if (!DuelRunning() && OrderSelectedShipToAttack()) Timer1->SetEnabled(true);
}

// The exchange may end the battle with a box, so the timer waits until it is over.
void TForm28::Timer1Timer()
{
    Timer1->SetEnabled(false);
    // Each true result buys one more interval. With true, true and false in turn there are three
    // exchanges, and the timer then stays stopped.
    if (FleetDuelTick()) Timer1->SetEnabled(true);
}

// With FleetBattleCloseAllowed at 1 the screen closes without a question. Otherwise closing it
// means quitting the game: a no keeps the screen open and changes nothing, a yes ends the game and
// lets the close go on.
bool TForm28::FormCloseQuery()
{
    if (FleetBattleCloseAllowed == 1) return true;
    PlayButtonSound();
    if (!ShellScreens().AskYesNo("Quit game?", "Do you really wish to quit this game? (No retiring, no highscore)"))
        return false;
    // Set before the travel screen is closed, so that its closing already finds the game marked as
    // ended.
    GameEnded = 1;
    TravelScreens().Close();
    return true;
}

// A duel running when the game is quit ends with the screen.
void TForm28::FormClose()
{
    Timer1->SetEnabled(false);
    // Permission lasts for one closing: the next battle asks again unless it is granted anew.
    FleetBattleCloseAllowed = 0;
}
