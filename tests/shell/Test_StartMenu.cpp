#include "shell/ShellTestSupport.h"

#include "crew/Screen_HighScores.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/BoxesAnswered.h"
#include "shell/Screen_Credits.h"
#include "shell/Screen_Settings.h"
#include "shell/Screen_StartMenu.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/HighScoreRecord.h"

#include <algorithm>
#include <set>

namespace {
// Runs the start menu modally until the script has played.
void RunStartMenu(ScriptedEventSource& script)
{
    script.Call([] { Form1->Close(); });
    Form1->ShowModal();
    EXPECT_TRUE(script.Finished());
}
} // namespace

TEST_F(ShellTest, HoverMovesTheHighlightFromButtonToButtonAndDecorationsTakeItAway)
{
    script.MoveTo("Form1", "Interface7")
        .Call([] {
            EXPECT_EQ(StartMenuHoverState, 3);
            EXPECT_EQ(Form1->Interface7->PictureName(), "StartScreen_07_Highlighted.jpg");
        })
        .MoveTo("Form1", "Label6")  // the caption of "Credits" lights its picture
        .Call([] {
            EXPECT_EQ(StartMenuHoverState, 6);
            EXPECT_EQ(Form1->Interface7->PictureName(), "StartScreen_07.jpg");
            EXPECT_EQ(Form1->Interface11->PictureName(), "StartScreen_11_Highlighted.jpg");
        })
        .MoveTo("Form1", "Interface4")
        .Call([] {
            EXPECT_EQ(StartMenuHoverState, 0);
            EXPECT_EQ(Form1->Interface11->PictureName(), "StartScreen_11.jpg");
        })
        .Click("Form1", "Interface11")  // credits
        .Call([] { EXPECT_EQ(StartMenuHoverState, 6) << "a screen opened over the menu leaves its light"; })
        .Click("Form24", "Interface12")
        .Call([] {
            EXPECT_EQ(StartMenuHoverState, 0) << "the menu in front again puts it out";
            EXPECT_EQ(Form1->Interface11->PictureName(), "StartScreen_11.jpg");
        });
    RunStartMenu(script);
}

// The logo offers the website to a press of either button; "No" opens nothing and the credits stay.
TEST_F(ShellTest, TheCreditsLogoOffersTheWebsiteToEitherButton)
{
    BoxesAnswered boxes;  // answers "No"
    script.Click("Form1", "Interface11")
        .Click("Form24", "Interface9")
        .RightClick("Form24", "Interface9")
        .Call([&boxes] {
            EXPECT_TRUE(Form24->Visible());
            EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Visit website?", "Visit website?"}));
            ASSERT_EQ(boxes.Count(), 2u);
            EXPECT_EQ(boxes[1].text, "Do you wish to open up a web browser window and visit our website?");
        })
        .Click("Form24", "Interface12");
    RunStartMenu(script);
}

TEST_F(ShellTest, TheHintClosesAndExitEndsTheMenu)
{
    Form1->TutorialMessage_Panel->Show();
    script.Click("Form1", "SpeedButton6")
        .Call([] { EXPECT_FALSE(Form1->TutorialMessage_Panel->Visible()); })
        .Click("Form1", "Interface13");
    Form1->ShowModal();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(Form1->Visible());
}

TEST_F(ShellTest, Interface3IsLitForHalfASecondAndDarkForOneAndAHalfToFourSeconds)
{
    Form1->Interface3->Tag = 0;
    script.Wait(601).Call([] {
        EXPECT_EQ(Form1->Interface3->PictureName(), "StartScreen_03_Highlighted.jpg") << "first lit 600 ms after creation";
        EXPECT_EQ(Form1->Timer2->Interval(), 500);
        EXPECT_TRUE(Form1->Timer2->Enabled());
    });
    int shortest = 4000, longest = 0;
    script.Call([&] {
        for (int blink = 0; blink < 200; ++blink) {
            Form1->Timer2Timer(*Form1->Timer2);
            EXPECT_EQ(Form1->Interface3->Tag, 0);
            EXPECT_EQ(Form1->Interface3->PictureName(), "StartScreen_03.jpg");
            shortest = std::min(shortest, Form1->Timer2->Interval());
            longest = std::max(longest, Form1->Timer2->Interval());
            Form1->Timer2Timer(*Form1->Timer2);
            EXPECT_EQ(Form1->Interface3->Tag, 1);
            EXPECT_EQ(Form1->Timer2->Interval(), 500);
        }
    });
    RunStartMenu(script);
    EXPECT_GE(shortest, 1500);
    EXPECT_LE(longest, 3999);
    EXPECT_GT(longest - shortest, 2000) << "the dark phase varies";
}

// The blink draws from a generator of its own: however long the menu blinks, a seeded game draws
// the same numbers.
TEST_F(ShellTest, BlinkingLeavesTheGamesGeneratorAlone)
{
    SeedRandom(7);
    const int32_t unblinked = Random(1 << 30);
    SeedRandom(7);
    std::set<int> darkPhases;
    for (int blink = 0; blink < 40; ++blink) {
        Form1->Timer2Timer(*Form1->Timer2);
        darkPhases.insert(Form1->Timer2->Interval());
    }
    EXPECT_GT(darkPhases.size(), 3u) << "the menu did blink, with phases of varying length";
    EXPECT_EQ(Random(1 << 30), unblinked);
}

TEST_F(ShellTest, Interface12BlinksEverySecond)
{
    Form1->Timer1->SetEnabled(false);
    Form1->Interface12->Tag = 0;
    Form1->Timer1->SetEnabled(true);
    script.Wait(1001)
        .Call([] { EXPECT_EQ(Form1->Interface12->PictureName(), "StartScreen_12_Highlighted.jpg"); })
        .Wait(1000)
        .Call([] { EXPECT_EQ(Form1->Interface12->PictureName(), "StartScreen_12.jpg"); });
    RunStartMenu(script);
}

// Under another screen the lights change no picture: the first light's timer stops, the second
// keeps its rhythm and shows its state when the menu is in front.
TEST_F(ShellTest, TheLightsRestWhileAScreenCoversTheMenu)
{
    std::string covered3, covered12;
    script.Click("Form1", "Interface9")
        .Wait(5000)
        .Call([&] {
            EXPECT_FALSE(Form1->Timer1->Enabled());
            EXPECT_TRUE(Form1->Timer2->Enabled());
            covered3 = Form1->Interface3->PictureName();
            covered12 = Form1->Interface12->PictureName();
        })
        .Wait(20000)
        .Call([&] {
            EXPECT_EQ(Form1->Interface3->PictureName(), covered3);
            EXPECT_EQ(Form1->Interface12->PictureName(), covered12);
        })
        .Click("Form23", "Label8")
        .Call([] {
            EXPECT_TRUE(Form1->Timer1->Enabled());
            EXPECT_EQ(Form1->Interface3->PictureName(),
                      Form1->Interface3->Tag == 1 ? "StartScreen_03_Highlighted.jpg" : "StartScreen_03.jpg");
        })
        .Wait(1001)
        .Call([&] { EXPECT_NE(Form1->Interface12->PictureName(), covered12); });
    RunStartMenu(script);
}

TEST_F(ShellTest, HighscoresShowsTheTableInWhite)
{
    HighScoreData[1][HighScore::Used] = 1;
    HighScoreData[1][HighScore::Score] = 1234567;
    HighScoreData[1][HighScore::Faction] = 2;
    HighScoreData[1][HighScore::Rank] = 4;
    HighScoreData[1][HighScore::ShipFaction] = 0;
    HighScoreNames[1] = "Ada Kestrel";
    HighScoreData[2][HighScore::Faction] = 4;
    HighScoreData[3][HighScore::Faction] = 1;
    HighScoreData[3][HighScore::Rank] = 12;
    Form23->NameSlot[1]->SetFontColor(Colors::Yellow);
    script.Click("Form1", "Interface9")
        .Call([] {
            EXPECT_EQ(Form23->NameSlot[1]->FontColor(), Colors::White);
            EXPECT_EQ(Form23->NameSlot[1]->Caption(), "Ada Kestrel");
            EXPECT_EQ(Form23->ScoreSlot[1]->Caption(), "1,234,567");
            EXPECT_EQ(Form23->FactionPicSlot[1]->PictureName(), "OuterRimLogo.jpg");
            EXPECT_EQ(Form23->RankPicSlot[1]->PictureName(), "OR_Rank3.jpg");
            EXPECT_EQ(Form23->RankPicSlot[2]->PictureName(), "Blank.jpg") << "no insignia for the Dedivez";
            EXPECT_EQ(Form23->RankPicSlot[3]->PictureName(), "Fed_Rank8.jpg") << "a rank past 8 has its own insignia";
            EXPECT_EQ(HighScoreData[1][HighScore::ShipFaction], 2) << "the row's faction, written back";
        })
        .Click("Form23", "Label8");
    RunStartMenu(script);
    EXPECT_FALSE(Form23->Visible());
}
