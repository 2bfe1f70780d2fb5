/*
 * Checks the tutorial's third step on the profession screen: its panel and minimized twin, turning
 * the tutorial off, and pictures of the screen. The step is started on a prepared form, and clicks
 * queued in script then run either until Continue closes the screen or with the screen left up.
 * TutorialActive and the visibility of the two panels are what tell a finished step from a
 * cancelled tutorial.
 */
#include "shell/ProfessionScreenSupport.h"

#include "headless/BoxRecorder.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "shell/Screen_SelectProfession.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "support/Screenshots.h"


namespace {
// The form is prepared and the tutorial marked active before the step begins, since the step puts
// its panel and text on that form.
void StartTutorialOnTheProfessionScreen(int32_t faction)
{
    PrepareProfessionScreenFor(faction);
    TutorialActive = 1;
    BeginTutorialStep3();
}

bool PanelShown()
{
    return Form10->Tutorial.TutorialMessage_Panel->Visible();
}

bool MinimizedShown()
{
    return Form10->Tutorial.TutorialMessage_Panel_Minimized->Visible();
}

} // namespace

TEST_F(ShellTest, TheTutorialPanelMinimizesAndContinueEndsItsStep)
{
    StartTutorialOnTheProfessionScreen(1);
    EXPECT_EQ(TutorialStep, 3);
    EXPECT_EQ(Form10->Tutorial.Label10->Caption(), "Select a profession by clicking on it and afterwards click on \"Continue.\"");
    // The panel stands in the screen's top right corner, its minimized twin in the top left.
    const auto inCorner = [](const Control& panel, bool right) {
        // With a width of 800, the right panel must start past 400 and end by 800; the left one
        // must start within 10 pixels of the edge.
        const Rect place = panel.Bounds();
        const int width = Form10->ClientWidth();
        EXPECT_EQ(width, 800) << "the screen keeps its size";
        EXPECT_LE(place.y, 10);
        if (right) {
            EXPECT_TRUE(place.x > width / 2 && place.x + place.w <= width) << place.x << "+" << place.w;
        } else {
            EXPECT_LE(place.x, 10);
        }
    };
    // The lambdas use inCorner by reference, so it has to live until RunProfessionScreen has
    // played them.
    script.Call([&] {
            EXPECT_TRUE(PanelShown() && !MinimizedShown());
            inCorner(*Form10->Tutorial.TutorialMessage_Panel, true);
        })
        .Click("Form10", "SpeedButton1")
        .Call([&] {
            EXPECT_TRUE(!PanelShown() && MinimizedShown());
            inCorner(*Form10->Tutorial.TutorialMessage_Panel_Minimized, false);
        })
        .Click("Form10", "SpeedButton9")
        .Call([] { EXPECT_TRUE(PanelShown() && !MinimizedShown()); })
        .Click("Form10", "Interface23");
    RunProfessionScreen(script);
    // Continue hides both panels but leaves the tutorial active, unlike cancelling, which also
    // sets TutorialActive to 0.
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(MinimizedShown());
    EXPECT_EQ(TutorialActive, 1) << "the tutorial goes on";
}

TEST_F(ShellTest, CancellingTheTutorialAsksFirst)
{
    StartTutorialOnTheProfessionScreen(2);
    BoxRecorder boxes(script);
    // The answers are used up in order: 2 declines the first question, 1 accepts the second.
    boxes.Answer("FMessage4", 2).Answer("FMessage4", 1);
    script.Click("Form10", "SpeedButton8");
    PlayWithProfessionScreenShown(script);
    EXPECT_EQ(TutorialActive, 1) << "declined";
    EXPECT_TRUE(PanelShown());

    // Turned off while a free trader is chosen, the captain still has the faction's ships to
    // choose from.
    script.Click("Form10", "Interface16").Click("Form10", "SpeedButton8");
    PlayWithProfessionScreenShown(script);
    // Played after the tutorial is off, to show that choosing a profession still updates the page:
    // profession 3 of faction 2 gets class 20.
    script.Click("Form10", "Interface17");
    PlayWithProfessionScreenShown(script);
    EXPECT_EQ(TutorialActive, 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(MinimizedShown());
    EXPECT_EQ(Player[PlayerF::Profession], 3);
    EXPECT_EQ(Player[PlayerF::Faction], 2);
    EXPECT_EQ(Form10->Label19->Caption(), "Thug");
    EXPECT_EQ(Form10->Label19->Tag, 20);

    // One recorder spans all three plays, so the declined and the accepted question are both
    // counted.
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].topic, "Turn tutorial off?");
    EXPECT_EQ(boxes[0].text, "Do you really wish to turn off the tutorial? This tutorial leads you on your first steps "
                             "in the game and just takes about 10 minutes.");
}

TEST_F(ShellTest, ScreenshotsOfTheProfessionScreen)
{
    StartTutorialOnTheProfessionScreen(1);
    // No script is used here: the handlers are called directly, and each capture shows the form as
    // the calls before it left it.
    Form10->Show();
    Form10->SelectProfession(5);
    Form10->HoverItem(3);
    SaveScreenshot(CaptureForm(*Form10), "profession_screen");

    // Hidden so that the next picture shows the skill pop-up without the tutorial panel.
    Form10->Tutorial.TutorialMessage_Panel->Hide();
    Form10->NameLabelMouseDown(*Form10->SCA2);
    SaveScreenshot(CaptureForm(*Form10), "profession_skill_popup");
    // Otherwise the pop-up would still be open in the picture of the alien page.
    Form10->PopupInterface_Panel->Hide();

    PrepareProfessionScreenFor(4);
    Form10->SelectProfession(6);
    SaveScreenshot(CaptureForm(*Form10), "profession_screen_alien");
    // Set by hand because this test never clicks Continue; at 0 the window's close is refused.
    ProfessionScreenCloseAllowed = 1;
    Form10->Close();
}
