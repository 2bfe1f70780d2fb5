/*
 * Plays the faction screen, Form11, with scripted clicks and pointer moves and checks the faction
 * chosen, its texts, the picture of the Continue button and the labels of the compatibility mode.
 * Steps are queued first and run once the form is shown modally or the application's loop is
 * started; Call steps between the clicks look at the state halfway. The state lies in globals such
 * as Player and BlindMode and in the forms themselves, so a test sets what it relies on before it
 * shows the screen.
 */
#include "shell/ShellTestSupport.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "shell/Screen_Settings.h"
#include "shell/Screen_SelectRace.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <string>
#include <vector>

namespace {
// As the new-game flow opens the screen.
void ShowFactionScreen(ScriptedEventSource& script)
{
    // The faction stored and the faction shown both start as 1.
    Player[PlayerF::Faction] = 1;
    PrepareFactionScreen();
    ShowFactionInfo(1);
    // Closed again by hand, since leaving the screen leaves this flag at 1 and an earlier showing
    // would let the window's close through.
    FactionScreenCloseAllowed = 0;
    Form11->ShowModal();
    // Steps left over mean that the screen closed sooner than the script expected.
    EXPECT_TRUE(script.Finished());
}

// True when all the labels show. A false answer says no more than that at least one is hidden.
bool BlindLabelsShown()
{
    for (Label* label : Form11->BlindCompatibility_Label)
        if (!label->Visible()) return false;
    return true;
}
} // namespace

TEST_F(ShellTest, OnlyTheFederationAndTheDedivezLeaveTheFactionScreen)
{
    // A marker value: it has to outlast the refused attempts to leave and turns to 0 once the
    // screen is really left.
    Player[PlayerF::Portrait] = 5;
    script.Click("Form11", "Interface10")
        .Call([] {
            // The choice is stored at once even for a faction that cannot be played; what bars the
            // way is the disabled caption.
            EXPECT_EQ(Player[PlayerF::Faction], 3);
            EXPECT_EQ(Form11->Label8->Caption(), "Coalition");
            EXPECT_FALSE(Form11->Topic->Enabled());
        })
        .Click("Form11", "Topic")  // disabled: the press lands on the area beneath, which refuses too
        .Click("Form11", "Interface14")
        .CloseWindow()
        .Click("FLeaveQuestion", "Interface3")  // the refused close asks whether to leave: no
        .Call([] {
            // Answering no returns to the same modal screen with nothing reset.
            EXPECT_TRUE(Form11->Visible() && Form11->Modal());
            EXPECT_EQ(Player[PlayerF::Portrait], 5);
        })
        .Click("Form11", "Interface4")
        .Call([] { EXPECT_TRUE(Form11->Topic->Enabled()); })
        .Click("Form11", "Interface11")
        .Click("Form11", "Topic");
    ShowFactionScreen(script);
    EXPECT_FALSE(Form11->Visible());
    // The last flag clicked counts: Interface4 enabled the caption again, and Interface11 then
    // chose faction 4.
    EXPECT_EQ(Player[PlayerF::Faction], 4);
    EXPECT_EQ(Player[PlayerF::Portrait], 0);
    EXPECT_EQ(FactionScreenCloseAllowed, 1) << "no close handler shuts the lock again";
}

TEST_F(ShellTest, EachFactionShowsItsTextsStackedWithoutOverlapInsideTheScreen)
{
    const struct {
        int32_t faction;
        const char* name;
        const char* historyStart;
        bool threeParagraphs;
    } cases[] = {
        {1, "Federation", "Having just successfully suppressed the rebellion", true},
        {2, "Outer Rim Alliance", "Enraged by the colonial behavior", false},
        {3, "Coalition", "When the rebellion of the Outer Rim Alliance was crushed", false},
        {4, "Dedivez Empire", "The Dedivez are a tiger-like warrior race. Their culture", false},
    };
    for (const auto& c : cases) {
        ShowFactionInfo(c.faction);
        TForm11& f = *Form11;
        EXPECT_EQ(f.Label8->Caption(), c.name);
        EXPECT_EQ(f.Label18->Caption().rfind(c.historyStart, 0), 0u) << c.name;
        EXPECT_EQ(f.Label17->Caption().empty(), !c.threeParagraphs) << c.name;
        EXPECT_EQ(f.Label15->Caption().empty(), c.faction == 2 || c.faction == 3) << c.name;
        // The lower edge of the last text that is not empty. A label at 100 that is 40 high moves
        // it to 140, and the next one may not start above that.
        int bottom = 0;
        // Listed from top to bottom as they stand on the screen; another order would report
        // overlaps that are not there.
        for (Label* label : {f.Label13, f.Label1, f.Label16, f.Label20, f.Label21, f.Label14, f.Label18, f.Label15,
                             f.Label17}) {
            // An unused paragraph takes no room, so its position neither counts nor moves the
            // edge.
            if (label->Caption().empty()) continue;
            EXPECT_GE(label->Top(), bottom) << c.name << ": " << label->Name << " overlaps the text above it";
            // A label less than one line high would pass the overlap check while cutting off its
            // text.
            EXPECT_GE(label->Height(), label->LineHeight()) << c.name << ": " << label->Name;
            bottom = label->Top() + label->Height();
        }
        EXPECT_LE(bottom, f.ClientHeight()) << c.name << ": the text runs off the screen";
        EXPECT_LE(f.Label19->Top() + f.Label19->Height(), f.Interface14->Top()) << c.name;
    }
    // The loop ended with faction 4, so its name is what must still stand there.
    ShowFactionInfo(0);
    EXPECT_EQ(Form11->Label8->Caption(), "Dedivez Empire") << "an unknown faction changes no text";
}

TEST_F(ShellTest, ContinueLightsUnderItsCaptionAndAreaWhetherEnabledOrNotAndGoesDarkAroundIt)
{
    Form11->Show();
    // Taken once the form is shown, and used for a point 2 pixels inside the picture's corner.
    // That point is on the button but must not light it, unlike the caption and the area around
    // it.
    Rect button = Form11->Interface14->ScreenRect();
    script.MoveTo("Form11", "Image4")
        .Call([] { EXPECT_EQ(Form11->Interface14->PictureName(), "RaceSelectionScreenON_14.jpg"); })
        .MoveTo("Form11", "Label19")
        .Call([] { EXPECT_EQ(Form11->Interface14->PictureName(), "RaceSelectionScreen_14.jpg"); })
        .MoveTo("Form11", "Topic")
        .Call([] { EXPECT_EQ(Form11->Interface14->PictureName(), "RaceSelectionScreenON_14.jpg"); })
        .MoveToPoint(button.x + 2, button.y + 2)  // the button's own edge
        .Call([] { EXPECT_EQ(Form11->Interface14->PictureName(), "RaceSelectionScreen_14.jpg"); })
        .Click("Form11", "Interface10")  // the Coalition, which cannot be played
        .Call([] {
            EXPECT_FALSE(Form11->Topic->Enabled());
            EXPECT_EQ(Form11->Interface14->PictureName(), "RaceSelectionScreen_14.jpg") << "its own face, not a grey one";
        })
        .MoveTo("Form11", "Topic")  // the disabled caption leaves the pointer to the area beneath
        .Call([] { EXPECT_EQ(Form11->Interface14->PictureName(), "RaceSelectionScreenON_14.jpg"); });
    // No step closes the form, so a modal run would not end; the loop is run until the script is
    // through instead.
    Application::Instance().RunUntil([&] { return script.Finished(); });
}

TEST_F(ShellTest, TheYellowLabelsChooseFlagsAndTheTopOneSwitchesTheModeOff)
{
    BlindMode = 1;
    // Any value but 1200 would do: switching the mode off has to set both intervals to 1200.
    PlayerMessageInterval = EnemyMessageInterval = 100;
    script.Call([] { EXPECT_TRUE(BlindLabelsShown()); })
        .Click("Form11", "BlindCompatibility_Label4")
        .Call([] { EXPECT_EQ(Player[PlayerF::Faction], 3); })
        .Click("Form11", "BlindCompatibility_Label2")
        .Click("Form11", "BlindCompatibility_Label1")
        .Call([] {
            // The message stands over the faction screen at this point and is dismissed by the
            // next click, before the screen itself is used again.
            EXPECT_TRUE(FMessage3->Visible());
            EXPECT_EQ(FMessage3->Topic->Caption(), "Compatibility mode");
            EXPECT_EQ(FMessage3->LabelText->Caption(),
                      "The compatibility mode for the blind and visually impaired has been turned off.");
        })
        .Click("FMessage3", "Interface2")
        .Call([] {
            EXPECT_EQ(BlindMode, 0);
            EXPECT_FALSE(Form11->BlindCompatibility_Label[0]->Visible());
            // The settings screen's own row has to follow a switch made from here.
            EXPECT_EQ(Form29->RowLabel[7]->Caption(), "Compatibility mode for visually impaired (OFF)");
        })
        .Click("Form11", "Topic");
    ShowFactionScreen(script);
    // Label4 had chosen faction 3, with which the screen cannot be left; Label2 brought back
    // faction 1, so the final click on the caption could close it.
    EXPECT_EQ(Player[PlayerF::Faction], 1);
    EXPECT_EQ(PlayerMessageInterval, 1200);
    EXPECT_EQ(EnemyMessageInterval, 1200);
}

TEST_F(ShellTest, SwitchingTheModeOnInTheSettingsShowsTheFactionScreensLabels)
{
    BoxRecorder boxes(script);
    // The answer is laid down beforehand, because the question comes up while the click below is
    // still being handled.
    boxes.Answer("FMessage4", 1);
    ShowFactionInfo(1);
    // The labels have to be hidden first, or the check after the click would prove nothing.
    EXPECT_FALSE(BlindLabelsShown());
    // Row 7 is the one whose caption names the compatibility mode; its handler is called directly,
    // without showing the settings screen.
    Form29->Interface12Click(*Form29->RowPicture[7]);
    EXPECT_TRUE(BlindLabelsShown());
    EXPECT_EQ(Form11->BlindCompatibility_Label[1]->Caption(),
              "Click here to select the mighty Federation for your starting faction.");
}

TEST_F(ShellTest, TheBannerAcrossTheTopLeavesTheTitleInView)
{
    const Control& title = *Form11->FindControl("Label2");
    const Control& banner = *Form11->BlindCompatibility_Label[0];
    // Read before the mode is touched, as the place to which the title must return.
    const int centredTop = title.Bounds().y;
    // On first, then off, so that the second pass checks the way back and not just an untouched
    // title.
    for (int32_t mode : {1, 0}) {
        BlindMode = mode;
        UpdateFactionBlindLabels();
        Rect text = title.Bounds();
        // The height alone serves as the header's lower edge, which holds as long as Interface1
        // starts at the top of the form.
        EXPECT_LE(text.y + text.h, Form11->Interface1->Bounds().h) << "the title stays in its header, mode " << mode;
        if (mode == 1) EXPECT_GE(text.y, banner.Bounds().y + banner.Bounds().h) << "the banner covers the title";
        else EXPECT_EQ(text.y, centredTop) << "without the banner the title is centred again";
    }
}
