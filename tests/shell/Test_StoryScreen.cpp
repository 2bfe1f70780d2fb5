#include "shell/ShellTestSupport.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/PlatformTestSupport.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "shell/Screen_SelectStory.h"
#include "simulation/NewGameSetup.h"
#include "state/ProfessionStart.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"

#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
// Where the player presses to pick that row of the list.
Point RowPoint(int row)
{
    Rect list = Form47->ListBox1->ScreenRect();
    for (int y = 0; y < list.h; ++y)
        if (Form47->ListBox1->ItemAt(10, y) == row) return {list.x + 10, list.y + y + 2};
    ADD_FAILURE() << "row " << row << " is not in view";
    return {};
}

void ShowStoryScreen()
{
    FillStoryList();
    Form47->ShowModal();
}

const std::string SandboxText = "This is the classic sandbox game mode. There is no background story.";
} // namespace

TEST_F(ShellTest, WithEveryStoryFilePresentRowNShowsStoryN)
{
    FillStoryList();
    ASSERT_EQ(Form47->ListBox1->Count(), 6);
    EXPECT_EQ(Form47->ListBox1->Items()[0], "None (Classic sandbox mode)");
    for (int row = 0; row < 6; ++row) EXPECT_EQ(StoryListEntries[row], row);
    EXPECT_EQ(Form47->ListBox1->Items()[5], "The Warrior Within");
    EXPECT_EQ(Form47->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(Form47->Label3->Caption(), "-");
    EXPECT_EQ(Form47->Memo1->Text(), SandboxText);
}

// A story's description tells what the story is about, none borrowed from another; the Golden Claw
// keeps its secret behind "...".
TEST_F(ShellTest, EveryStoryDescribesItself)
{
    constexpr int GoldenClaw = 4;
    FillStoryList();
    std::set<std::string> seen;
    for (int row = 0; row < Form47->ListBox1->Count(); ++row) {
        Form47->ShowStoryInfo(row);
        const std::string text = Form47->Memo1->Text();
        EXPECT_TRUE(seen.insert(text).second) << "row " << row << " repeats another story's description";
        if (row == GoldenClaw) {
            EXPECT_EQ(text, "...");
            EXPECT_EQ(Form47->Label3->Caption(), "Dedivez");
        } else {
            EXPECT_GE(text.size(), SandboxText.size()) << "row " << row << ": " << text;
        }
    }
}

TEST_F(ShellTest, AMissingStoryFileOnlyRemovesItsRow)
{
    TempDataFolder data;
    for (const char* file : {"The Rezudari Guild.sbr", "solomons treasure.SBR", "The Golden Claw.sbr"})
        data.Write(file, {'1', '\n'});
    // A pipe under a story's name is no story: refused at once, not waited on.
    ASSERT_EQ(::mkfifo((data.Path() / "The Warrior Within.sbr").c_str(), 0600), 0);
    Player[PlayerF::Faction] = 4;
    FillStoryList();
    Form47->Show();  // placed on the desktop, so its rows can be aimed at
    Point row2 = RowPoint(2);
    script.ClickAt(row2.x, row2.y, MouseButton::Right)
        .Call([] {
            EXPECT_EQ(Form47->ListBox1->ItemIndex(), 0) << "a right press selects nothing";
            EXPECT_EQ(Form47->Memo1->Text(), SandboxText);
        })
        .ClickAt(row2.x, row2.y)
        .Call([] {
            EXPECT_EQ(Form47->ListBox1->SelectedItem(), "Solomons Treasure");
            EXPECT_EQ(Form47->Label3->Caption(), "Federation");
            EXPECT_EQ(Form47->Memo1->Text().rfind("In this story your father dedicated", 0), 0u);
        })
        .Click("Form47", "Label12");
    ShowStoryScreen();
    EXPECT_EQ(Form47->ListBox1->Count(), 4);
    EXPECT_EQ(Player[PlayerF::BackgroundStory], 3) << "no question for story 3, even for the Dedivez";
    EXPECT_FALSE(Form47->Visible());
}

TEST_F(ShellTest, TheDetailsFollowASelectionMovedByTheKeys)
{
    FillStoryList();
    Form47->Show();
    Form47->SetFocus(Form47->ListBox1);
    Form47->ShowStoryInfo(2);
    const std::string story2 = Form47->Memo1->Text();
    Form47->ShowStoryInfo(0);
    script.Key(Keys::Down)
        .Key(Keys::Down)
        .Call([&] {
            EXPECT_EQ(Form47->ListBox1->ItemIndex(), 2);
            EXPECT_EQ(Form47->Label3->Caption(), "Federation");
            EXPECT_EQ(Form47->Memo1->Text(), story2);
            EXPECT_NE(story2, SandboxText);
        })
        .Key(Keys::Home);
    Application::Instance().RunUntil([&] { return script.Finished(); });
    EXPECT_EQ(Form47->Memo1->Text(), SandboxText);
}

TEST_F(ShellTest, StoriesOneAndTwoAskAnotherFactionToJoinTheFederation)
{
    const struct {
        int row;
        int32_t faction;
        int answer;  // 0: no question is expected
        bool closes;
        int32_t story;
        int32_t factionAfter;
        int32_t portraitAfter;
    } cases[] = {
        {1, 4, 1, true, 1, 1, 0},  {1, 4, 2, false, -1, 4, 2}, {2, 3, 1, true, 2, 1, 0},
        {2, 1, 0, true, 2, 1, 2},  {3, 4, 0, true, 3, 4, 2},   {4, 1, 0, true, 4, 1, 2},
        {0, 4, 0, true, 0, 4, 2},  {-1, 4, 0, true, 0, 4, 2},
    };
    for (const auto& c : cases) {
        BoxRecorder boxes(script);
        if (c.answer) boxes.Answer("FMessage4", c.answer);
        Player[PlayerF::Faction] = c.faction;
        Player[PlayerF::Portrait] = 2;
        Player[PlayerF::Profession] = 1;
        StartShipClass = -1;
        script.Call([&c] { Form47->ListBox1->SetItemIndex(c.row); }).Click("Form47", "Button");
        if (!c.closes) script.Call([] { EXPECT_TRUE(Form47->Visible()); }).Call([] { Form47->Close(); });
        ShowStoryScreen();
        std::string which = "row " + std::to_string(c.row) + ", faction " + std::to_string(c.faction);
        EXPECT_EQ(Player[PlayerF::BackgroundStory], c.story) << which;
        EXPECT_EQ(Player[PlayerF::Faction], c.factionAfter) << which;
        EXPECT_EQ(Player[PlayerF::Portrait], c.portraitAfter) << which;
        ASSERT_EQ(boxes.Count(), c.answer ? 1u : 0u) << which;
        if (c.answer == 1) {
            EXPECT_EQ(StartShipClass, GetStartShipClass(1, Fac::Federation)) << "the start ship of the new faction";
        }
        if (c.answer) {
            EXPECT_EQ(boxes[0].topic, "Change faction?");
            EXPECT_EQ(boxes[0].text, "This story requires that you start in the Federation. Do you want to overwrite "
                                     "your previous selections and continue?");
        }
    }
}

TEST_F(ShellTest, TheStoryButtonLightsOverItsPictureAndGoesDarkOverTheBackground)
{
    FillStoryList();
    Form47->Show();
    Rect button = Form47->Button->ScreenRect();
    Rect background = Form47->Interface2->ScreenRect();
    script.MoveToPoint(button.x + 4, button.y + 4)
        .Call([] { EXPECT_EQ(Form47->Button->PictureName(), "SelectStoryScreen_buttton_over.jpg"); })
        .MoveToPoint(background.x + 4, background.y + background.h - 4)
        .Call([] { EXPECT_EQ(Form47->Button->PictureName(), "SelectStoryScreen_buttton_normal.jpg"); })
        .MoveToPoint(button.x + 4, button.y + 4);
    Application::Instance().RunUntil([&] { return script.Finished(); });
    FillStoryList();
    EXPECT_EQ(Form47->Button->PictureName(), "SelectStoryScreen_buttton_normal.jpg") << "a new list starts dark";
}

// Only the pointer over the background puts the light out: a box opened over the button leaves it.
TEST_F(ShellTest, ABoxOpenedOverTheLitButtonLeavesItLit)
{
    Player[PlayerF::Faction] = 4;
    FillStoryList();
    Form47->ListBox1->SetItemIndex(1);
    script.Click("Form47", "Button")
        .Call([] { ASSERT_TRUE(FMessage4->Visible()) << "story 1 asks to change the faction"; })
        .Click("FMessage4", "Interface3")
        .Call([] {
            EXPECT_EQ(Form47->Button->PictureName(), "SelectStoryScreen_buttton_over.jpg");
            Form47->Close();
        });
    Form47->ShowModal();
    EXPECT_EQ(Player[PlayerF::BackgroundStory], -1);
}
