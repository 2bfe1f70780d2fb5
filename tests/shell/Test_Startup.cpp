#include "shell/ShellTestSupport.h"

#include "audio/Halvo_Sound.h"
#include "files/UserFolder.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/PlatformTestSupport.h"
#include "platform/ScreenSize.h"
#include "platform/Timer.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Screen_Startup.h"
#include "state/Variables.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Layout, TheLargeLayoutNeedsMoreThan1400By880)
{
    const struct {
        int width, height;
        uint8_t large;
    } cases[] = {{1400, 1050, 0}, {1920, 880, 0}, {1401, 881, 1}, {1024, 768, 0}, {2560, 1440, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLargeLayout(c.width, c.height), c.large) << c.width << " x " << c.height;
}

TEST(Layout, ScalingTruncatesTowardZeroOnlyInTheLargeLayout)
{
    const struct {
        int32_t value, large;
    } cases[] = {{1, 1}, {3, 4}, {100, 150}, {-3, -4}, {0, 0}, {2000000000, 2147483647}};
    for (const auto& c : cases) {
        LargeLayout = 1;
        EXPECT_EQ(ScaleForLargeLayout(c.value), c.large) << c.value;
        LargeLayout = 0;
        EXPECT_EQ(ScaleForLargeLayout(c.value), c.value) << c.value;
    }
}

TEST_F(ShellTest, AWholeRunOpensTheScreensExitsAndWritesTheSettingsOnce)
{
    script.Click("Form1", "SpeedButton6")
        .Click("Form1", "Interface10")
        .Click("Form29", "Interface2")  // music off
        .Click("Form29", "Interface17")
        .Click("Form1", "Interface11")
        .Click("Form24", "Interface12")
        .Call([this] { EXPECT_FALSE(fs::exists(user.UserFolder())) << "nothing is written before the exit"; })
        .Click("Form1", "Interface13");
    Application::Instance().Run();

    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(Fbackground->Visible()) << "closing the background window ends the program";
    EXPECT_FALSE(Fbackground->Timer1->Enabled());
    EXPECT_EQ(StoredNumber(StoredValue::StartCounter), 1) << "no files: the counter starts from 0";
    EXPECT_EQ(StoredNumber(StoredValue::PlayMusic), 0);
    EXPECT_TRUE(fs::exists(user.UserFolder() / "GeneralData_Exp.str"));
}

TEST_F(ShellTest, TheTutorialHintShowsOnTheFirstThreeStartsOnly)
{
    const struct {
        int32_t stored;
        bool hint;
    } cases[] = {{2, true}, {3, false}, {0, true}};
    for (const auto& c : cases) {
        StoreSettings(c.stored, 1);
        StartUp();
        EXPECT_EQ(StartCounter, c.stored + 1);
        EXPECT_EQ(ChangeResolution, 0) << "read, then cleared at once";
        EXPECT_EQ(Form1->TutorialMessage_Panel->Visible(), c.hint) << "start " << c.stored + 1;
        EXPECT_EQ(Form1->TutorialMessage_Panel->Left(), 8);
        EXPECT_EQ(Form1->TutorialMessage_Panel->Top(), 295);
        EXPECT_TRUE(Fbackground->Timer1->Enabled());
    }
}

TEST_F(ShellTest, StartUpSetsTheRunsConstantsAndTheLayoutFromTheScreen)
{
    OverrideScreenSize(1600, 900);
    StartUp();
    EXPECT_EQ(LargeLayout, 1);
    EXPECT_EQ(Application::Instance().DesktopWidth(), 1400) << "the large layout's desktop, shown as the window asks";
    EXPECT_EQ(Fbackground->ClientHeight(), 880) << "the background covers the desktop";
    EXPECT_EQ(BaseYear, 2495);
    EXPECT_EQ(UiScalePercent, 100);
    EXPECT_EQ(OstrandCampaign + RandomSkillsMode + AlienStoryLineAvailable + BackgroundStoriesAvailable, 4);
    EXPECT_EQ(WebsiteUrl, "");
    EXPECT_EQ(Form1->Label3b->Caption(), "Highscores");
}

TEST_F(ShellTest, MusicStillPlayingStopsWithTheProgram)
{
    constexpr int IntroSlot = 2;
    script.Wait(1500)  // the music timer's first tick starts the introduction
        .Call([] { EXPECT_TRUE(MusicSlotPlayers[IntroSlot] && MusicSlotPlayers[IntroSlot]->IsPlaying()); })
        .Click("Form1", "SpeedButton6")
        .Click("Form1", "Interface13");
    Application::Instance().Run();
    for (int slot = FirstMusicSlot; slot <= LastMusicSlot; ++slot)
        EXPECT_EQ(MusicSlotPlayers[slot], nullptr) << "slot " << slot << " would be torn down after the audio device";
}

TEST_F(ShellTest, ClosingTheWindowEndsTheProgramAsExitDoes)
{
    StoreSettings(7);
    script.CloseWindow();
    Application::Instance().Run();
    EXPECT_FALSE(Fbackground->Visible());
    EXPECT_EQ(StoredNumber(StoredValue::StartCounter), 8);
}

TEST_F(ShellTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheProgramStillEnds)
{
    // A file where the user's folder belongs: nothing can be read or written there.
    std::ofstream(user.UserFolder()) << "in the way";
    BoxRecorder boxes(script);
    script.Click("Form1", "SpeedButton6").Click("Form1", "Interface13");
    Application::Instance().Run();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].box, "FMessage3");
    EXPECT_EQ(boxes[0].topic, "Settings not saved");
    EXPECT_NE(boxes[0].text.find("could not be written"), std::string::npos) << boxes[0].text;
    EXPECT_FALSE(Fbackground->Visible());
}

TEST_F(ShellTest, MissingMusicAndSoundsAreToldInOneLine)
{
    TempDataFolder data;
    data.Write("button.wav", {'R', 'I', 'F', 'F'});
    testing::internal::CaptureStderr();
    StartUp();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Vizizide 5: 31 music and sound files are missing from " + data.Path().string() +
                        "; the game plays without them (maxi.wav, mini.wav, Alert.wav and 28 more)\n"),
              std::string::npos)
        << told;
}

// A save cut off by a crash or a kill leaves its hidden temporary in the user's folder, and a kept
// file of the cache folder its own there; the next start removes each once it is a minute old, and
// leaves the saved games, the kept files and a younger one (another running game may be writing it)
// as they are.
TEST_F(ShellTest, StartUpRemovesTheLeftoversOfWritesCutOffOverAMinuteAgo)
{
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const struct {
        fs::path folder;
        std::vector<std::string> old, young;
    } folders[] = {
        {user.UserFolder(), {"Ada.vg2", ".Ada.vg2:saving-Ab12Cd"}, {".Ada.vg2:saving-Xy34Zw"}},
        {CacheFolder(), {"sky-pixels", ".sky-pixels:saving-Ab12Cd", ".first-frame-pictures:saving-Qr56St"},
         {".sky-pixels:saving-Xy34Zw"}},
    };
    for (const auto& f : folders) {
        fs::create_directories(f.folder);
        for (const std::string& name : f.young) std::ofstream(f.folder / name) << "being written";
        for (const std::string& name : f.old) {
            std::ofstream(f.folder / name) << "left";
            fs::last_write_time(f.folder / name, longAgo);
        }
    }

    StartUp();
    const std::vector<std::string> expected[] = {{".Ada.vg2:saving-Xy34Zw", "Ada.vg2"},
                                                 {".sky-pixels:saving-Xy34Zw", "sky-pixels"}};
    for (size_t i = 0; i < std::size(folders); ++i) {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folders[i].folder))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, expected[i]) << folders[i].folder;
    }
}

// A folder may be shared with other users: the start removes only the player's own leftovers.
TEST_F(ShellTest, StartUpLeavesAnotherUsersLeftoversAlone)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a file of another user here";
    constexpr uid_t AnotherUser = 54321;
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const fs::path leftovers[] = {user.UserFolder() / ".Ada.vg2:saving-Ab12Cd",
                                  CacheFolder() / ".sky-pixels:saving-Ab12Cd"};
    for (const fs::path& leftover : leftovers) {
        fs::create_directories(leftover.parent_path());
        std::ofstream(leftover) << "left";
        ASSERT_EQ(::chown(leftover.c_str(), AnotherUser, AnotherUser), 0) << leftover;
        fs::last_write_time(leftover, longAgo);
    }

    StartUp();
    for (const fs::path& leftover : leftovers) EXPECT_TRUE(fs::exists(leftover)) << leftover;
}
