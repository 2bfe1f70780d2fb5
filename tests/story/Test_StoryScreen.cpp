// The story screen itself: only offered answers light up and answer, and what it looks like with a
// step of a shipped story on it (saved under the build folder for a person to look at).
#include "story/StoryFixture.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "state/DataFiles.h"
#include "state/records/StoryStepRecord.h"
#include "state/Random.h"
#include "story/Screen_CreateStoryScreens.h"
#include "story/Screen_Story.h"
#include "story/Screen_StoryScreenCalls.h"
#include "story/StoryScreenService.h"
#include "story/StoryStepPage.h"
#include "support/Screenshots.h"

#include <string>
#include <vector>

namespace {

// A page the rules show once the story screen has gone (a run without screens) is closed unanswered.
TEST(StoryScreenGone, APageShowsNothingAndGetsNoAnswer)
{
    // Creating the screens before the reset means the page is asked for after a story screen has
    // existed and gone, not in a run that never had one.
    CreateStoryScreens();
    Application::Instance().Reset();
    // The page does offer "Go", so the 0 comes from the absent screen and not from a lack of
    // choices; real answers are 1 and 2.
    EXPECT_EQ(StoryDecisionsInForce().answerStoryPage({.title = "Alone", .text = "Nobody reads this.", .firstAnswer = "Go"}), 0);
}

TEST_F(StoryTest, OnlyAnOfferedAnswerLightsUpAndAnswers)
{
    // The labels are set up by hand and the form is only shown, so the test can call the mouse and
    // click handlers itself, with no script to answer a waiting page.
    Form38->Label3->SetCaption("Go");
    Form38->Label3->SetEnabled(true);
    Form38->Label4->SetCaption("N/A");
    Form38->Label4->SetEnabled(false);
    StoryDialogAnswer = 0;
    Form38->Show();
    // The second answer is disabled, so hovering over its button must leave the hover state at 0
    // and the unlit picture in place.
    Form38->Interface4->OnMouseMove(*Form38->Interface4, 10, 10);
    EXPECT_EQ(StoryHoverState, 0);
    EXPECT_EQ(Form38->Interface4->PictureName(), "storyscreen_04.jpg");
    // A click on an answer that is not offered must neither store 2 nor close the page, or the
    // story would go on along a branch nobody could choose.
    Form38->ButtonClick(2);
    EXPECT_EQ(StoryDialogAnswer, 0);
    EXPECT_TRUE(Form38->Visible());

    // This time the mouse moves over the words, not the button: the event goes to Label3, yet the
    // picture that changes is the one on Interface2.
    Form38->Label3->OnMouseMove(*Form38->Label3, 10, 10);
    EXPECT_EQ(StoryHoverState, 1);
    EXPECT_EQ(Form38->Interface2->PictureName(), "storyscreen_02b.jpg");
    Form38->ButtonClick(1);
    EXPECT_EQ(StoryDialogAnswer, 1);
    EXPECT_FALSE(Form38->Visible());
}

// Each answer's words stand on one line in their strip on the button, a long answer set smaller so
// that it stays whole there.
TEST_F(StoryTest, TheAnswersStandWholeInTheirStripsOnTheirButtons)
{
    Form38->Show();
    struct Answer {
        const Image* button;
        Label* words;
    };
    for (const char* caption : {"Go", "Advise them to sell synthetics"})
        for (const Answer& answer : {Answer{Form38->Interface2, Form38->Label3}, Answer{Form38->Interface4, Form38->Label4}}) {
            SCOPED_TRACE(std::string(answer.words->Name) + ": " + caption);
            answer.words->SetCaption(caption);
            const Rect strip = answer.words->ScreenRect();
            // The intersection equals the strip only when the whole strip lies inside the button.
            EXPECT_EQ(strip.Intersect(answer.button->ScreenRect()), strip);
            // A single line equal to the caption shows that the words were neither wrapped nor cut
            // short.
            EXPECT_EQ(answer.words->Fitted().lines, std::vector<std::string>{caption});
            EXPECT_TRUE(answer.words->Fitted().fits);
            const std::vector<Rect> printed = answer.words->PrintedLines();
            // This must stop the test on failure, because the next line reads the first element.
            ASSERT_EQ(printed.size(), 1u);
            EXPECT_EQ(printed[0].Intersect(strip), printed[0]);
        }
}

// Every answer the shipped stories and planet tiers offer stands whole in its strip, a paid one
// with a price in the millions.
TEST_F(StoryTest, EveryShippedAnswerFitsItsStrip)
{
    constexpr int32_t DearPrice = 9'999'999;
    std::vector<std::string> answers;
    // Labels that come back as "N/A" are left out, so empty steps do not count as answers. The
    // price is added before measuring because it lengthens the line.
    const auto offer = [&](const std::string& label, bool paid) {
        const std::string offered = OfferedAnswer(label);
        if (offered != "N/A") answers.push_back(paid ? PricedAnswer(offered, DearPrice) : offered);
    };
    // Every story is read from the same tables after its load, so its labels are copied out before
    // the next one is loaded.
    for (int story = 1; story <= 5; ++story) {
        ASSERT_TRUE(LoadBackgroundStoryFile(story, false).Ok()) << story;
        for (int32_t chapter = 1; chapter < ChapterSlots; ++chapter)
            for (int32_t step = 1; step < ChapterStepSlots; ++step) {
                const TTableTextRow& texts = BackgroundStoryTexts[chapter][step];
                offer(texts[StoryStep::TextAnswer1], BackgroundStoryData[chapter][step][StoryStep::Answer1Paid] == 1);
                offer(texts[StoryStep::TextAnswer2], false);
            }
    }
    ASSERT_TRUE(LoadCampaignFile().Ok());
    for (int32_t system = 1; system < SystemSlots; ++system)
        for (int32_t location = 1; location < LocationSlots; ++location)
            for (int32_t tier = 0; tier < TierSlots; ++tier)
                for (int32_t step = 1; step < TierStepSlots; ++step) {
                    const TTableTextRow& texts = CampaignTexts[system][location][tier][step];
                    offer(texts[StoryStep::TierAnswer1],
                          CampaignData[system][location][tier][step][StoryStep::Answer1Paid] == 1);
                    offer(texts[StoryStep::TierAnswer2], false);
                }
    // Without this floor, tables that loaded empty would let the loop below pass without measuring
    // anything.
    ASSERT_GT(answers.size(), 100u);
    for (const std::string& answer : answers) {
        Form38->Label3->SetCaption(answer);
        EXPECT_TRUE(Form38->Label3->Fitted().fits) << answer;
    }
}

// An answer of "N/A" or none shows no button: the page offers only what the player can choose.
TEST_F(StoryTest, AnAnswerNotOfferedShowsNoButton)
{
    struct Case {
        const char* first;
        const char* second;
        bool firstShown, secondShown;
    };
    const Case cases[] = {
        {"Continue", "N/A", true, false},
        {"Continue", "", true, false},
        {"N/A", "Leave", false, true},
        {"Accept", "Decline", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        // The checks are queued before the page opens, because ShowStoryScreen returns only once
        // the page is answered; they run while it is up, ahead of the click that closes it.
        script.Call([&] {
            EXPECT_EQ(Form38->Interface2->Visible() && Form38->Label3->Visible(), c.firstShown);
            EXPECT_EQ(Form38->Interface4->Visible() && Form38->Label4->Visible(), c.secondShown);
        });
        script.Click("Form38", c.firstShown ? "Interface2" : "Interface4");
        // An answer keeps its number even when it stands alone: with "N/A" and "Leave" the click
        // goes to Interface4 and the result is 2, not 1.
        EXPECT_EQ(ShowStoryScreen({.title = "Signals", .firstAnswer = c.first, .secondAnswer = c.second}),
                  c.firstShown ? 1 : 2);
    }
}

TEST_F(StoryTest, APageWithoutAnswersStillOffersToContinue)
{
    for (const char* missing : {"", " ", "N/A"}) {
        // The record of pages is emptied on each pass, otherwise the count below would be 2 on the
        // second spelling.
        boxes.Clear();
        EXPECT_EQ(StoryDecisionsInForce().answerStoryPage({.title = "Signals", .firstAnswer = missing, .secondAnswer = missing}), 1) << missing;
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].options, std::vector<std::string>{"Continue"});
    }
}

TEST_F(StoryTest, TheStoryScreenIsDrawnAndSaved)
{
    ASSERT_TRUE(LoadBackgroundStoryFile(3, false).Ok());
    // Seeding before the page is composed keeps anything drawn by chance the same from run to run.
    SeedRandom(1);
    const StoryScreenPage page = ComposeStoryPage(1, 2);
    Form38->Image1->SetPicture(page.picture);
    Form38->Label2->SetCaption(page.title);
    Form38->Label1->SetCaption(page.text);
    Form38->Label3->SetCaption(page.firstAnswer);
    Form38->Label4->SetCaption(page.secondAnswer);
    Form38->Show();
    // Hovering over the first answer puts its lit button into the saved picture.
    Form38->ButtonMouseMove(1);
    PicturePtr shot = CaptureForm(*Form38);
    // The form is hidden before the checks, since a failed ASSERT leaves the test at once and
    // would leave the form showing.
    Form38->Hide();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), Form38->ClientWidth());
    SaveScreenshot(shot, "story_Form38");
}

} // namespace
