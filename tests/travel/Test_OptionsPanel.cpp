// The travel screen's options panel played through the screen: saving and loading through the
// game's dialogs, leaving for the start menu, and the floating windows that closing puts away.
#include "travel/TravelScreenTestSupport.h"

#include "files/UserFolder.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "shell/Screen_Settings.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/Screen_GalaxyInfoScreenMoveable.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "travel/Screen_Travel.h"

#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using OptionsPanel = TravelScreenTest;
} // namespace

// The panel's handlers run here outside the screen's own loop, so that the boxes the day after a
// load may bring are answered as the player would.
TEST_F(OptionsPanel, ASavedGameComesBackFromThePanelWithOneDayPassedWhereTheShipWas)
{
    // At this size the travel screen goes by the name Form2. The larger size used further down
    // gives Form2_Big, and the scripts have to address the screen by the matching name.
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    travel.OptionsPanel->Show();
    // Set by hand so that the date after the load is known: 400 saved, and one day passed makes
    // 401.
    GameDate = 400;
    Player[PlayerF::Credits] = 12345;
    PlayerCargo[1] = 7;
    const int32_t system = PlayerShip[Ship::System];
    const int32_t place = PlayerShip[Ship::Location];

    // Typed ahead, because the handler below does not return until its file dialog has been
    // answered.
    script.Type("journey").Key(Keys::Return);
    travel.OptionsInterface3Click(*travel.OptionsButtonPicture[1]);
    // The game goes on and changes after the save.
    GameDate = 470;
    Player[PlayerF::Credits] = 3;
    PlayerCargo[1] = 0;
    // Like the date, credits and cargo above, the selection is moved off its saved value, so a
    // load that restored nothing would fail the checks.
    SelectedLocation = 0;

    script.Type("journey").Key(Keys::Return);
    travel.OptionsInterface5Click(*travel.OptionsButtonCaption[2]);
    EXPECT_EQ(GameDate, 401) << "a load passes one day";
    EXPECT_EQ(Player[PlayerF::Credits], 12345);
    EXPECT_EQ(PlayerCargo[1], 7);
    EXPECT_EQ(SelectedSystem, system);
    EXPECT_EQ(SelectedLocation, place);
    EXPECT_TRUE(travel.OptionsPanel->Visible()) << "the panel stays open";
    // Only the first box is compared, since the day that passes after the load may add others.
    EXPECT_EQ(boxes.Topics().front(), "Game loaded!");

    boxes.Clear();
    boxes.Answer("FMessage4", 1);
    // The screen is shown first so that its being hidden afterwards means something. The handlers
    // above ran without it.
    travel.Show();
    travel.OptionsInterface7Click(*travel.OptionsButtonPicture[4]);
    EXPECT_FALSE(travel.Visible());
    EXPECT_EQ(GameEnded, 1) << "leaving for the start menu ends the game without a second question";
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Really quit?"}));
}

TEST_F(OptionsPanel, AFailedLoadLeavesTheRunningGameAsItWas)
{
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    GameDate = 400;
    SelectedLocation = 0;
    // The file exists but does not hold a saved game, so the load fails on its contents and not on
    // a missing file.
    const std::filesystem::path broken = CreateUserFolderOnDemand() / "broken.vg2";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the dialog opens it.
    std::ofstream(broken, std::ios::binary) << "not a saved game";
    script.Type(broken.string()).Key(Keys::Return);
    travel.OptionsInterface5Click(*travel.OptionsButtonPicture[2]);
    EXPECT_EQ(GameDate, 400) << "no day passes";
    EXPECT_EQ(SelectedLocation, 0) << "nor does the selection move";
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Error"}));
}

TEST_F(OptionsPanel, SavingWithoutAShipInPlayIsRefusedAndExitAnsweredNoChangesNothing)
{
    TForm2& travel = StartOn(1600, 1000);
    // Leaves no ship in play, which is the condition that refuses the save.
    ClearGameState();
    travel.OptionsPanel->Show();
    // One run through the panel: save refused, quit declined, settings opened and closed, panel
    // closed. Then the window is closed, which asks once more and is answered yes. Each step needs
    // the box before it to be gone, so the order cannot change.
    script.Click("Form2_Big", "OptionsInterface3")
        .Call([] {
            EXPECT_EQ(FMessage3->Topic->Caption(), "N/A");
            EXPECT_EQ(FMessage3->LabelText->Caption(), "Please first start a new game before saving.");
        })
        .Click("FMessage3", "Interface2")
        .Click("Form2_Big", "Label34")
        .Call([] { EXPECT_EQ(FMessage4->Topic->Caption(), "Really quit?"); })
        .Click("FMessage4", "Interface3")
        .Call([&travel] {
            EXPECT_TRUE(travel.Modal());
            EXPECT_EQ(GameEnded, 0);
        })
        .Click("Form2_Big", "OptionsInterface6")
        .Call([] { EXPECT_TRUE(Form29->Modal()); })
        .Click("Form29", "Interface17")
        .Click("Form2_Big", "OptionsInterface8")
        .Call([&travel] { EXPECT_FALSE(travel.OptionsPanel->Visible()); })
        .CloseWindow()
        .Click("FMessage4", "Interface2");
    travel.ShowModal();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(GameEnded, 0) << "a yes to the close question does not mark the game as ended";
}

TEST_F(OptionsPanel, ThePanelsButtonsLightUnderThePointerUntilItsBackgroundIsCrossed)
{
    TForm2& travel = StartOn(1024, 768);
    travel.OptionsPanel->Show();
    // Answers the question that closing the window brings at the end of the script.
    boxes.Answer("FMessage4", 1);
    // A button's place in the array is three less than its picture's number: 2 goes with _05 and 5
    // with _08. Moving to the next button puts out the last one, and crossing the background
    // leaves none lit, which is state 0.
    script.MoveTo("Form2", "OptionsInterface5")
        .Call([&travel] {
            EXPECT_EQ(travel.OptionsButtonPicture[2]->PictureName(), "OptionsMenuON_05.jpg");
            EXPECT_EQ(travel.OptionsMenuHoverState, 2);
        })
        .MoveTo("Form2", "Label37")
        .Call([&travel] {
            EXPECT_EQ(travel.OptionsButtonPicture[2]->PictureName(), "OptionsMenu_05.jpg");
            EXPECT_EQ(travel.OptionsButtonPicture[5]->PictureName(), "OptionsMenuON_08.jpg");
        })
        .MoveTo("Form2", "Image4")
        .Call([&travel] {
            EXPECT_EQ(travel.OptionsButtonPicture[5]->PictureName(), "OptionsMenu_08.jpg");
            EXPECT_EQ(travel.OptionsMenuHoverState, 0);
        })
        .CloseWindow();
    travel.ShowModal();
    EXPECT_TRUE(script.Finished());
}

TEST_F(OptionsPanel, QuittingClosesTheFloatingWindowsSilentlyAndKeepsTheSoundSetting)
{
    TForm2& travel = StartOn(1024, 768);
    PlaySoundEffects = 1;
    // Neither on nor off, so a 9 left at the end would show that the window's close handler did
    // not run.
    uint8_t soundWhileClosing = 9;
    // Reads the setting while the window is closing, the one moment at which it is expected to be
    // off.
    Form35->OnClose = [&soundWhileClosing] { soundWhileClosing = PlaySoundEffects; };
    script.Call([&travel] {
        Form33->Show();
        Form35->Show();
        Form37->Show();
        // Marked as ended so that the screen closes without asking.
        GameEnded = 1;
        travel.Close();
    });
    travel.ShowModal();
    EXPECT_FALSE(Form33->Visible());
    EXPECT_FALSE(Form35->Visible());
    EXPECT_FALSE(Form37->Visible());
    EXPECT_EQ(soundWhileClosing, 0) << "closed without its sound";
    EXPECT_EQ(PlaySoundEffects, 1);
    // The handler refers to a local variable of this test and the window outlives the test, so the
    // handler has to be taken off here.
    Form35->OnClose = nullptr;
}
