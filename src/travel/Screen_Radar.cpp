/*
 * Runs a modal scan of the ships near the player, with the contact slot kept in Label1->Tag as the
 * one record of what is selected. Opening selects a present contact before the window appears;
 * pressing a blip or its label changes the selection through the same function, which fills the
 * scan texts and then has the blips recoloured. The attack and hail buttons act on whatever slot
 * the tag holds at that moment. A timer runs beside this while the window is up, and closing stops
 * it and clears the selection.
 */
#include "travel/Screen_Radar.h"

#include "audio/SoundService.h"
#include "combat/CombatSetup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"
#include "state/records/RadarContactRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "travel/Screen_TravelScreenCalls.h"
#include "travel/SensorAttack.h"
#include "travel/SensorHail.h"
#include "travel/SensorScan.h"
#include "travel/TravelScreenService.h"

#include <string>

// Must point at the built window before the free functions below run, since they dereference it
// without a test.
TForm14* Form14 = nullptr;

namespace {

constexpr int ScreenWidth = 700;
constexpr int ScreenHeight = 470;
constexpr int ScopeSize = 300;
constexpr Rect ScopeBounds{20, 56, ScopeSize, ScopeSize};
constexpr int BlipSize = 14;
constexpr Color ScopeColor{6, 22, 14};
constexpr Color ScopeLines{40, 120, 70};
constexpr int ScopeRings = 3;
// Where each contact's blip lies on the scope, by slot, as the centre's offset.
constexpr Point BlipPlaces[TForm14::Blips + 1] = {
    {}, {-62, -88}, {46, -66}, {82, 10}, {-90, 0}, {-30, 64}, {54, 72}, {0, -46}, {-52, -32}, {26, 28}, {-8, 104},
};
// The high byte is blue in this order, so 0x0000FF is red and 0x00FFFF is yellow.
constexpr Color EnemyBlip = Color::FromBgr(0x0000FF);
constexpr Color FriendlyBlip = Color::FromBgr(0xFF8D1C);
constexpr Color SelectedBlip = Color::FromBgr(0x00FFFF);
constexpr int BlindLabelWidth = 96;

constexpr int InfoLeft = 340;
constexpr int InfoWidth = ScreenWidth - InfoLeft - 20;
constexpr int ButtonTop = 400;
constexpr int ButtonWidth = 210;
constexpr int ButtonHeight = 52;
// Counts from 1 because the numbers also serve as hover states, where 0 means that no button is
// pointed at.
enum RadarButton { Attack = 1, Communicate, Back };

constexpr int TimerIntervalMs = 4000;
// At 4000 ms a tick, the count is reached after 120 seconds of running time.
constexpr int32_t TimerTicks = 30;

// OpenShipSensors selects a contact before it shows the window, so the button handlers have a slot
// to pass on; after FormClose this gives 0.
int32_t SelectedContact() { return Form14->Label1->Tag; }

} // namespace

TForm14::TForm14() : Form("Form14", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Vizizide 5");
    UseSkyGround(*this);
    AddScreenText(*this, "LabelTitle", {0, 12, ScreenWidth, 28}, "System scan", TitlePoints, FontBold, TitleColor,
                  TextAlign::Centre);
    BuildScope();

    Label23 = AddScreenText(*this, "Label23", {InfoLeft, 56, InfoWidth, 18}, "Scanned object:", HeadingPoints,
                            FontBold, TextColor);
    Label1 = AddScreenText(*this, "Label1", {InfoLeft, 76, InfoWidth, 20}, "", HeadingPoints, FontBold, TitleColor);
    Image1 = AddImage("Image1", {InfoLeft, 100, InfoWidth, 120});
    Image1->SetStretch(true);
    Image1->SetProportional(true);
    Image1->SetCenter(true);
    Label3 = AddScreenText(*this, "Label3", {InfoLeft, 228, InfoWidth, 114}, "", TextPoints, FontNormal, TextColor);
    Label4 = AddScreenText(*this, "Label4", {InfoLeft, 346, 80, 16}, "Speciality: ", TextPoints, FontBold, TextColor);
    Label5 = AddScreenText(*this, "Label5", {InfoLeft + 80, 346, InfoWidth - 80, 44}, "-", TextPoints, FontNormal,
                           TextColor);

    struct ButtonPlace {
        RadarButton number;
        const char* picture;
        const char* caption;
        const char* captionText;
        int left;
        const char* stem;
        void (TForm14::*press)();
    };
    constexpr ButtonPlace buttons[] = {
        {Attack, "Interface6", "Label6", "Attack", 20, "RadarScreen_06", &TForm14::SpeedButton3Click},
        {Communicate, "Interface7", "Label8", "Communicate", 245, "RadarScreen_07", &TForm14::SpeedButton1Click},
        {Back, "Interface8", "Label9", "Back", 470, "RadarScreen_08", &TForm14::SpeedButton2Click},
    };
    // Indexed by RadarButton, so slot 0 stays unused.
    PictureButton made[Back + 1];
    for (const ButtonPlace& b : buttons) {
        const std::string stem = b.stem;
        // The handler pointer is copied into the lambda because the table it comes from is gone
        // once the constructor returns.
        made[b.number] = AddPictureButton(*this, hover_, b.number,
                                          {b.picture, b.caption, {b.left, ButtonTop, ButtonWidth, ButtonHeight},
                                           b.captionText, HoverPictures::Pair(stem + ".jpg", stem + "_ON.jpg")},
                                          [this, press = b.press](Control&) { (this->*press)(); });
    }
    Interface6 = made[Attack].picture;
    Label6 = made[Attack].caption;
    Interface7 = made[Communicate].picture;
    Label8 = made[Communicate].caption;
    Interface8 = made[Back].picture;
    Label9 = made[Back].caption;
    // Escape goes through the "Back" button, so it takes the same path as a click, tutorial step
    // included.
    AddEscapeControl(*Interface8);

    // The window of space is framed as the windows of glass are.
    AddWindowRim(*this)->SetPassesMouse(true);

    // Created stopped; OpenShipSensors starts it just before the window is shown.
    Timer1 = AddTimer("Timer1", TimerIntervalMs, false);
    Timer1->OnTimer = [this](Timer&) { Timer1Timer(); };
    Tutorial.Build(*this, {InfoLeft, 56, InfoWidth, 260}, {ScreenWidth - 160, ButtonTop - 66}, {},
                   {.minimize = "SpeedButton6", .cancel = "SpeedButton7", .show = "SpeedButton4"});
    Tutorial.PlaceBesideScreen();
    OnClose = [this] { FormClose(); };
}

// A dark scope with its range rings and cross on the sky; the blips lie at fixed places on it.
void TForm14::BuildScope()
{
    ScopePanel = AddPanel("ScopePanel", ScopeBounds, Colors::Black);
    ScopePanel->SetClear(true);
    Shape* disc = AddShape("Scope", {0, 0, ScopeSize, ScopeSize}, ScopePanel);
    disc->SetKind(ShapeKind::Circle);
    disc->SetBrush(ScopeColor);
    disc->SetPen(ScopeLines, 2);
    for (int ring = 1; ring <= ScopeRings; ++ring) {
        // Spaces the rings evenly between rim and centre: with a 300 pixel scope and 3 rings the
        // insets are 37, 75 and 112, giving circles 226, 150 and 76 pixels across.
        const int inset = ring * ScopeSize / (2 * (ScopeRings + 1));
        Shape* circle = AddShape("ScopeRing" + std::to_string(ring),
                                 {inset, inset, ScopeSize - 2 * inset, ScopeSize - 2 * inset}, ScopePanel);
        circle->SetKind(ShapeKind::Circle);
        circle->SetBrush(ScopeColor, true);
        circle->SetPen(ScopeLines);
    }
    for (const Rect& line : {Rect{ScopeSize / 2, 0, 1, ScopeSize}, Rect{0, ScopeSize / 2, ScopeSize, 1}}) {
        Shape* cross = AddShape(line.w == 1 ? "ScopeVertical" : "ScopeHorizontal", line, ScopePanel);
        cross->SetBrush(ScopeLines);
        cross->SetPen(ScopeLines, 0);
    }
    for (int n = 1; n <= Blips; ++n) {
        // The table holds offsets from the scope's centre. Slot 1, at {-62, -88}, has its centre
        // at 88, 62, so its blip starts at 81, 55 and its label at 40, 69, directly under the
        // blip.
        const int x = ScopeSize / 2 + BlipPlaces[n].x;
        const int y = ScopeSize / 2 + BlipPlaces[n].y;
        RadarBlip[n] = AddShape("RadarBlip" + std::to_string(n), {x - BlipSize / 2, y - BlipSize / 2, BlipSize, BlipSize},
                                ScopePanel);
        RadarBlip[n]->SetKind(ShapeKind::Circle);
        RadarBlip[n]->SetPen(Colors::Black);
        RadarBlip[n]->Hide();
        BlindCompatibility_Label[n] =
            AddScreenText(*this, "BlindCompatibility_Label" + std::to_string(n),
                          {x - BlindLabelWidth / 2, y + BlipSize / 2, BlindLabelWidth, 14}, "", ScreenLook::TextPoints,
                          FontBold, ScreenLook::CaptionColor, TextAlign::Centre, ScopePanel);
        BlindCompatibility_Label[n]->Hide();
        // The label answers the mouse just as the blip does, so either one selects the contact; n
        // is captured by value to keep each slot's own number.
        for (Control* control : {static_cast<Control*>(RadarBlip[n]), static_cast<Control*>(BlindCompatibility_Label[n])})
            control->OnMouseDown = [this, n](Control&, MouseButton, int, int) { RadarBlipMouseDown(n); };
    }
}

void TForm14::RadarBlipMouseDown(int contact)
{
    PlayButtonSound();
    ShowScannedShip(contact);
}

void TForm14::SpeedButton1Click()
{
    PlayButtonSound();
    HailContact(SelectedContact());
}

void TForm14::SpeedButton2Click()
{
    PlayButtonSound();
    AdvanceTutorial(24, EndTutorialStep24, BeginTutorialStep25);
    PlayCloseWindowSound();
    Close();
}

// The timer is stopped first so that it cannot tick while the attack is being handled. If the
// attack call returns false, the window stays open and the timer resumes with its tick count kept.
void TForm14::SpeedButton3Click()
{
    Timer1->SetEnabled(false);
    PlayButtonSound();
    if (AttackRadarContact(SelectedContact()))
        Close();
    else
        Timer1->SetEnabled(true);
}

// The sensors' sound hook sounds nothing; the timer gives up after a while.
void TForm14::Timer1Timer()
{
    // Stopped during the tick and started again at the end, so a full interval follows each sound.
    // The 30th tick returns early and leaves it stopped.
    Timer1->SetEnabled(false);
    Timer1->Tag += 1;
    if (Timer1->Tag >= TimerTicks) return;
    PlayRadarSound();
    Timer1->SetEnabled(true);
}

// AttackedRadarContact is cleared here too, even when the window closes after a successful attack,
// so code that needs its value must read it before Close().
void TForm14::FormClose()
{
    Timer1->SetEnabled(false);
    Label1->Tag = 0;
    AttackedRadarContact = 0;
}

// Changes visibility, colour and caption, not position. The selection is tested before hostility,
// so a selected enemy shows yellow rather than red.
void TravelScreenCalls::PlaceRadarBlips()
{
    TForm14& f = *Form14;
    for (int n = 1; n <= TForm14::Blips; ++n) {
        Shape& blip = *f.RadarBlip[n];
        Label& label = *f.BlindCompatibility_Label[n];
        const bool present = RadarContacts[n][Radar::Present] > 0;
        blip.SetVisible(present);
        label.SetVisible(present);
        if (!present) continue;
        if (n == f.Label1->Tag) {
            blip.SetBrush(SelectedBlip);
            label.SetCaption("Selected blip");
        } else if (IsEnemyContact(n)) {
            blip.SetBrush(EnemyBlip);
            label.SetCaption("Enemy blip");
        } else {
            blip.SetBrush(FriendlyBlip);
            label.SetCaption("Friendly blip");
        }
    }
    // Has to follow the loop, which makes the label of each present contact visible whatever the
    // mode.
    HideRadarBlindLabels();
}

void TravelScreenCalls::CloseSensorScreen()
{
    Form14->Hide();
    Form14->Close();
}

// This can hide labels but not bring them back; after the mode is switched on, PlaceRadarBlips has
// to run to show them.
void HideRadarBlindLabels()
{
    if (BlindMode == 1) return;
    for (int n = 1; n <= TForm14::Blips; ++n) Form14->BlindCompatibility_Label[n]->Hide();
}

void ShowScannedShip(int32_t contact)
{
    TForm14& f = *Form14;
    // A repeated selection is not scanned again; to force a fresh scan of the same slot, set the
    // tag to 0 first, as OpenShipSensors does.
    if (contact == f.Label1->Tag) return;
    // Stored before PlaceRadarBlips is called below, which reads the tag to decide which blip to
    // paint as selected.
    f.Label1->Tag = contact;
    const ContactScan scan = ScanContact(contact);
    f.Label1->SetCaption(scan.nameLine);
    f.Label3->SetCaption(scan.description);
    f.Label5->SetCaption(scan.speciality);
    f.Image1->SetPicture(scan.scene);
    TravelScreens().PlaceRadarBlips();
}

void OpenShipSensors()
{
    TForm14& f = *Form14;
    f.Label1->Tag = 0;
    bool any = false;
    // Each present contact is selected in turn and the last one stays: with slots 2 and 5 present,
    // both are scanned and the window opens on 5.
    for (int32_t contact = 1; contact <= LastRadarContact; ++contact) {
        if (RadarContacts[contact][Radar::Present] <= 0) continue;
        ShowScannedShip(contact);
        any = true;
    }
    if (!any) {
        ShellScreens().ShowInformation("Ship sensors", "You cannot detect any ships. You should wait some time.");
        return;
    }
    // Reached only when a contact was found, and done before ShowModal, which does not return
    // until the window closes.
    AdvanceTutorial(23, EndTutorialStep23, BeginTutorialStep24);
    PlayOpenWindowSound();
    // Without this reset the count from the previous visit would carry over and silence the timer
    // early.
    f.Timer1->Tag = 0;
    f.Timer1->SetEnabled(true);
    f.ShowModal();
    f.Timer1->SetEnabled(false);
}
