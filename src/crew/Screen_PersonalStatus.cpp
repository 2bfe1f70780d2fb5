/*
 * Builds the captain's status window once, with its value texts blank, and fills it from the game
 * state each time it is opened. ShowPersonalStatus refreshes, plays the opening sound and shows
 * the form modally; the refresh also composes the uniform. These functions reach the form through
 * the global Form26, which must point at a built form first. The two working buttons lead to the
 * skill view and back out, and either press can move the tutorial on.
 */
#include "crew/Screen_PersonalStatus.h"

#include "audio/SoundService.h"
#include "crew/CrewScreenService.h"
#include "crew/PersonalStatus.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/GameData_Character.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "story/Screen_TutorialSteps.h"

#include <string>

TForm26* Form26 = nullptr;

namespace {
constexpr int ScreenWidth = 700;
constexpr int ScreenHeight = 470;
constexpr Rect UniformPanel{20, 50, 300, 300};
constexpr Point UniformAt{-3, -3};
constexpr int InfoLeft = 340;
constexpr int HeadingLeft = 460;
constexpr int ValueLeft = 560;
// Keeps 16 pixels free at the right edge: 700 - 560 - 16 leaves 124 for a value.
constexpr int ValueWidth = ScreenWidth - ValueLeft - 16;
constexpr int RowTop = 100;
constexpr int RowPitch = 18;
constexpr int ButtonTop = 404;
constexpr int ButtonWidth = 210;
constexpr int ButtonHeight = 52;
constexpr int SkillsButton = 1;
constexpr int BackButton = 2;
} // namespace

TForm26::TForm26() : Form("Form26", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Personal status");
    UseGlassGround(*this);
    hover_.BindReset(*AddImage("Image3", {0, 0, ScreenWidth, ScreenHeight}));
    AddScreenText(*this, "Label8", {0, 12, ScreenWidth, 28}, "Personal status", TitlePoints, FontBold, TitleColor,
                  TextAlign::Centre);

    Panel1 = AddPanel("Panel1", UniformPanel, Colors::Black);
    Uniform.Build(*this, *Panel1, UniformAt);

    Image2 = AddImage("Image2", {InfoLeft, 50, 106, 130});
    Image2->SetStretch(true);
    // A face is fitted whole into its slot, never squashed.
    Image2->SetProportional(true);
    Image2->SetCenter(true);
    Label1 = AddScreenText(*this, "Label1", {HeadingLeft, 50, ScreenWidth - HeadingLeft - 16, 44}, "", HeadingPoints,
                           FontBold, TitleColor);
    Label1->SetWordWrap(true);
    const char* headings[] = {"Faction:", "Credits:", "Lives:", "Age:", "Criminal flag:"};
    // Addresses of the members, so that one loop can create each value beside its heading and
    // store it. Row 0 makes Label9 and Label2 at y 100, row 4 makes Label13 and Label6 at y 172;
    // the order must match the headings.
    std::array<Label**, 5> values = {&Label2, &Label3, &Label4, &Label5, &Label6};
    for (size_t row = 0; row < values.size(); ++row) {
        const int top = RowTop + int(row) * RowPitch;
        AddScreenText(*this, "Label" + std::to_string(9 + row), {HeadingLeft, top, ValueLeft - HeadingLeft, 16},
                      headings[row], TextPoints, FontBold, TextColor);
        *values[row] = AddScreenText(*this, "Label" + std::to_string(2 + row), {ValueLeft, top, ValueWidth, 16}, "",
                                     TextPoints, FontNormal, TextColor);
    }
    // The criminal flags may need a second line, so this value grows from 16 pixels to 36 and
    // wraps.
    Label6->SetHeight(2 * RowPitch);
    Label6->SetWordWrap(true);
    // Ends at 196 + 196 = 392, which is 12 pixels above the buttons at 404.
    Label7 = AddScreenText(*this, "Label7", {InfoLeft, 196, ScreenWidth - InfoLeft - 16, 196}, "", TextPoints,
                           FontNormal, TextColor);
    Label7->SetWordWrap(true);

    const PictureButton skills = AddPictureButton(
        *this, hover_, SkillsButton,
        {"Interface10", "Label15", {20, ButtonTop, ButtonWidth, ButtonHeight}, "View personal skills",
         HoverPictures::Pair("PersonalStatusScreen_10.jpg", "PersonalStatusScreen_10_H.jpg")},
        [this](Control&) { Interface10MouseDown(); }, HoverPictures::PressOn::MouseDown);
    Interface10 = skills.picture;
    Label15 = skills.caption;
    // Disabled, but it keeps the row even: the buttons start at 20, 245 and 470, each 210 wide
    // with 15 between them.
    Interface11 = AddImage("Interface11", {245, ButtonTop, ButtonWidth, ButtonHeight}, "PersonalStatusScreen_11.jpg",
                           UnnamedPlaceholder);
    Label16 = AddButtonCaption(*this, "Label16", Interface11->Bounds(), "(Empty)");
    Interface11->SetEnabled(false);
    Label16->SetEnabled(false);
    hover_.BindReset(*Interface11);
    const PictureButton back = AddPictureButton(
        *this, hover_, BackButton,
        {"Interface12", "Label17", {470, ButtonTop, ButtonWidth, ButtonHeight}, "Back",
         HoverPictures::Pair("PersonalStatusScreen_12.jpg", "PersonalStatusScreen_12_H.jpg")},
        [this](Control&) { SpeedButton1Click(); });
    Interface12 = back.picture;
    Label17 = back.caption;
    AddEscapeControl(*Interface12);

    // The first rectangle ends at y 120 + 270 = 390, so it stays clear of the button row at 404.
    Tutorial.Build(*this, {ScreenWidth - 250, 120, 232, 270}, {ScreenWidth - 158, ScreenHeight - 130}, {},
                   {.minimize = "SpeedButton6", .cancel = "SpeedButton7", .show = "SpeedButton4"});
}

void TForm26::Interface10MouseDown()
{
    PlayButtonSound();
    // The tutorial is told before the skill view opens, and the view is reached through the crew
    // screen service rather than a form named here.
    AdvanceTutorial(35, EndTutorialStep35, SkipTutorialToStep37);
    CrewScreens().ViewSkills();
}

// Closes the form before step 38 begins, as that step belongs to the screen underneath. Leaving at
// step 33, say, goes straight to the end of 37; at step 30 or earlier the tutorial stays where it
// is.
void TForm26::SpeedButton1Click()
{
    PlayCloseWindowSound();
    Close();
    // Any step after the options lesson ends here: the goodbye shows on the travel screen.
    if (TutorialActive == 1 && TutorialStep > 30) {
        EndTutorialStep37();
        BeginTutorialStep38();
    }
}

void ComposeUniform() { Form26->Uniform.Compose(); }

void RefreshPersonalStatus()
{
    TForm26& f = *Form26;
    f.Label7->SetCaption(BuildCareerSummary());
    ComposeUniform();
    const int32_t faction = Player[PlayerF::Faction];
    f.Label1->SetCaption(GetRankName(faction, Player[PlayerF::Rank]) + " " + PlayerName);
    // The range check guards the index into FactionNames: faction 0, a negative one or one from
    // FactionSlots up reads "Independent" instead.
    f.Label2->SetCaption(faction < 1 || faction >= FactionSlots ? "Independent"
                                                                 : FactionNames[faction][Fac::TextLongName]);
    f.Label3->SetCaption(FormatMoney(Player[PlayerF::Credits]));
    f.Image2->SetPicture(GetHeroPortraitFile());
    f.Label4->SetCaption(std::to_string(Player[PlayerF::Lives]) + " \"lives\" left");
    f.Label5->SetCaption(std::to_string(GetPlayerAge()) + " years");
    f.Label6->SetCaption(CriminalFlagsLine());
}

// The refresh comes first so that the window never opens with blank texts or those of an earlier
// visit.
void ShowPersonalStatus()
{
    RefreshPersonalStatus();
    PlayOpenWindowSound();
    Form26->ShowModal();
}
