/*
 * Fills the list of background stories, shows the texts of the selected one and writes the choice
 * into the player record. StoryListEntries links the parts: FillStoryList records which story each
 * row stands for, and SelectedStory turns the selected row back into that number for the details
 * and for "Continue". FillStoryList works on Form47, so the form must exist first, and it must run
 * before the screen is used, because the constructor leaves the list empty. "Continue" can also
 * change the faction and portrait chosen earlier, and closes the screen only when a story was
 * accepted.
 */
#include "shell/Screen_SelectStory.h"

#include "audio/SoundService.h"
#include "files/Folders.h"
#include "files/RegularFile.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_SelectProfession.h"
#include "state/DataFiles.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"

int32_t StoryListEntries[StoryListRows];
TForm47* Form47 = nullptr;

namespace {
constexpr int ScreenWidth = 390;
constexpr int ScreenHeight = 567;
constexpr int HeaderHeight = 92;
constexpr int ListLeft = 25;
constexpr int InnerWidth = 340;
constexpr int CaptionWidth = 150;
// The four requirement rows stand at 214, 234, 254 and 274. The memo follows at 214 + 4 * 20 + 12
// = 306 and ends at 408, above the button at 446.
constexpr int InfoTop = 214;
constexpr int InfoPitch = 20;
constexpr Rect ButtonBounds{82, 446, 225, 51};
constexpr int ContinueButton = 1;
// Bounds StoryTexts, the search in FillStoryList and the range check in ShowStoryInfo. A further
// story needs its entry in StoryTexts as well. With row 0 the list takes at most LastStory + 1
// rows, which must not exceed StoryListRows.
constexpr int32_t LastStory = 5;
constexpr const char* ButtonNormal = "SelectStoryScreen_buttton_normal.jpg";
constexpr const char* ButtonOver = "SelectStoryScreen_buttton_over.jpg";

struct StoryInfo {
    const char* faction;
    const char* description;
};

// By story number.
constexpr StoryInfo StoryTexts[LastStory + 1] = {
    {"-", "This is the classic sandbox game mode. There is no background story."},
    {"Federation",
     "This story starts with the retirement of your trader father through ill health. There´s no money in being an "
     "honest trader these days. Drosking contraband is a risky business, but the rewards are great - especially for "
     "those lucky or connected enough to join the exclusive Rezudari Guild."},
    {"Federation",
     "This story recalls the pirate raiders that killed your parents and kidnapped your sister when you were a child. "
     "As a graduate of the space academy with a ship of your own, the time has finally come to seek revenge."},
    {"Federation",
     "In this story your father dedicated his life to finding the hidden treasure of Solomon McTavish, a legendary "
     "pirate, and died without success. Perhaps you can do better - but you are not the only one seeking his vast "
     "fortune."},
    {"Dedivez", "..."},
    {"-",
     "This story begins on your last day at the academy: you know how to fight, but not yet why. A first pirate, an old "
     "master and the challenge of a famous duellist lead you to an order of warrior-captains. Whether you find your "
     "answer there is up to you."},
};

// Stories that begin in the Federation and cannot be played from another faction.
bool NeedsFederation(int32_t story)
{
    return story == 1 || story == 2;
}

bool StoryFileOpens(int32_t story)
{
    // The path is looked up first and dereferenced only if one was found; a file that exists but
    // cannot be opened also counts as absent.
    auto file = FindProgramFile(BackgroundStoryFileName(story));
    return file && RegularFile(*file).IsOpen();
}
} // namespace

TForm47::TForm47() : Form("Form47", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Choose a background story");
    UseGlassGround(*this);

    Interface1 = AddScreenHeader(*this, "SelectStoryScreen_top_ostrand.jpg", HeaderHeight, "Label10", "Background story");
    Interface2 = AddImage("Interface2", {0, HeaderHeight, ScreenWidth, ScreenHeight - HeaderHeight},
                          "SelectStoryScreen_background.jpg", UnnamedPlaceholder);
    // Moving from the button onto the background is what takes the highlight away, so the
    // background picture has to be bound to the same hover object as the button.
    hover_.BindReset(*Interface2);
    Label1 = AddScreenText(*this, "Label1", {ListLeft, HeaderHeight + 10, InnerWidth, 20}, "Choose a background story:",
                           HeadingPoints, FontBold, TitleColor);
    ListBox1 = AddListBox("ListBox1", {ListLeft, HeaderHeight + 34, InnerWidth, 74});
    ListBox1->SetFontSize(TextPoints);
    UseGlassField(*ListBox1);
    ListBox1->OnMouseDown = [this](Control& c, MouseButton b, int x, int y) { ListBox1MouseDown(c, b, x, y); };
    // The keys move the selection too; the details follow it whatever moved it.
    ListBox1->OnClick = [this](Control&) { ShowStoryInfo(SelectedStory()); };

    Label* values[4];
    const char* captions[] = {"Required faction:", "Required profession:", "Required gender:", "Preset portrait:"};
    // Each pass makes a caption with an even number and its value with the next odd one: i = 0
    // gives Label2 and Label3, i = 3 gives Label8 and Label9. The values start as "-" until
    // ShowStoryInfo fills them.
    for (int i = 0; i < 4; ++i) {
        int top = InfoTop + i * InfoPitch;
        AddScreenText(*this, "Label" + std::to_string(2 + 2 * i), {ListLeft, top, CaptionWidth, 18}, captions[i],
                      TextPoints + 1, FontBold, TitleColor);
        values[i] = AddScreenText(*this, "Label" + std::to_string(3 + 2 * i),
                                  {ListLeft + CaptionWidth, top, InnerWidth - CaptionWidth, 18}, "-", TextPoints + 1,
                                  FontNormal, TextColor);
    }
    Label3 = values[0];
    Label5 = values[1];
    Label7 = values[2];
    Label9 = values[3];
    Memo1 = AddMemo("Memo1", {ListLeft, InfoTop + 4 * InfoPitch + 12, InnerWidth, 102});
    Memo1->SetFontSize(TextPoints);
    UseGlassField(*Memo1);

    // The caption gets its own rectangle inside the picture: 82 + 60 = 142, 446 + 14 = 460, 225 -
    // 120 = 105 wide and 51 - 28 = 23 high. The button acts when the mouse goes down, not on
    // release.
    const PictureButton continueButton = AddPictureButton(
        *this, hover_, ContinueButton,
        {"Button", "Label12", ButtonBounds, "Continue", HoverPictures::Pair(ButtonNormal, ButtonOver),
         {ButtonBounds.x + 60, ButtonBounds.y + 14, ButtonBounds.w - 120, ButtonBounds.h - 28}},
        [this](Control& sender) { ButtonMouseDown(sender); }, HoverPictures::PressOn::MouseDown);
    Button = continueButton.picture;
    Label12 = continueButton.caption;
}

void TForm47::ShowStoryInfo(int32_t story)
{
    // The number indexes StoryTexts directly, so one outside 0..5 leaves the texts shown before.
    if (story < 0 || story > LastStory) return;
    Label3->SetCaption(StoryTexts[story].faction);
    // Only the faction differs between stories; the other three requirements are reset to "-" for
    // each of them.
    for (Label* value : {Label5, Label7, Label9}) value->SetCaption("-");
    Memo1->SetText(StoryTexts[story].description);
    // A long description may have been scrolled down, and the next one should begin at its first
    // line.
    Memo1->SetTopLine(0);
}

int32_t TForm47::SelectedStory() const
{
    // ItemIndex is checked at both ends before it indexes the array; whatever falls outside reads
    // entry 0, which FillStoryList keeps at 0, no story.
    int row = ListBox1->ItemIndex();
    return row >= 0 && row < StoryListRows ? StoryListEntries[row] : StoryListEntries[0];
}

void TForm47::ResetButton()
{
    // Picture and highlight number are reset together. If only one changed, the hover logic would
    // take the button for lit while it looks normal, or the reverse.
    Button->SetPicture(ButtonNormal);
    buttonHighlighted_ = 0;
}

void FillStoryList()
{
    TForm47& f = *Form47;
    // Entries left from an earlier filling are wiped, so rows past the end of a now shorter list
    // do not keep old story numbers.
    for (int32_t& entry : StoryListEntries) entry = 0;
    f.ListBox1->Clear();
    f.ListBox1->AddItem("None (Classic sandbox mode)");
    for (int32_t story = 1; story <= LastStory; ++story) {
        if (!StoryFileOpens(story)) continue;
        // Count is read before the item is added, so it is the index of the row about to be made;
        // swapping the two lines would shift every entry by one. If only stories 2 and 5 have
        // files, row 1 gets 2 and row 2 gets 5.
        StoryListEntries[f.ListBox1->Count()] = story;
        f.ListBox1->AddItem(BackgroundStoryTitle(story));
    }
    f.ListBox1->SetItemIndex(0);
    // Row 0 is story 0, so its details are shown directly and do not depend on whether
    // SetItemIndex raises OnClick.
    f.ShowStoryInfo(0);
    f.ResetButton();
}

void TForm47::ListBox1MouseDown(Control&, MouseButton, int, int)
{
    PlayButtonSound();
    ShowStoryInfo(SelectedStory());
}

void TForm47::ButtonMouseDown(Control&)
{
    PlayButtonSound();
    // A reference into the player record: each assignment to it below changes the record at once.
    int32_t& chosen = Player[PlayerF::BackgroundStory];
    chosen = SelectedStory();
    if (NeedsFederation(chosen) && Player[PlayerF::Faction] != Fac::Federation) {
        if (ShellScreens().AskYesNo("Change faction?",
                                    "This story requires that you start in the Federation. Do you want to "
                                    "overwrite your previous selections and continue?")) {
            Player[PlayerF::Faction] = Fac::Federation;
            // The portrait was picked for the previous faction, so it is cleared along with the
            // change.
            Player[PlayerF::Portrait] = 0;
            ShowProfessionInfo();  // the start data of the chosen profession, for the new faction
        } else {
            // A refusal is marked with -1, which fails the test below and keeps the screen open.
            // The next press of "Continue" overwrites it with the story then selected.
            chosen = -1;
        }
    }
    if (chosen >= 0) Close();
}
