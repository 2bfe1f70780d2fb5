// The travel screen as far as the game flows use it: its layouts, the question on closing, the
// hidden corner to the cheat screen, the panels a new game hides and the tutorial's marker.
#include "travel/TravelScreenTestSupport.h"

#include "headless/BoxRecorder.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ScreenSize.h"
#include "platform/Screenshot.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "shell/Screen_Cheats.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "shell/Screen_Startup.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "story/Screen_TutorialSteps.h"
#include "support/Screenshots.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "travel/Screen_Travel.h"

#include <string>
#include <tuple>
#include <vector>

namespace {
// Index into PlayerCombatSkills for the skill that the screenshot test sets to 1 before it begins
// the tutorial step.
constexpr int TargetLock = 6;

using TravelScreen = TravelScreenTest;
} // namespace

TEST_F(TravelScreen, StartUpDressesTheScreenOfTheLayoutInUse)
{
    // StartOn returns the form that suits the screen size, Form2 at 1024 by 768 and Form2_Big at
    // 1600 by 1000. Both forms exist either way, which is why the tests can compare them.
    TForm2& travel = StartOn(1024, 768);
    EXPECT_EQ(&travel, Form2);
    EXPECT_EQ(Form2->Interface1->PictureName(), "TravelScreen_Interface1_Exp.jpg");
    // Has to be checked before the large start below, which gives this form its picture.
    EXPECT_EQ(Form2_Big->Interface1->PictureName(), "") << "the large screen is never shown here";
    EXPECT_TRUE(Form2->SwitchStoryButton->Visible());
    EXPECT_TRUE(Form2_Big->SwitchStoryButton->Visible());

    TForm2& large = StartOn(1600, 1000);
    EXPECT_EQ(&large, Form2_Big);
    EXPECT_EQ(Form2_Big->Interface1->PictureName(), "TravelScreen_Interface1Big_Exp.jpg");
    EXPECT_EQ(Form2_Big->SwitchStoryButton->PictureName(), "BG_TravelScr_Storybutton.jpg");
    EXPECT_EQ(Form2_Big->ClientWidth(), Form2->ClientWidth() * 3 / 2);
    EXPECT_EQ(Form2_Big->ClientHeight(), Form2->ClientHeight() * 3 / 2);
    EXPECT_EQ(Form2_Big->Image6->Bounds(), Form2->Image6->Bounds()) << "the corner is 17 x 16 on both";
    EXPECT_EQ(Form2->OptionsPanel->Bounds(), (Rect{263, 174, 220, 260}));
    // The size follows the scale of 3/2, from 220 by 260 to 330 by 390. The position does not:
    // scaling 263 and 174 would give about 394 and 261, not 435 and 300.
    EXPECT_EQ(Form2_Big->OptionsPanel->Bounds(), (Rect{435, 300, 330, 390})) << "placed by hand, sized by scale";
    EXPECT_EQ(Form2_Big->TargetDescriptionPanel->Bounds(), (Rect{975, 90, 375, 450}));
}

TEST_F(TravelScreen, BothLayoutsHoldTheSameControlsButTheLargeLogHasSevenLines)
{
    StartOn(1024, 768);
    std::vector<std::string> names = {"SideCursor", "TopCursor", "MissionCursor", "Label12", "Interface18",
                                      "Interface19", "Interface6", "Interface3", "OstrandAlert_Panel", "Panel1",
                                      "Panel7", "Label16"};
    // Three controls for each of the 15 planets. The names are looked up as strings, so a control
    // that is renamed in one layout only shows up here.
    for (int n = 1; n <= 15; ++n)
        for (const char* stem : {"Pic_Planet", "Text_Planet", "Price_Planet"}) names.push_back(stem + std::to_string(n));
    for (int k = 1; k <= 4; ++k) {
        names.push_back("Spawn" + std::to_string(k));
        names.push_back("Spawn" + std::to_string(k) + "Text");
    }
    for (int n = 1; n <= 7; ++n) names.push_back("Option" + std::to_string(n) + "Button");
    for (int n = 1; n <= 13; ++n) names.push_back("BlindCompatibility_Label" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) names.push_back("NewsLabel" + std::to_string(n));
    for (const std::string& name : names) {
        EXPECT_NE(Form2->FindControl(name), nullptr) << name;
        EXPECT_NE(Form2_Big->FindControl(name), nullptr) << name;
    }
    // The two additional log lines exist only in the large form; in the normal one FindControl
    // returns null for them.
    for (const char* name : {"NewsLabel6", "NewsLabel7"}) {
        EXPECT_EQ(Form2->FindControl(name), nullptr) << name;
        EXPECT_NE(Form2_Big->FindControl(name), nullptr) << name;
    }
    EXPECT_EQ(Form2->ShipsLogLines(), 5);
    EXPECT_EQ(Form2_Big->ShipsLogLines(), 7);
    EXPECT_EQ(Form2_Big->Interface18->Bounds(), Form2_Big->Layout().Scale(Form2->Interface18->Bounds()));
    // Unlike the interface parts, the planets and cursors keep their size and place, so scaling
    // them with the rest would break this.
    EXPECT_EQ(Form2_Big->Pic_Planet[1]->Bounds(), Form2->Pic_Planet[1]->Bounds()) << "the same pictures";
    EXPECT_EQ(Form2_Big->SideCursor->Bounds(), Form2->SideCursor->Bounds());
    // Large pictures follow two naming schemes: Renamed puts BG before the extension, Prefixed
    // puts BG_ in front of the name.
    EXPECT_EQ(Form2_Big->Layout().Renamed("Federation_Corvette_topwire.jpg"), "Federation_Corvette_topwireBG.jpg");
    EXPECT_EQ(Form2_Big->Layout().Prefixed("Travelscreen_ShieldBar_0.jpg"), "BG_Travelscreen_ShieldBar_0.jpg");
    EXPECT_EQ(Form2_Big->BlindCompatibility_Label[13]->Bounds(), Form2_Big->SwitchStoryButton->Bounds())
        << "a blind-mode label covers what it stands for";
    EXPECT_EQ(Form2_Big->BlindCompatibility_Label[2]->Bounds(),
              Form2_Big->Layout().Scale(Form2->BlindCompatibility_Label[2]->Bounds()));
    EXPECT_FALSE(Form2->Panel1->Visible());
    EXPECT_FALSE(Form2_Big->Panel7->Visible());
}

TEST_F(TravelScreen, ClosingAsksToQuitUnlessTheGameHasEnded)
{
    TForm2& travel = StartOn(1024, 768);
    // The steps are queued before ShowModal, which does not return until the form closes. The
    // first question is answered with no and the screen stays modal; the second is answered with
    // yes and ends it.
    script.CloseWindow()
        .Call([] {
            EXPECT_TRUE(FMessage4->Modal());
            EXPECT_EQ(FMessage4->Topic->Caption(), "Quit game?");
            EXPECT_EQ(FMessage4->LabelText->Caption(), "Do you really wish to quit this game? (No retiring, no highscore)");
        })
        .Click("FMessage4", "Interface3")
        .Call([&travel] { EXPECT_TRUE(travel.Modal()) << "no keeps the game running"; })
        .CloseWindow()
        .Click("FMessage4", "Interface2");
    travel.ShowModal();
    EXPECT_FALSE(travel.Visible());
    // Quitting by way of the question does not set GameEnded, so the second half has to set it to
    // show the close without a question.
    EXPECT_EQ(GameEnded, 0);

    boxes.Clear();
    script.Call([&travel] {
        GameEnded = 1;
        travel.Close();
    });
    travel.ShowModal();
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_TRUE(script.Finished());
}

TEST_F(TravelScreen, ADoubleClickOnTheTopLeftCornerOpensTheCheatScreen)
{
    TForm2& travel = StartOn(1024, 768);
    // Set before the cheat screen opens, so that the ON picture of item 5 proves that the pictures
    // were brought up to date on opening.
    NoAging = 1;
    // The script ends by closing the travel screen, which asks whether to quit; the answer is laid
    // down in advance so that ShowModal returns.
    boxes.Answer("FMessage4", 1);
    script.DoubleClick("Form2", "Image6")
        .Call([] {
            EXPECT_TRUE(Form30->Modal());
            EXPECT_EQ(Form30->ItemPicture[5]->PictureName(), "CheatsScreenON_10.jpg") << "refreshed first";
        })
        .Click("Form30", "Interface13")
        .CloseWindow();
    travel.ShowModal();
    EXPECT_TRUE(script.Finished());
}

// In the large layout the normal layout's description goes as well.
TEST_F(TravelScreen, ANewGameHidesTheOptionsTheDescriptionsTheTradeWindowAndTheMissionStatus)
{
    TForm2& travel = StartOn(1600, 1000);
    ASSERT_EQ(&travel, Form2_Big);
    TForm40& missionStatus = *Form40;
    // Everything is shown first, because a window that was never open would pass the checks below
    // without the new game hiding it.
    travel.OptionsPanel->Show();
    travel.TargetDescriptionPanel->Show();
    Form2->TargetDescriptionPanel->Show();
    Form33->Show();
    missionStatus.Show();
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    EXPECT_FALSE(travel.OptionsPanel->Visible());
    EXPECT_FALSE(travel.TargetDescriptionPanel->Visible());
    EXPECT_FALSE(Form2->TargetDescriptionPanel->Visible());
    EXPECT_FALSE(Form33->Visible());
    EXPECT_FALSE(missionStatus.Visible());
}

TEST_F(TravelScreen, TheClickMarkerBlinksOnlyWhileTheTutorialRuns)
{
    TForm2& travel = StartOn(1600, 1000);
    TutorialActive = 1;
    const Image& icon = *travel.TravelIcon[1];
    PointClickMarker(*travel.TutorialClick_Panel, *travel.TutorialTimer1, icon);
    EXPECT_EQ(travel.TutorialClick_Panel->Bounds().h, 54) << "the large layout's marker";
    // The marker's top plus its height of 54 is its lower edge, which has to meet the icon's upper
    // edge. The icon's position is given on the screen, so the client area's origin is subtracted
    // to compare the two.
    EXPECT_EQ(travel.TutorialClick_Panel->Top() + 54, icon.ScreenRect().y - travel.ClientScreenRect().y)
        << "just above the large layout's icon";
    // The marker changes about once a second, and the additional millisecond puts each look just
    // after a change: hidden at 1001, visible at 2001. With the tutorial off it is still visible
    // at 3001, when a further change would have hidden it.
    script.Wait(1001)
        .Call([&travel] { EXPECT_FALSE(travel.TutorialClick_Panel->Visible()); })
        .Wait(1000)
        .Call([&travel] {
            EXPECT_TRUE(travel.TutorialClick_Panel->Visible());
            TutorialActive = 0;
        })
        .Wait(1000)
        .Call([&travel] { EXPECT_TRUE(travel.TutorialClick_Panel->Visible()) << "left as it was"; })
        .Call([&travel] { travel.Close(); });
    // Without this the Close at the end of the script would ask whether to quit, and no step
    // answers that question.
    GameEnded = 1;
    travel.ShowModal();
    EXPECT_TRUE(script.Finished());
}

TEST_F(TravelScreen, ScreenshotsOfTheTutorialsFirstStepInBothLayouts)
{
    for (const auto& [layout, width, height] : {std::tuple{"normal", 1024, 768}, std::tuple{"large", 1600, 1000}}) {
        TForm2& travel = StartOn(width, height);
        TutorialActive = 1;
        PlayerCombatSkills[TargetLock] = 1;
        BeginTutorialStep4();
        travel.Show();
        PicturePtr shot = CaptureForm(travel);
        // Stops the test before an empty picture is passed on to be saved.
        ASSERT_TRUE(shot);
        SaveScreenshot(shot, std::string("travel_screen_") + layout);
        // Hidden again before the next pass starts the other layout.
        travel.Hide();
    }
}
