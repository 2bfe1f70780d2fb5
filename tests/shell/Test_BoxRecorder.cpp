/*
 * Checks that a BoxRecorder answers message boxes that open while the script is empty, and keeps a
 * record of what each one showed. The helpers play the part of callers: they fill a shared box,
 * show it modally and, where it asks something, read the answer from a global variable. The tests
 * queue their answers first and look at the records afterwards.
 */
#include "headless/BoxRecorder.h"
#include "shell/MessageBoxTestSupport.h"

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "state/Variables.h"

namespace {

void Inform(const std::string& topic, const std::string& text)
{
    FMessage3->Topic->SetCaption(topic);
    FMessage3->LabelText->SetCaption(text);
    FMessage3->ShowModal();
}

int32_t Ask(const std::string& topic, const std::string& text)
{
    FMessage4->Topic->SetCaption(topic);
    FMessage4->LabelText->SetCaption(text);
    // Cleared first, so that the answer to an earlier question cannot pass for this one.
    Message4Answer = 0;
    FMessage4->ShowModal();
    return Message4Answer;
}

// Offers two options on FMessage2. When the second is not available, its label is disabled and
// reads "N/A", whatever text was passed in.
int32_t Choose(const std::string& first, const std::string& second, bool secondAvailable)
{
    FMessage2->Topic->SetCaption("Cargo");
    FMessage2->LabelText->SetCaption("What do you do with the cargo?");
    FMessage2->Image1->SetPicture("cargo.jpg");
    FMessage2->Label1->SetCaption(first);
    FMessage2->Label1->SetEnabled(true);
    FMessage2->Label2->SetCaption(secondAvailable ? second : "N/A");
    FMessage2->Label2->SetEnabled(secondAvailable);
    Message2Answer = 0;
    FMessage2->ShowModal();
    return Message2Answer;
}

} // namespace

TEST_F(MessageBoxTest, TheRecorderContinuesAndAnswersBoxesAndKeepsWhatEachShowedInOrder)
{
    BoxRecorder boxes(script);
    // The answer is queued under the box's name, so the two FMessage3 boxes leave it alone. The
    // first Ask uses it up and the second finds none.
    boxes.Answer("FMessage4", 1);

    Inform("N/A", "You are busy!");
    Inform("Loan", "You paid back your loan.");
    EXPECT_EQ(Ask("Retire?", "Do you really wish to retire?"), 1) << "the queued answer";
    EXPECT_EQ(Ask("Quit game?", "Really?"), 2) << "nothing queued: no";
    EXPECT_EQ(Choose("Keep", "Dump", false), 1) << "no is disabled: the first option";

    ASSERT_EQ(boxes.Count(), 5u);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"N/A", "Loan", "Retire?", "Quit game?", "Cargo"}));
    EXPECT_EQ(boxes[0].box, "FMessage3");
    EXPECT_EQ(boxes[0].text, "You are busy!");
    EXPECT_EQ(boxes[1].text, "You paid back your loan.") << "the second caller's text only";
    EXPECT_EQ(boxes[2].box, "FMessage4");
    EXPECT_EQ(boxes[2].answer, 1);
    EXPECT_EQ(boxes[2].options, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(boxes[4].picture, "cargo.jpg");
    EXPECT_EQ(boxes[4].options, (std::vector<std::string>{"Keep", "N/A"}));
    EXPECT_EQ(boxes.PendingAnswers(), 0u);
    EXPECT_EQ(Message3CloseAllowed, 0) << "answered through the box's own handlers";
}

TEST_F(MessageBoxTest, TheRecorderReadsEveryBoxsTitlesTextAndPicture)
{
    // The boxes hold the same kind of content in different controls: the second title is Label1 on
    // FMessage5 but Topic2 on FMessage8, and FMessage10 has its title in Label1.
    BoxRecorder boxes(script);
    FMessage5->Topic->SetCaption("Encounter!");
    FMessage5->Label1->SetCaption("Pirate Corvette");
    FMessage5->Image1->SetPicture("Corvette.jpg");
    FMessage5->LabelText->SetCaption("A ship approaches.");
    FMessage5->ShowModal();
    FMessage8->Topic->SetCaption("War news!");
    FMessage8->Topic2->SetCaption("Siege of Ostrand");
    FMessage8->Interface3->SetPicture("news.jpg");
    FMessage8->LabelText->SetCaption("The fleets gather.");
    FMessage8->ShowModal();
    FMessage10->Label1->SetCaption("Marriage");
    FMessage10->Label2->SetCaption("Will you marry her?");
    FMessage10->ShowModal();

    ASSERT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(boxes[0].topic2, "Pirate Corvette");
    EXPECT_EQ(boxes[0].picture, "Corvette.jpg");
    EXPECT_EQ(boxes[1].topic2, "Siege of Ostrand");
    EXPECT_EQ(boxes[1].picture, "news.jpg");
    EXPECT_EQ(boxes[2].topic, "Marriage");
    // With nothing queued the answer is 2, and the record must agree with the variable that the
    // box itself sets.
    EXPECT_EQ(boxes[2].answer, 2);
    EXPECT_EQ(Message10Answer, 2);
}

TEST_F(MessageBoxTest, TheRecorderFailsTheRunOnAnAnswerThatCannotBeGiven)
{
    BoxRecorder boxes(script);
    // Queuing an impossible answer is accepted; the error comes only when the box opens with that
    // option disabled.
    boxes.Answer("FMessage2", 2);
    try {
        Choose("Keep", "Dump", false);
        FAIL() << "a disabled option was taken";
    } catch (const ScriptError& e) {
        // The text is checked too, because a script that runs dry under another form also throws
        // ScriptError.
        EXPECT_NE(std::string(e.what()).find("FMessage2 with option 2, which is disabled"), std::string::npos)
            << e.what();
    }
}

TEST_F(MessageBoxTest, AnyOtherFormWaitingOnAnEmptyScriptStillFailsTheRun)
{
    BoxRecorder boxes(script);
    // A plain Form is no message box, so the recorder must neither answer nor record it.
    Form screen("Planet", 200, 100);
    EXPECT_THROW(screen.ShowModal(), ScriptError);
    EXPECT_EQ(boxes.Count(), 0u);
}
