/*
 * Fills ten message boxes with sample wording and pictures, then draws them one after another into
 * saved images. FillSampleTexts writes straight to the global forms, and the test then finds those
 * forms again by name, so a box needs both its sample text and its entry in the name list to give
 * a useful picture. The checks cover just that a capture exists and has the box's client size; how
 * it looks is not tested.
 */
#include "shell/MessageBoxTestSupport.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "platform/Shape.h"
#include "support/Screenshots.h"


namespace {

void FillSampleTexts()
{
    FMessage1->Topic->SetCaption("Your new ship");
    FMessage1->Image1->SetPicture("Federation_corvette_scene.jpg");
    FMessage1->LabelText->SetCaption("You start your career with a Corvette, a small but fast ship. It carries "
                                     "little cargo, but its guns will keep most pirates at bay.");
    FMessage2->Topic->SetCaption("Distress call");
    FMessage2->Image1->SetPicture("Pirate_cargoship_scene.jpg");
    FMessage2->LabelText->SetCaption("A damaged freighter calls for help. Its captain offers $ 5,000 if you tow "
                                     "it to the next planet.");
    FMessage2->Label1->SetCaption("Help");
    // An option that is not on offer: the caption says so and the label is disabled, so the image
    // shows this state beside the usable first option.
    FMessage2->Label2->SetCaption("N/A");
    FMessage2->Label2->SetEnabled(false);
    FMessage3->Topic->SetCaption("N/A");
    FMessage3->LabelText->SetCaption("You do not have enough money to buy this ship.");
    FMessage3->LabelText2Header->SetCaption("Trade-in value");
    FMessage3->LabelText2->SetCaption("$ 1,250,000");
    // This block is hidden in the layout, so setting the captions alone would leave it out of the
    // image.
    FMessage3->LabelText2Line->Show();
    FMessage3->LabelText2Header->Show();
    FMessage3->LabelText2->Show();
    FBlindMessage3->Topic->SetCaption("Enemy turn");
    FBlindMessage3->LabelText->SetCaption("The enemy fires its guns and hits your shields for 120 points.");
    FMessage4->Topic->SetCaption("Quit game?");
    FMessage4->LabelText->SetCaption("Do you really wish to quit this game? (No retiring, no highscore)");
    FMessage5->Topic->SetCaption("Encounter!");
    FMessage5->Label1->SetCaption("Outer Rim Alliance Destroyer");
    FMessage5->Image1->SetPicture("Outerrim_destroyer_scene.jpg");
    FMessage5->LabelText->SetCaption("A destroyer drops out of hyperspace and demands that you stop for a cargo "
                                     "inspection.");
    FMessage6->Image1->SetPicture("FederationLogo.jpg");
    FMessage6->LabelText->SetCaption("You receive some experience points. The more you have the more likely you will "
                                     "be promoted.");
    FMessage7->Image1->SetPicture("credits.jpg");
    FMessage7->LabelText->SetCaption("You receive $ 1,234,567 for the cargo of the wreck.");
    FMessage8->Topic->SetCaption("War news!");
    FMessage8->Interface3->SetPicture("news.jpg");
    FMessage8->Topic2->SetCaption("Ostrand under siege");
    FMessage8->LabelText->SetCaption("The fleets of the Dedivez Empire have entered the Ostrand system and laid "
                                     "siege to its capital. The Federation calls every captain to arms.");
    FMessage8->RetirementScreen_Line->Show();
    FMessage8->RetirementScreen_ScoreText->SetCaption("Score: 12,345");
    FMessage8->RetirementScreen_ScoreText->Show();
    FMessage10->Image1->SetPicture("bride1.jpg");
    FMessage10->Label1->SetCaption("A proposal");
    FMessage10->Label2->SetCaption("The governor's daughter has grown fond of you. Will you marry her?");
}

} // namespace

// Every box filled with sample text, saved for a person to look at; one box shows a highlight.
TEST_F(MessageBoxTest, EveryBoxIsDrawnAndSavedUnderTheBuildFolder)
{
    FillSampleTexts();
    const char* names[] = {"FMessage1", "FMessage2", "FMessage3", "FBlindMessage3", "FMessage4",
                           "FMessage5", "FMessage6", "FMessage7", "FMessage8", "FMessage10"};
    for (const char* name : names) {
        MessageBoxForm& box = Box(name);
        // Show returns at once, where ShowModal would wait for the box to be closed and would need
        // a scripted click.
        box.Show();
        // Boxes with two buttons are drawn with the hover on the first, so both looks, highlighted
        // and normal, can be compared in one image.
        if (box.ButtonCount() == 2) box.ButtonMouseMove(1);
        PicturePtr shot = CaptureForm(box);
        // Hidden before the checks, because a failing ASSERT leaves the test at once and would
        // leave the box on display.
        box.Hide();
        ASSERT_TRUE(shot) << name;
        EXPECT_EQ(shot->Width(), box.ClientWidth()) << name;
        EXPECT_EQ(shot->Height(), box.ClientHeight()) << name;
        SaveScreenshot(shot, "message_" + std::string(name));
    }
}
