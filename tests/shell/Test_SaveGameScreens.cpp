/*
 * Takes a game through the save and load dialogs by a bare typed name, leaving the folder and
 * extension to the dialog. The keys are queued first, because SaveGame and LoadGame return only
 * after the dialog is answered. A good file must bring back the cleared state, and a bad one must
 * leave the running game as it was.
 */
#include "shell/ShellTestSupport.h"

#include "platform/Timer.h"
#include "headless/BoxRecorder.h"
#include "shell/SavedGameDialogs.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_StartMenu.h"
#include "state/Variables.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
class SaveGameScreens : public ShellTest {};
}

TEST_F(SaveGameScreens, SaveAndLoadGoThroughTheGamesDialogsAndTimersRunAgain)
{
    ClearGameState();
    PlayerName = "Ayla";
    GameDate = 321;
    script.Type("first voyage").Key(Keys::Return);
    SaveGame();
    const fs::path saved = user.SavedGame("first voyage");
    ASSERT_TRUE(fs::exists(saved));

    ClearGameState();
    // Made only after the save, so the single box counted below belongs to the load.
    BoxRecorder boxes(script);
    script.Type("first voyage").Key(Keys::Return);
    EXPECT_TRUE(LoadGame());
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].box, "FMessage3");
    EXPECT_EQ(boxes[0].topic, "Game loaded!");
    EXPECT_EQ(PlayerName, "Ayla");
    EXPECT_EQ(GameDate, 321);
    EXPECT_TRUE(Fbackground->Timer1->Enabled());
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_TRUE(Form1->Timer2->Enabled());
}

TEST_F(SaveGameScreens, ADamagedFileIsRefusedInTheInformationBox)
{
    user.WriteInUserFolder("broken.vg2", "not a saved game");
    ClearGameState();
    GameDate = 77;
    BoxRecorder boxes(script);
    script.Type("broken").Key(Keys::Return);
    EXPECT_FALSE(LoadGame());
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].box, "FMessage3");
    EXPECT_EQ(boxes[0].text, "Cannot load the selected file.");
    EXPECT_EQ(GameDate, 77);
}
