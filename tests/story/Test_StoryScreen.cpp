// The story screen itself: only offered answers light up and answer, and what it looks like with a
// step of a shipped story on it (saved under the build folder for a person to look at).
#include "story/StoryFixture.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "state/DataFiles.h"
#include "state/Random.h"
#include "story/Screen_CreateStoryScreens.h"
#include "story/Screen_Story.h"
#include "story/StoryScreenService.h"
#include "story/StoryStepPage.h"
#include "support/Screenshots.h"

#include <string>

namespace {

// A page the rules show once the story screen has gone (a run without screens) is closed unanswered.
TEST(StoryScreenGone, APageShowsNothingAndGetsNoAnswer)
{
    CreateStoryScreens();
    Application::Instance().Reset();
    EXPECT_EQ(StoryDecisionsInForce().answerStoryPage({.title = "Alone", .text = "Nobody reads this.", .firstAnswer = "Go"}), 0);
}

TEST_F(StoryTest, OnlyAnOfferedAnswerLightsUpAndAnswers)
{
    Form38->Label3->SetCaption("Go");
    Form38->Label3->SetEnabled(true);
    Form38->Label4->SetCaption("N/A");
    Form38->Label4->SetEnabled(false);
    StoryDialogAnswer = 0;
    Form38->Show();
    Form38->Interface4->OnMouseMove(*Form38->Interface4, 10, 10);
    EXPECT_EQ(StoryHoverState, 0);
    EXPECT_EQ(Form38->Interface4->PictureName(), "storyscreen_04.jpg");
    Form38->ButtonClick(2);
    EXPECT_EQ(StoryDialogAnswer, 0);
    EXPECT_TRUE(Form38->Visible());

    Form38->Label3->OnMouseMove(*Form38->Label3, 10, 10);
    EXPECT_EQ(StoryHoverState, 1);
    EXPECT_EQ(Form38->Interface2->PictureName(), "storyscreen_02b.jpg");
    Form38->ButtonClick(1);
    EXPECT_EQ(StoryDialogAnswer, 1);
    EXPECT_FALSE(Form38->Visible());
}

// The answers belong to the page: each button lies inside the screen, and its words, short or long,
// stand in the button's middle without leaving it.
TEST_F(StoryTest, TheAnswersStandInsideThePageWithTheirWordsInTheirMiddle)
{
    constexpr int Tolerance = 2;
    Form38->Show();
    const Rect page = Form38->ClientScreenRect();
    struct Answer {
        const Image* button;
        Label* words;
    };
    for (const char* caption : {"Go", "Accept the assignment", "Offer the broker every credit and the ship's cargo"})
        for (const Answer& answer : {Answer{Form38->Interface2, Form38->Label3}, Answer{Form38->Interface4, Form38->Label4}}) {
            SCOPED_TRACE(std::string(answer.words->Name) + ": " + caption);
            answer.words->SetCaption(caption);
            const Rect button = answer.button->ScreenRect();
            EXPECT_EQ(button.Intersect(page), button);
            Rect printed;
            for (const Rect& line : answer.words->PrintedLines()) printed = printed.Union(line);
            ASSERT_FALSE(printed.Empty());
            EXPECT_EQ(printed.Intersect(button), printed);
            EXPECT_NEAR(printed.Centre().x, button.Centre().x, Tolerance);
            EXPECT_NEAR(printed.Centre().y, button.Centre().y, Tolerance);
        }
}

TEST_F(StoryTest, APageWithoutAnswersStillOffersToContinue)
{
    for (const char* missing : {"", " ", "N/A"}) {
        boxes.Clear();
        EXPECT_EQ(StoryDecisionsInForce().answerStoryPage({.title = "Signals", .firstAnswer = missing, .secondAnswer = missing}), 1) << missing;
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].options, std::vector<std::string>{"Continue"});
    }
}

TEST_F(StoryTest, TheStoryScreenIsDrawnAndSaved)
{
    ASSERT_TRUE(LoadBackgroundStoryFile(3, false).Ok());
    SeedRandom(1);
    const StoryScreenPage page = ComposeStoryPage(1, 2);
    Form38->Image1->SetPicture(page.picture);
    Form38->Label2->SetCaption(page.title);
    Form38->Label1->SetCaption(page.text);
    Form38->Label3->SetCaption(page.firstAnswer);
    Form38->Label4->SetCaption(page.secondAnswer);
    Form38->Show();
    Form38->ButtonMouseMove(1);
    PicturePtr shot = CaptureForm(*Form38);
    Form38->Hide();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), Form38->ClientWidth());
    SaveScreenshot(shot, "story_Form38");
}

} // namespace
