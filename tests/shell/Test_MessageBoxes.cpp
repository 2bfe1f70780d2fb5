/*
 * Plays clicks, keys, mouse moves and window closes against the message boxes and checks the
 * answer, close lock, highlight and visibility they leave behind. A test queues its script steps
 * first and then calls ShowModal, which plays them and returns once the box has closed; checks on
 * the open box therefore sit in Call steps, and checks on the result follow ShowModal. Answers and
 * locks are global variables and the forms are reused between openings, so what one opening leaves
 * can show up in the next.
 */
#include "shell/MessageBoxTestSupport.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "state/Variables.h"

#include <string>

namespace {

// Every box with a close lock, the lock, and where its (first) button is clicked.
struct LockedBox {
    const char* box;
    uint8_t* lock;
    const char* button;
};

// FMessage10 is not in this table because it has no lock. The rows hold the address of each lock,
// not its value, so that a test reads the lock as it is at that moment.
const LockedBox LockedBoxes[] = {
    {"FMessage1", &Message1CloseAllowed, "Interface6"}, {"FMessage2", &Message2CloseAllowed, "Interface6"},
    {"FMessage3", &Message3CloseAllowed, "Label2"},     {"FBlindMessage3", &BlindMessage3CloseAllowed, "Interface2"},
    {"FMessage4", &Message4CloseAllowed, "Interface2"}, {"FMessage5", &Message5CloseAllowed, "Label2"},
    {"FMessage6", &Message6CloseAllowed, "Interface6"}, {"FMessage7", &Message7CloseAllowed, "Label2"},
    {"FMessage8", &Message8CloseAllowed, "Interface7"},
};

} // namespace

TEST_F(MessageBoxTest, QuestionsLeaveTheNumberOfTheClickedButtonInTheirAnswer)
{
    struct Case {
        const char* box;
        const char* control;
        int32_t* answer;
        int32_t expected;
    };
    const Case cases[] = {
        {"FMessage2", "Interface6", &Message2Answer, 1}, {"FMessage2", "Label2", &Message2Answer, 2},
        {"FMessage4", "Label1", &Message4Answer, 1},     {"FMessage4", "Interface3", &Message4Answer, 2},
        {"FMessage10", "Interface3", &Message10Answer, 1}, {"FMessage10", "Label5", &Message10Answer, 2},
    };
    // Zeroing the answer first keeps the result of an earlier case from passing for this one:
    // after Label1 of FMessage4 gave 1, Interface3 must itself bring the 2.
    for (const Case& c : cases) {
        *c.answer = 0;
        script.Click(c.box, c.control);
        Box(c.box).ShowModal();
        EXPECT_EQ(*c.answer, c.expected) << c.box << "." << c.control;
        EXPECT_FALSE(Box(c.box).Visible()) << c.box;
    }
    EXPECT_EQ(Message2CloseAllowed, 0) << "the lock closes again with the box";
    EXPECT_EQ(Message4CloseAllowed, 0);
}

TEST_F(MessageBoxTest, EnterAndEscapeAnswerLikeTheirButtons)
{
    struct Case {
        const char* box;
        int key;
        int32_t* answer;
        int32_t expected;
    };
    // Boxes that ask nothing point here, so one loop serves all rows; for them the test lies in
    // the box having closed on the key.
    int32_t noAnswer = 0;
    const Case cases[] = {
        {"FMessage4", Keys::Return, &Message4Answer, 1},  {"FMessage4", Keys::Escape, &Message4Answer, 2},
        {"FMessage2", Keys::Return, &Message2Answer, 1},  {"FMessage2", Keys::Escape, &Message2Answer, 2},
        {"FMessage10", Keys::Return, &Message10Answer, 1}, {"FMessage10", Keys::Escape, &Message10Answer, 2},
        {"FMessage1", Keys::Return, &noAnswer, 0},        {"FMessage5", Keys::Escape, &noAnswer, 0},
        {"FBlindMessage3", Keys::Escape, &noAnswer, 0},
    };
    for (const Case& c : cases) {
        *c.answer = 0;
        script.Key(c.key);
        Box(c.box).ShowModal();
        EXPECT_EQ(*c.answer, c.expected) << c.box << " key " << c.key;
        EXPECT_FALSE(Box(c.box).Visible()) << c.box << " stays open after key " << c.key;
    }
    EXPECT_EQ(Message4CloseAllowed, 0) << "the lock closes again with the box";
}

TEST_F(MessageBoxTest, ACloseOtherThanByAButtonIsRefusedWhileTheLockIsShut)
{
    for (const LockedBox& b : LockedBoxes) {
        MessageBoxForm& box = Box(b.box);
        // The check has to stand between the refused close and the click, since the click does
        // close the box. The step can capture by reference because it runs inside ShowModal, while
        // box and b still exist.
        script.CloseWindow()
            .Call([&] {
                EXPECT_TRUE(box.Visible() && box.Modal()) << b.box << " closed by the window manager";
                EXPECT_EQ(*b.lock, 0) << b.box;
            })
            .Click(b.box, b.button);
        box.ShowModal();
        EXPECT_FALSE(box.Visible()) << b.box;
        EXPECT_EQ(*b.lock, 0) << b.box << ": the lock is shut again after closing";
    }
}

TEST_F(MessageBoxTest, TheMarriageProposalHasNoLockAndClosedByTheWindowLeavesNoAnswer)
{
    Message10Answer = 0;
    script.CloseWindow();
    FMessage10->ShowModal();
    EXPECT_FALSE(FMessage10->Visible());
    // Zero is neither of the two answers 1 and 2, so a caller that clears the variable first can
    // tell that no choice was made.
    EXPECT_EQ(Message10Answer, 0);
}

TEST_F(MessageBoxTest, ADisabledOptionIgnoresClicksAndTheOtherStillAnswers)
{
    FMessage2->Label1->SetEnabled(true);
    FMessage2->Label2->SetCaption("N/A");
    FMessage2->Label2->SetEnabled(false);
    Message2Answer = 0;
    // The disabled caption lets the click through to the picture below, whose handler ignores it.
    script.Click("FMessage2", "Label2")
        .Click("FMessage2", "Interface7")
        .Call([] {
            EXPECT_TRUE(FMessage2->Visible());
            EXPECT_EQ(Message2Answer, 0);
            EXPECT_EQ(Message2CloseAllowed, 0);
        })
        .Click("FMessage2", "Interface6");
    FMessage2->ShowModal();
    EXPECT_EQ(Message2Answer, 1);
    // The form outlives this ShowModal, so the option is enabled again for whoever opens the box
    // next.
    FMessage2->Label2->SetEnabled(true);
}

TEST_F(MessageBoxTest, MovingFromOneButtonStraightToTheOtherSwapsBothPicturesInOneStep)
{
    struct Case {
        const char* box;
        const char* first;   // controls that catch the hover of the first and the second button
        const char* second;
        Point away;          // a point of an area that takes the highlight away, inside the box
        const char* pictures[4];  // first normal and highlighted, second normal and highlighted
    };
    const Case cases[] = {
        {"FMessage2", "Interface6", "Label2", {160, 120},
         {"Message2Int_06.jpg", "Message2Int_06_Highlighted.jpg", "Message2Int_07.jpg", "Message2Int_07_Highlighted.jpg"}},
        {"FMessage4", "Interface2", "Label2", {150, 20},
         {"Message4Int_02.jpg", "Message4Int_02_Highlighted.jpg", "Message4Int_03.jpg", "Message4Int_03_Highlighted.jpg"}},
        {"FMessage10", "Label4", "Interface4", {466, 463},  // the gap between the two buttons
         {"MarriageInfo_03.jpg", "MarriageInfo_03b.jpg", "MarriageInfo_04.jpg", "MarriageInfo_04b.jpg"}},
    };
    for (const Case& c : cases) {
        MessageBoxForm& box = Box(c.box);
        // Makes a check to be run later as a script step. The picture names and the state are
        // copied into it, because the parameters of this call are gone by the time ShowModal runs
        // the step.
        auto expect = [&](const char* first, const char* second, int hover) {
            return [&box, &c, first, second, hover] {
                EXPECT_EQ(box.ButtonPicture(1).PictureName(), first) << c.box;
                EXPECT_EQ(box.ButtonPicture(2).PictureName(), second) << c.box;
                EXPECT_EQ(box.HoverState(), hover) << c.box;
            };
        };
        // For FMessage4 the steps give Message4Int_02_Highlighted with Message4Int_03 and state 1,
        // then Message4Int_02 with Message4Int_03_Highlighted and state 2, then both normal and
        // state 0. The last move highlights the second button again, so that the click starts from
        // a highlighted picture.
        script.MoveTo(c.box, c.first)
            .Call(expect(c.pictures[1], c.pictures[2], 1))
            .MoveTo(c.box, c.second)
            .Call(expect(c.pictures[0], c.pictures[3], 2))
            .Call([&] {
                Event move;
                // The away point is counted from the box's corner, so the box's position is added:
                // a box at Left 100 turns x 150 into 250.
                move.x = box.Left() + c.away.x;
                move.y = box.Top() + c.away.y;
                Application::Instance().Dispatch(move);
            })
            .Call(expect(c.pictures[0], c.pictures[2], 0))
            .MoveTo(c.box, c.second)
            .Click(c.box, c.second);
        box.ShowModal();
    }
    EXPECT_EQ(FMessage4->Interface3->PictureName(), "Message4Int_03.jpg") << "a click puts the normal picture back";
    EXPECT_EQ(FMessage4->HoverState(), 0);
}

TEST_F(MessageBoxTest, ContinueRestoresTheHighlightOnInformationBoxesButNotOnTheRewardBoxes)
{
    struct Case {
        const char* box;
        const char* button;
        const char* normal;
        bool keepsHighlight;
    };
    const Case cases[] = {
        {"FMessage1", "Interface6", "Message1Int_06.jpg", false},
        {"FMessage3", "Interface2", "Message3Int_02.jpg", false},
        {"FBlindMessage3", "Interface2", "Message3Int_02.jpg", false},
        {"FMessage5", "Interface6", "EncounterScreen_06.jpg", true},
        {"FMessage6", "Interface6", "ReputationScreen_06.jpg", true},
        {"FMessage7", "Interface6", "CreditsReceivedScreen_06.jpg", true},
        {"FMessage8", "Interface7", "FlaggedCriminalScreen_07.jpg", true},
    };
    for (const Case& c : cases) {
        MessageBoxForm& box = Box(c.box);
        script.Click(c.box, c.button);
        box.ShowModal();
        // The button names in the table must be those of Image controls, as the cast result is
        // used directly and would be null for another type.
        Image& picture = *dynamic_cast<Image*>(box.FindControl(c.button));
        // Both sides are a yes or no: for FMessage1 the picture must equal its normal name, for
        // FMessage5 it must differ from it.
        EXPECT_EQ(picture.PictureName() != c.normal, c.keepsHighlight) << c.box;
        EXPECT_EQ(box.HoverState() != 0, c.keepsHighlight) << c.box;
    }
}

TEST_F(MessageBoxTest, TheEncounterBoxShowsItsOldHighlightUntilTheMousePassesThePicture)
{
    script.Click("FMessage5", "Interface6");
    FMessage5->ShowModal();
    // The first opening is there to leave the highlight behind; without it the second would have
    // nothing to show or clear.
    ASSERT_EQ(FMessage5->Interface6->Tag, 1) << "the hover state lives in the button's tag";

    // This step runs before the scripted move of the second opening, so the highlight it sees is
    // the one left by the first.
    script.Call([] { EXPECT_EQ(FMessage5->Interface6->PictureName(), "EncounterScreenHIGHLIGHT_06.jpg"); })
        .MoveTo("FMessage5", "Image1")
        .Call([] {
            EXPECT_EQ(FMessage5->Interface6->PictureName(), "EncounterScreen_06.jpg");
            EXPECT_EQ(FMessage5->Interface6->Tag, 0);
        })
        .Click("FMessage5", "Interface6");
    FMessage5->ShowModal();
}

TEST_F(MessageBoxTest, ContinueHidesTheSecondTextBlockOfTheInformationBox)
{
    ASSERT_FALSE(FMessage3->LabelText2->Visible()) << "hidden in the layout";
    FMessage3->LabelText2Line->Show();
    FMessage3->LabelText2Header->Show();
    FMessage3->LabelText2->Show();
    script.Click("FMessage3", "Interface2");
    FMessage3->ShowModal();
    // The form keeps its state between openings, so a block left visible would show its old text
    // with the next message.
    EXPECT_FALSE(FMessage3->LabelText2Line->Visible());
    EXPECT_FALSE(FMessage3->LabelText2Header->Visible());
    EXPECT_FALSE(FMessage3->LabelText2->Visible());
}
