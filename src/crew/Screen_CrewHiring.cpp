/*
 * Lets the player hire and dismiss crew, one column for each kind, with the hiring rules deciding
 * what is allowed. A press on "+" hires one member at once and starts Timer1, which goes on hiring
 * at a growing pace until the button is released or a hire is refused. Each success ends in
 * RefreshCrewHiring, which repaints all figures from the player and ship records. StopHiring is
 * the flag by which Hire tells the press and the timer that a refusal has ended the run. Form21
 * must be created before the free functions are called.
 */
#include "crew/Screen_CrewHiring.h"

#include "audio/SoundService.h"
#include "crew/CrewHiring.h"
#include "crew/CrewMix.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <string>

TForm21* Form21 = nullptr;

namespace {
using namespace ScreenLook;

constexpr int ScreenWidth = 579;
constexpr int ScreenHeight = 334;
// Indexed by crew kind, which counts from 1; entry 0 is unused here and in Kinds.
constexpr int ColumnLefts[CrewKind::Count + 1] = {0, 39, 140, 242, 343, 444};
constexpr int ColumnWidth = 95;
constexpr int PictureTop = 100;
constexpr int PictureHeight = 88;
constexpr int CountTop = 190;
constexpr int ButtonsTop = 228;
constexpr int ButtonHeight = 28;
constexpr int LineHeight = 16;
// The "+" and "-" buttons take hover numbers 1 to 10, two for each kind, so Back gets the next
// free one.
constexpr int BackHover = 11;

// The first repeat waits half a second, so that a short press hires a single member.
constexpr int RepeatAtRestMs = 500;
constexpr int RepeatStepMs = 100;
constexpr int RepeatFastestMs = 100;

constexpr int32_t DedivezFaction = 4;
constexpr int32_t OwnFaction = 5;
constexpr int32_t LastHumanFaction = 3;

// The fixed texts and pictures of one crew kind. The names plusName and minusName belong to the
// caption labels on the buttons, and AddKindColumn uses plusName to find its label again.
struct CrewKindLook {
    const char* blindCaption;
    const char* humanPicture;
    const char* dedivezPicture;
    int plusPicture;             // "CrewHiringScreen_<n>.jpg"; the "-" is the next number
    const char* plusName;
    const char* minusName;
    const char* infoTopic;
    const char* infoText;
};
// The row number is the crew kind. The picture numbers rise by two because each kind uses a pair:
// crewmen have 22 for "+" and 23 for "-".
const CrewKindLook Kinds[CrewKind::Count + 1] = {
    {},
    {"Crewmen", "Crew_Crewman.jpg", "Dedivez_Crewman.jpg", 22, "Label9", "Label10", "Crewmen",
     "Crewmen are the cheapest and most versatile members of your crew, but they are trained in navigation not in "
     "combat."},
    {"Officers", "Crew_Officer.jpg", "Dedivez_Captain.jpg", 24, "Label13", "Label14", "Officers",
     "Officers are highly skilled and experienced soldiers that can navigate a ship and can increase the fighting "
     "force of your crew by 5% (max. 50%)."},
    {"Pirates", "Crew_Rogue.jpg", "Dedivez_Normal.jpg", 26, "Label20", "Label21", "Pirates",
     "If you are committing crimes all other kinds of crew members might rally and leave your ship. Pirates will be "
     "used to this kind of foul deeds."},
    {"Marines", "Crew_Marine.jpg", "Dedivez_Marine.jpg", 28, "Label24", "Label25", "Space marines",
     "Space marines are the toughest fighting force you can muster. They are trained and equipped for combat."},
    {"Battle droids", "Crew_Droid.jpg", "Crew_Droid.jpg", 30, "Label28", "Label29", "Battle droids",
     "Heavily armed and even better armored these monsters are almost unstoppable. Capture some during crew combat!"},
};

std::string Numbered(const char* stem, int n, const char* ending = "")
{
    return stem + std::to_string(n) + ending;
}

// The crew pictures follow the faction of the selected location: the Dedivez have their own.
void ShowCrewPictures(TForm21& f)
{
    // With no valid location selected the portraits stay as they are, since the lookup below would
    // leave the table.
    if (SelectedSystem < 1 || SelectedSystem >= SystemSlots || SelectedLocation < 1 ||
        SelectedLocation >= LocationSlots)
        return;
    const int32_t owner = Locations[SelectedSystem][SelectedLocation][Loc::Owner];
    // Owner 4 shows the Dedivez and owners 1 to 3 show humans. Owner 5 has no look of its own and
    // follows the side stored in OwnSide, so 5 with side 4 also shows the Dedivez. Any other owner
    // leaves the portraits unchanged.
    bool dedivez = owner == DedivezFaction;
    if (owner == OwnFaction) dedivez = Factions[OwnFaction][Fac::OwnSide] == DedivezFaction;
    else if (owner < 1 || owner > DedivezFaction) return;
    else if (owner <= LastHumanFaction) dedivez = false;
    for (int32_t kind = 1; kind <= CrewKind::Count; ++kind)
        f.CrewPicture[kind]->SetPicture(dedivez ? Kinds[kind].dedivezPicture : Kinds[kind].humanPicture);
}

int32_t MaxCrew() { return GetMaxCrew(PlayerShip[Ship::ShipClass], PlayerShip[Ship::CargoUpgrade]); }

void Tell(const CrewHiringRefusal& refusal) { ShellScreens().ShowInformation(refusal.topic, refusal.text); }

} // namespace

// Lays out the header rows, the columns and the Back button. The figures start empty and are
// filled by RefreshCrewHiring, so the form has to be refreshed before it is shown.
TForm21::TForm21() : Form("Form21", ScreenWidth, ScreenHeight)
{
    SetCaption("Crew hiring");
    // On the glass of the windows it opens over, its header band under the credits and the crew.
    UseGlassGround(*this);
    hover_.BindReset(*AddImage("Interface1", {0, 0, ScreenWidth, ScreenHeight}));

    const auto addRow = [this](const char* headingName, const char* heading, const char* valueName, int top) {
        AddScreenText(*this, headingName, {16, top, 120, LineHeight}, heading, TextPoints, FontBold, TitleColor);
        return AddScreenText(*this, valueName, {136, top, 260, LineHeight}, "", TextPoints, FontNormal, TextColor);
    };
    Label2 = addRow("Label1", "Credits:", "Label2", 12);
    Label4 = AddScreenText(*this, "Label4", {16, 32, 380, LineHeight}, "", TextPoints, FontBold, TextColor);
    Label6 = addRow("Label5", "Minimum crew:", "Label6", 52);
    Label8 = addRow("Label7", "Maximum crew:", "Label8", 68);
    Label30 = addRow("Label3", "Current crew:", "Label30", 84);
    Interface5 = AddImage("Interface5", {ScreenWidth - 170, 8, 150, 86});
    Interface5->SetStretch(true);

    for (int32_t kind = 1; kind <= CrewKind::Count; ++kind) AddKindColumn(kind);

    const PictureButton back = AddPictureButton(
        *this, hover_, BackHover,
        {"Interface34", "Label34", {(ScreenWidth - 140) / 2, 284, 140, 36}, "Back",
         HoverPictures::Pair("CrewHiringScreen_34.jpg", "CrewHiringScreenHighlight_34.jpg")},
        [this](Control&) { SpeedButton4Click(); });
    Interface34 = back.picture;
    AddEscapeControl(*Interface34);

    Timer1 = AddTimer("Timer1", RepeatAtRestMs, false);
    Timer1->OnTimer = [this](Timer& t) { Timer1Timer(t); };
    // Without this, closing the screen during a held press would leave the timer hiring behind it.
    OnClose = [this] { Timer1->SetEnabled(false); };
}

// Builds the portrait, name plate, count, price and two buttons of one kind, and stores them under
// the kind's index. The kind must be 1 to Count.
void TForm21::AddKindColumn(int32_t kind)
{
    const CrewKindLook& facts = Kinds[kind];
    const int left = ColumnLefts[kind];
    const int pictureNumber = 7 + 2 * (kind - 1);  // Interface7, 9, 11, 13, 15
    CrewPicture[kind] = AddImage(Numbered("Interface", pictureNumber), {left, PictureTop, ColumnWidth, PictureHeight},
                                 facts.humanPicture);
    CrewPicture[kind]->SetStretch(true);
    CrewPicture[kind]->OnMouseDown = [kind](Control&, MouseButton, int, int) {
        PlayButtonSound();
        ShowCrewKindInfo(kind);
    };
    // A name plate across the portrait's foot, over the clothes, so that it never hides a face.
    Label* name = AddScreenText(*this, Numbered("BlindCompatibility_Label", kind + 1),
                                {left, PictureTop + PictureHeight - LineHeight, ColumnWidth, LineHeight},
                                facts.blindCaption, TextPoints, FontBold, CaptionColor, TextAlign::Centre);
    name->SetTransparent(false);
    name->SetColor(GlassColor);
    name->SetLayout(VerticalAlign::Centre);
    name->Hide();
    // The control's name is one ahead of its slot: kind 1 is called BlindCompatibility_Label2 but
    // kept at index 1.
    BlindCompatibility_Label[kind] = name;
    CrewCount[kind] = AddScreenText(*this, Numbered("CrewCount", kind), {left, CountTop, ColumnWidth, LineHeight}, "",
                                    HeadingPoints, FontBold, TitleColor, TextAlign::Centre);
    CrewPrice[kind] = AddScreenText(*this, Numbered("CrewPrice", kind),
                                    {left, CountTop + LineHeight + 2, ColumnWidth, LineHeight}, "", TextPoints,
                                    FontNormal, TextColor, TextAlign::Centre);

    // 95 / 2 gives 47, so each button is 46 wide and the "-" starts 48 pixels from the left edge,
    // which leaves a gap of two.
    const int half = ColumnWidth / 2;
    // Kind 3, for example, lights as 5 for "+" and 6 for "-".
    const int hoverPlus = 2 * kind - 1;
    const auto pictures = [](int number) {
        return HoverPictures::Pair(Numbered("CrewHiringScreen_", number, ".jpg"),
                                   Numbered("CrewHiringScreenHighlight_", number, ".jpg"));
    };
    // A kind that is sold acts on the press, so that holding the button can repeat the hire. The
    // others act on the click, as their button only shows a refusal. This is settled once, when
    // the form is built.
    const bool sold = CrewKindSold(kind);
    PlusButton[kind] =
        AddPictureButton(*this, hover_, hoverPlus,
                         {Numbered("Interface", facts.plusPicture), facts.plusName,
                          {left, ButtonsTop, half - 1, ButtonHeight}, "+", pictures(facts.plusPicture)},
                         [this, kind](Control&) { PlusMouseDown(kind); },
                         sold ? HoverPictures::PressOn::MouseDown : HoverPictures::PressOn::Click)
            .picture;
    MinusButton[kind] =
        AddPictureButton(*this, hover_, hoverPlus + 1,
                         {Numbered("Interface", facts.plusPicture + 1), facts.minusName,
                          {left + half + 1, ButtonsTop, half - 1, ButtonHeight}, "-", pictures(facts.plusPicture + 1)},
                         [this, kind](Control&) { MinusClick(kind); })
            .picture;
    if (!sold) return;
    // The caption lies on the picture and can receive the release in its place, so both must stop
    // the timer.
    for (Control* control : {static_cast<Control*>(PlusButton[kind]), FindControl(facts.plusName)})
        control->OnMouseUp = [this](Control&, MouseButton, int, int) { PlusMouseUp(); };
}

// Hires one member at once and starts the repeat only if that went through. A kind that cannot be
// bought here is refused before the timer is touched.
void TForm21::PlusMouseDown(int32_t kind)
{
    PlayButtonSound();
    const std::optional<CrewHiringRefusal> notHere = CrewNotSoldHere(kind);
    // Reads the refusal without a test, so CrewNotSoldHere must return one for every kind that
    // CrewKindSold denies.
    if (!CrewKindSold(kind)) return Tell(*notHere);
    // Clears the stop left by an earlier refusal; otherwise Timer1Timer would ignore its ticks.
    // Hire may set it again below.
    StopHiring = false;
    if (notHere) return Tell(*notHere);
    // A refusal box can swallow the release of the last press: every press starts at the slow pace.
    Timer1->SetInterval(RepeatAtRestMs);
    Hire(kind);
    if (StopHiring) return;
    // The tag tells Timer1Timer which kind to hire, so it is set before the timer starts.
    Timer1->Tag = kind;
    Timer1->SetEnabled(true);
}

void TForm21::PlusMouseUp()
{
    Timer1->SetEnabled(false);
    Timer1->SetInterval(RepeatAtRestMs);
}

// Hires one more of the kind in Tag and shortens the wait for the next tick. From 500 ms the waits
// go to 400, 300, 200 and 100, where they stay. StopHiring is tested first, so that a tick
// arriving after a refusal hires nobody.
void TForm21::Timer1Timer(Timer& timer)
{
    if (StopHiring) return;
    PlayButtonSound();
    const int faster = timer.Interval() - RepeatStepMs;
    timer.SetInterval(faster < RepeatFastestMs ? RepeatFastestMs : faster);
    Hire(timer.Tag);
}

// Dismisses one member for each click, without a repeat. A refusal is shown in place of the
// repaint.
void TForm21::MinusClick(int32_t kind)
{
    PlayButtonSound();
    if (const std::optional<CrewHiringRefusal> refusal = DismissCrewMember(kind)) return Tell(*refusal);
    RefreshCrewHiring();
}

void TForm21::SpeedButton4Click()
{
    PlayButtonSound();
    Close();
}

// Repaints the whole screen from the records, including the minimum and maximum crew, which depend
// on the ship. It needs no knowledge of what changed, so any step that alters crew or credits can
// simply call it.
void RefreshCrewHiring()
{
    TForm21& f = *Form21;
    ShowCrewPictures(f);
    f.Label2->SetCaption("$ " + FormatMoney(Player[PlayerF::Credits]));
    const int32_t shipClass = PlayerShip[Ship::ShipClass];
    f.Label4->SetCaption(GetShipClassName(shipClass) + " class ship.");
    f.Interface5->SetPicture(GetShipTopWirePicture(shipClass));
    f.Label6->SetCaption(std::to_string(GetShipClassValue(shipClass, ShipAttr::MinCrew)));
    f.Label8->SetCaption(std::to_string(MaxCrew()));
    f.Label30->SetCaption(std::to_string(CrewTotal(PlayerShip)));
    for (int32_t kind = 1; kind <= CrewKind::Count; ++kind) {
        f.CrewCount[kind]->SetCaption(std::to_string(PlayerShip[CrewKindField(kind)]));
        // Battle droids or any other kind that CrewKindSold denies show "N/A" instead of a price.
        f.CrewPrice[kind]->SetCaption(CrewKindSold(kind) ? "$C " + std::to_string(CrewKindPrice(kind)) : "N/A");
    }
    UpdateCrewHiringBlindLabels();
}

// The single way to hire, shared by the press and the timer. On a refusal the timer is stopped and
// StopHiring set before the message opens, so that no further ticks hire or raise more messages
// while it is up.
void TForm21::Hire(int32_t kind)
{
    const std::optional<CrewHiringRefusal> refusal = HireCrewMember(kind);
    if (!refusal) return RefreshCrewHiring();
    Timer1->SetEnabled(false);
    StopHiring = true;
    Tell(*refusal);
}

// Shows the name plates only when BlindMode is 1. They are brought to the front each time because
// they lie on the portraits and would be covered otherwise.
void UpdateCrewHiringBlindLabels()
{
    for (int32_t kind = 1; kind <= CrewKind::Count; ++kind) {
        Label& label = *Form21->BlindCompatibility_Label[kind];
        label.SetVisible(BlindMode == 1);
        if (BlindMode == 1) label.BringToFront();
    }
}

// Also serves the portraits of the crew combat screen. A kind outside the table is ignored, which
// keeps the empty row 0 from opening a blank box.
void ShowCrewKindInfo(int32_t kind)
{
    if (kind < 1 || kind > CrewKind::Count) return;
    ShellScreens().ShowInformation(Kinds[kind].infoTopic, Kinds[kind].infoText);
}

// Refreshes first, so that the screen opens with current figures and not those of the last visit.
void ShowCrewHiring()
{
    RefreshCrewHiring();
    Form21->ShowModal();
}
