/*
 * Follows the tutorial from the faction screen to the name screen, then checks how it ends,
 * through the question put to the player or directly through EndTutorial. Progress lives in the
 * globals TutorialActive and TutorialStep, while each screen has a TutorialPanel of its own with a
 * full and a minimized panel. The cancelling test also checks which of the captain's values are
 * taken back and which stay.
 */
#include "shell/ShellTestSupport.h"

#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Screen_SelectName.h"
#include "shell/Screen_SelectProfession.h"
#include "shell/Screen_SelectRace.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "travel/Screen_Travel.h"

namespace {
// Index in PlayerCombatSkills of the skill that the tutorial lends.
constexpr int TargetLock = 6;

// The full and the minimized panel are separate controls, so a hidden tutorial means that both
// this and Minimized are false.
bool Shown(const TutorialPanel& panel)
{
    return panel.TutorialMessage_Panel->Visible();
}

bool Minimized(const TutorialPanel& panel)
{
    return panel.TutorialMessage_Panel_Minimized->Visible();
}
} // namespace

TEST_F(ShellTest, TheTutorialWalksFromTheFactionScreenToTheNameScreenAndOn)
{
    TutorialActive = 1;
    Player[PlayerF::Faction] = 1;
    BeginTutorialStep1();
    EXPECT_EQ(TutorialStep, 1);
    // These steps are only queued here and play once the form is shown. SpeedButton6 minimizes the
    // panel and SpeedButton1 brings it back. Image4 is clicked twice: after Interface10 the choice
    // is refused, and after Interface4 it leads on to the name screen.
    script.Click("Form11", "SpeedButton6")
        .Call([] { EXPECT_TRUE(!Shown(Form11->Tutorial) && Minimized(Form11->Tutorial)); })
        .Click("Form11", "SpeedButton1")
        .Call([] { EXPECT_TRUE(Shown(Form11->Tutorial) && !Minimized(Form11->Tutorial)); })
        .Click("Form11", "Interface10")
        .Click("Form11", "Image4")
        .Call([] { EXPECT_EQ(TutorialStep, 1) << "a faction that cannot be chosen does not move the tutorial on"; })
        .Click("Form11", "Interface4")
        .Click("Form11", "Image4");
    FactionScreenCloseAllowed = 0;
    Form11->ShowModal();
    EXPECT_FALSE(Shown(Form11->Tutorial) || Minimized(Form11->Tutorial));
    EXPECT_TRUE(Shown(Form5->Tutorial));
    EXPECT_EQ(TutorialStep, 2);

    script.Click("Form5", "SpeedButton6").Click("Form5", "Label2");
    Form5->ShowModal();
    EXPECT_FALSE(Shown(Form5->Tutorial) || Minimized(Form5->Tutorial)) << "the minimized twin goes as well";
    EXPECT_EQ(TutorialStep, 3);
}

TEST_F(ShellTest, CancellingTheTutorialAsksAndTakesBackWhatItLent)
{
    BoxRecorder boxes(script);
    TutorialActive = 1;
    BeginTutorialStep2();
    Player[PlayerF::Profession] = 2;
    Player[PlayerF::Faction] = 1;
    PlayerCombatSkills[TargetLock] = 1;
    // This panel belongs to another screen than the one cancelled from, so cancelling has to reach
    // beyond its own form.
    Form1->TutorialMessage_Panel->Show();

    // Answer 2 means no and must leave the tutorial running with its panel in view; answer 1 below
    // means yes.
    boxes.Answer("FMessage4", 2);
    Form5->Tutorial.CancelTutorialClick();
    EXPECT_EQ(TutorialActive, 1);
    EXPECT_TRUE(Shown(Form5->Tutorial));

    boxes.Answer("FMessage4", 1);
    Form5->Tutorial.CancelTutorialClick();
    EXPECT_EQ(TutorialActive, 0);
    EXPECT_FALSE(Shown(Form5->Tutorial));
    EXPECT_FALSE(Form1->TutorialMessage_Panel->Visible());
    EXPECT_EQ(Player[PlayerF::Faction], 1) << "the captain is not set up yet: the faction of the first screen stays";
    EXPECT_EQ(PlayerCombatSkills[TargetLock], 0);
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].topic, "Turn tutorial off?");

    // In the game a free trader, a member only for the tutorial, belongs to no faction again, also
    // with the tutorial's mission accepted (the step between 11 and 12).
    for (const int32_t step : {9, -11}) {
        boxes.Clear();
        // Each round ends with TutorialActive and the faction at 0, so both are set anew. The
        // profession is still 2 from above.
        TutorialActive = 1;
        TutorialStep = step;
        Player[PlayerF::Faction] = 1;
        boxes.Answer("FMessage4", 1);
        AskEndTutorial();
        EXPECT_EQ(TutorialActive, 0) << step;
        EXPECT_EQ(Player[PlayerF::Faction], 0) << step;
    }

    // A fleet officer keeps both; on the last step no question is asked.
    boxes.Clear();
    TutorialActive = 1;
    TutorialStep = 38;
    // The faction and the skill start with the same values as for the free trader above, but here
    // both must survive.
    Player[PlayerF::Profession] = 3;
    Player[PlayerF::Faction] = 1;
    PlayerCombatSkills[TargetLock] = 1;
    AskEndTutorial();
    EXPECT_EQ(TutorialActive, 0);
    EXPECT_EQ(Player[PlayerF::Faction], 1);
    EXPECT_EQ(PlayerCombatSkills[TargetLock], 1);
    // Nothing was queued, so the count shows that the question was not put at all, rather than
    // answered by default.
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(ShellTest, EndingTheTutorialHidesThePanelsAndMarkersOfEveryScreen)
{
    TutorialActive = 1;
    TutorialStep = 9;
    Form1->TutorialMessage_Panel->Show();
    Form11->Tutorial.ShowPanel();
    // This form gets only its minimized panel while the others show the full one, so the call has
    // to hide both kinds.
    Form5->Tutorial.TutorialMessage_Panel_Minimized->Show();
    Form10->Tutorial.ShowPanel();
    // The casts give both pointers one type, which the braced list needs.
    for (TForm2* travel : {static_cast<TForm2*>(Form2), static_cast<TForm2*>(Form2_Big)}) {
        travel->Tutorial.ShowPanel();
        // A click marker consists of a panel and a timer, and ending the tutorial must hide the
        // one and stop the other.
        PointClickMarker(*travel->TutorialClick_Panel, *travel->TutorialTimer1, *travel->TravelIcon[1]);
    }

    EndTutorial();
    for (const TutorialPanel* panel :
         {&Form11->Tutorial, &Form5->Tutorial, &Form10->Tutorial, &Form2->Tutorial, &Form2_Big->Tutorial})
        EXPECT_FALSE(Shown(*panel) || Minimized(*panel));
    EXPECT_FALSE(Form1->TutorialMessage_Panel->Visible());
    for (TForm2* travel : {static_cast<TForm2*>(Form2), static_cast<TForm2*>(Form2_Big)}) {
        EXPECT_FALSE(travel->TutorialClick_Panel->Visible()) << travel->Name;
        EXPECT_FALSE(travel->TutorialTimer1->Enabled()) << travel->Name;
    }
}
