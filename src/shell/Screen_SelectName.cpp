/*
 * Lets the player enter a captain's name and step through portraits. The faction picks the
 * portrait table, and the portrait number in the player record indexes it. Previous and Next
 * change that number in place and then call PrepareNameScreen, which shows the picture and stores
 * the gender belonging to it. The name is written to PlayerName only by Continue, which also moves
 * the tutorial on and closes the form.
 */
#include "shell/Screen_SelectName.h"

#include "audio/SoundService.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_SavedNameField.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "story/Screen_TutorialSteps.h"

#include <span>
#include <string>

TForm5* Form5 = nullptr;

namespace {
constexpr int ScreenWidth = 373;
constexpr int ScreenHeight = 550;
constexpr int HeaderHeight = 60;
constexpr int TextLeft = 30;
constexpr int TextWidth = ScreenWidth - 2 * TextLeft;
// The portrait spans x 80 to 294, which leaves strips of 80 and 79 pixels beside it for the areas
// that clear the highlight.
constexpr Rect PortraitBounds{80, 146, 214, 201};
constexpr int SmallButtonTop = 356;
constexpr int SmallButtonWidth = 160;
constexpr int SmallButtonHeight = 46;
constexpr Rect ContinueBounds{74, 420, 225, 51};
constexpr int32_t Male = 1;
constexpr int32_t Female = 2;

enum NameButton { PreviousButton = 1, NextButton = 2, ContinueButton = 3 };

struct Portrait {
    const char* picture;  // at the age of 20
    int32_t gender;
};

// The portrait number in the player record is an index into this table, so moving a row changes
// the face and the gender that a number stands for. The same holds for the human table.
constexpr Portrait DedivezPortraits[] = {
    {"Dedivezhero1_20y.jpg", Male},
    {"Dedivezhero2_20y.jpg", Male},
};

constexpr Portrait HumanPortraits[] = {
    {"hero1_20y.jpg", Male},   {"hero2_20y.jpg", Female}, {"hero3_20y.jpg", Male}, {"hero4_20y.jpg", Male},
    {"hero5_20y.jpg", Female}, {"hero6_20y.jpg", Male},   {"hero7_20y.jpg", Female},
};

// The placeholder is a hint, not part of a name: the first key typed over it starts the name
// afresh, as Backspace or Delete clears it.
class NameField : public Edit {
public:
    using Edit::Edit;

    void TextInput(const std::string& text) override
    {
        // Clearing comes before the base class inserts the text; otherwise the typed letters would
        // be joined to the placeholder.
        if (Text() == NamePlaceholder) SetText("");
        Edit::TextInput(text);
    }

    void KeyDown(int& key, unsigned shift) override
    {
        // One key press removes the whole placeholder. The key is then zeroed and not passed on,
        // so the base class does not handle it a second time.
        if ((key == Keys::Back || key == Keys::Delete) && Text() == NamePlaceholder) {
            SetText("");
            key = 0;
            return;
        }
        Edit::KeyDown(key, shift);
    }
};

// The faction must already be in the player record. Every faction other than Dedivez uses the
// human set.
std::span<const Portrait> CaptainPortraits()
{
    if (Player[PlayerF::Faction] == Fac::Dedivez) return DedivezPortraits;
    return HumanPortraits;
}

// The last valid index: 1 for the two Dedivez portraits, 6 for the seven human ones.
int32_t LastPortrait()
{
    return int32_t(CaptainPortraits().size()) - 1;
}
} // namespace

TForm5::TForm5() : Form("Form5", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Your name and portrait");
    UseGlassGround(*this);

    Interface1 = AddScreenHeader(*this, "Select_Name_Interface1_Exp.jpg", HeaderHeight, "Label6", "Your captain");

    // Areas around the buttons that take their highlight away; the buttons lie above them.
    Control* areas[] = {
        AddImage("Image2", {0, SmallButtonTop - 8, ScreenWidth, ScreenHeight - SmallButtonTop + 8}),
        AddImage("Image3", {0, PortraitBounds.y, PortraitBounds.x, PortraitBounds.h}),
        AddImage("Image4", {PortraitBounds.x + PortraitBounds.w, PortraitBounds.y,
                            ScreenWidth - PortraitBounds.x - PortraitBounds.w, PortraitBounds.h}),
    };
    for (Control* area : areas) hover_.BindReset(*area);

    auto previous = [this](Control& sender) { Interface8Click(sender); };
    Label3 = AddScreenText(*this, "Label3", {TextLeft, 70, TextWidth, 20}, "Please enter your name:", HeadingPoints,
                           FontBold, TitleColor);
    Label3->OnClick = previous;
    // A NameField and not a plain edit, since the placeholder needs its special handling of keys.
    Edit1 = Add<NameField>("Edit1", {TextLeft, 92, TextWidth, 24});
    Edit1->SetText(NamePlaceholder);
    Edit1->SetFontSize(TextPoints + 1);
    UseGlassField(*Edit1);
    TakeOnlySavableNames(*Edit1);
    Edit1->OnClick = [](Control&) { PlayButtonSound(); };
    Label4 = AddScreenText(*this, "Label4", {TextLeft, 124, TextWidth, 20}, "Please choose your portrait:",
                           HeadingPoints, FontBold, TitleColor);
    Label4->OnClick = previous;
    Image1 = AddImage("Image1", PortraitBounds);
    Image1->SetStretch(true);
    // A face is fitted whole into its slot, never squashed.
    Image1->SetProportional(true);
    Image1->SetCenter(true);

    Interface8 = AddButton(PreviousButton, "Interface8", "Label5", {20, SmallButtonTop, SmallButtonWidth, SmallButtonHeight},
                           "Previous", "psp_08", &TForm5::Interface8Click);
    Interface9 = AddButton(NextButton, "Interface9", "Label1",
                           {ScreenWidth - 20 - SmallButtonWidth, SmallButtonTop, SmallButtonWidth, SmallButtonHeight},
                           "Next", "psp_09", &TForm5::Interface9Click);
    Interface11 = AddButton(ContinueButton, "Interface11", "Label2", ContinueBounds, "Continue", "psp_11",
                            &TForm5::SpeedButton5Click);
    AddEnterControl(*Interface11);
    // AddButton returns just the picture, so the captions are looked up by the names given above.
    // The casts hold because those names belong to the caption labels, and the lookup has to
    // follow the three calls.
    Label5 = static_cast<Label*>(FindControl("Label5"));
    Label1 = static_cast<Label*>(FindControl("Label1"));
    Label2 = static_cast<Label*>(FindControl("Label2"));

    Tutorial.Build(*this, {8, PortraitBounds.y - 6, ScreenWidth - 16, 196}, {ScreenWidth - 148, ScreenHeight - 64},
                   {"On this screen you can enter your name and choose a portrait, which will symbolize you in the "
                    "game. Click on \"Previous\" and \"Next\" until you have found the picture of your choice.",
                    "Enter your name, choose a portrait and afterwards click on \"Continue\"."});
    Tutorial.PlaceBesideScreen();
}

// Derives both picture files from the stem: "psp_08" gives "psp_08.jpg" and
// "psp_08_highlighted.jpg". The handler is kept as a member pointer and called on this form.
Image* TForm5::AddButton(int number, const char* picture, const char* label, const Rect& bounds, const char* caption,
                         const char* stem, void (TForm5::*click)(Control&))
{
    return AddPictureButton(
               *this, hover_, number,
               {picture, label, bounds, caption,
                HoverPictures::Pair(std::string(stem) + ".jpg", std::string(stem) + "_highlighted.jpg")},
               [this, click](Control& sender) { (this->*click)(sender); })
        .picture;
}

void PrepareNameScreen()
{
    // Set before the range check, so that the early return below does not leave the gender of an
    // earlier portrait behind.
    Player[PlayerF::Gender] = Male;
    int32_t portrait = Player[PlayerF::Portrait];
    std::span<const Portrait> portraits = CaptainPortraits();
    if (portrait < 0 || portrait >= int32_t(portraits.size())) return;
    Form5->Image1->SetPicture(portraits[size_t(portrait)].picture);
    Player[PlayerF::Gender] = portraits[size_t(portrait)].gender;
}

void TForm5::Interface8Click(Control&)
{
    PlayButtonSound();
    // A reference into the player record, so the new number is stored at once and
    // PrepareNameScreen reads it from there.
    int32_t& portrait = Player[PlayerF::Portrait];
    // Stepping back from 0 wraps to the last portrait, which is 6 for a human captain and 1 for a
    // Dedivez.
    portrait = portrait - 1 < 0 ? LastPortrait() : portrait - 1;
    PrepareNameScreen();
}

void TForm5::Interface9Click(Control&)
{
    PlayButtonSound();
    int32_t& portrait = Player[PlayerF::Portrait];
    // Stepping past the last portrait wraps to 0, so a human captain goes from 6 to 0. A number
    // already above the last one comes back to 0 too.
    portrait = portrait + 1 > LastPortrait() ? 0 : portrait + 1;
    PrepareNameScreen();
}

void TForm5::SpeedButton5Click(Control&)
{
    PlayButtonSound();
    // Only while the tutorial is active: the step for this screen is ended before the following
    // one begins.
    if (TutorialActive == 1) {
        EndTutorialStep2();
        BeginTutorialStep3();
    }
    // The form is used again for the next new captain and should not open with Continue still lit.
    hover_.Reset();
    PlayerName = Edit1->Text() == NamePlaceholder ? "Incognito" : Edit1->Text();
    // Replaces any profession left from before, so the choice starts afresh from number 1.
    Player[PlayerF::Profession] = 1;
    Close();
}
