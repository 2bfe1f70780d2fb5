// The player's first minutes in a real window: the game, started under a real X server (Xvfb)
// with a window manager (openbox) on screens of two sizes, opens its window maximised and plays the
// tutorial from the start menu through a new captain with a background story, the first trade and
// mission to the end of its combat and its reward, switching to full screen and back on the travel
// screen and in the combat, then goes back to the start menu and through the credits by itself
// (the tests' program vizizide5_window_walk, windowwalk/WindowWalk.h), every click and key sent
// through the window. What it drew there leaves no text outside its control and no placeholder, at
// each step and after every switch the window shows what a whole repaint of the same state shows,
// and full screen fills the screen and gives back the maximised window. The walk and a picture of
// the window at each step are kept in build/screens/real-window/. Skipped, saying why, where Xvfb or
// openbox is not installed (tools/setup.sh installs both).
#include "support/ChildProcess.h"
#include "support/Screenshots.h"
#include "support/TempHome.h"
#include "support/VirtualDesktop.h"
#include "windowwalk/WalkRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The walk takes about half a minute; a stuck one gives up by itself well before this.
constexpr auto WalkLimit = 180s;

struct ScreenSize {
    const char* name;
    int width;
    int height;
};

void PrintTo(const ScreenSize& screen, std::ostream* out)
{
    *out << screen.name;
}

std::vector<std::string> LinesOf(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// The walk's pictures after a switch to full screen or back, in the order taken: the key, the
// window's state and its size, as the line ends (windowwalk/WalkRecords.h).
struct SwitchSeen {
    std::string key;
    std::string state;
    std::string size;
};

std::vector<SwitchSeen> SwitchesSeen(const std::vector<std::string>& walk)
{
    std::vector<SwitchSeen> seen;
    for (const std::string& line : walk)
        for (const char* key : FullScreenKeys) {
            const size_t at = line.rfind(", " + std::string(key) + ": ");
            if (at == std::string::npos) continue;
            const std::string rest = line.substr(at + std::strlen(key) + 4);
            const size_t comma = rest.find(", ");
            seen.push_back({key, rest.substr(0, comma), comma == std::string::npos ? "" : rest.substr(comma + 2)});
        }
    return seen;
}

// On the travel screen and in the combat, F11 and then Alt+Enter each switched to full screen, the
// size of the whole screen, and back to the same window each time, maximised as it was opened.
void ExpectFullScreenRoundTrips(const std::vector<std::string>& walk, const ScreenSize& screen)
{
    const std::vector<SwitchSeen> seen = SwitchesSeen(walk);
    constexpr size_t ScreensSwitched = 2, SwitchesEach = 4;
    ASSERT_EQ(seen.size(), ScreensSwitched * SwitchesEach) << "the switches the walk made:" << Joined(walk);
    const std::string wholeScreen = std::to_string(screen.width) + " x " + std::to_string(screen.height);
    for (size_t i = 0; i < seen.size(); ++i) {
        const bool toFullScreen = i % 2 == 0;
        EXPECT_EQ(seen[i].key, FullScreenKeys[i % SwitchesEach / 2]) << "switch " << i + 1;
        EXPECT_EQ(seen[i].state, toFullScreen ? FullScreenState : WindowState) << "after switch " << i + 1;
        if (toFullScreen)
            EXPECT_EQ(seen[i].size, wholeScreen) << "full screen after switch " << i + 1;
        else
            EXPECT_EQ(seen[i].size, seen[1].size) << "the window after switch " << i + 1;
    }
    EXPECT_EQ(seen[1].size.substr(0, seen[1].size.find(' ')), std::to_string(screen.width))
        << "the window the walk left full screen for is maximised";
}

class RealWindow : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(RealWindow, TheTutorialThroughItsCombatAndBackToTheStartMenuIsDrawnWholeAndFresh)
{
    if (const std::string missing = VirtualDesktop::Missing(); !missing.empty())
        GTEST_SKIP() << missing << " (tools/setup.sh installs both): the game is not tried in a real window";
    const ScreenSize screen = GetParam();
    const fs::path folder = TestOutputFile("real-window") / screen.name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    const TempHome home;  // the program keeps its settings there
    std::unique_ptr<VirtualDesktop> desktop;
    try {
        desktop = std::make_unique<VirtualDesktop>(screen.width, screen.height);
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
    const std::string display = desktop->Name();

    // Under the sanitizers the window system's libraries (D-Bus, the X server's drawing driver) keep
    // blocks that leak checking would blame on the program; the game's own memory is checked by the
    // tests that run it headless.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string noLeakCheck = (sanitizer && *sanitizer ? std::string(sanitizer) + ":" : "") + "detect_leaks=0";
    ChildProcess game({VIZIZIDE_WINDOW_WALK, folder.string()}, {{"DISPLAY", display},
                                           {"ASAN_OPTIONS", noLeakCheck},
                                           {"WAYLAND_DISPLAY", ""},
                                           {"SDL_VIDEODRIVER", ""},
                                           {"SDL_AUDIODRIVER", "dummy"},
                                           {"VIZIZIDE_DATA", VIZIZIDE_GAMEDATA_DIR}});
    const std::optional<int> status = game.WaitFor(WalkLimit);
    const std::vector<std::string> walk = LinesOf(folder / WalkLog);
    ASSERT_TRUE(status) << "the program did not end within " << WalkLimit.count() << " s; its walk:" << Joined(walk);
    EXPECT_EQ(*status, 0) << "its walk:" << Joined(walk);
    ASSERT_FALSE(walk.empty()) << "the program did not walk: no " << (folder / WalkLog);
    EXPECT_NE(walk.back().find(WalkedToTheEnd), std::string::npos) << Joined(walk);

    // Maximised, the window holds the layout: shown 1:1 or larger, never shrunk.
    ASSERT_GE(walk.size(), 2u) << Joined(walk);
    const std::string& window = walk[walk.size() - 2];
    const size_t scaleAt = window.find(WindowScaleWord);
    ASSERT_NE(scaleAt, std::string::npos) << Joined(walk);
    EXPECT_GE(std::stod(window.substr(scaleAt + std::strlen(WindowScaleWord))), 1.0)
        << "the maximised window shows the desktop shrunk: " << window;

    ExpectFullScreenRoundTrips(walk, screen);

    for (const std::string& line : LinesOf(folder / OverflowRecord))
        ADD_FAILURE() << "a text leaves its control (screen, control, text): " << line;
    for (const std::string& line : LinesOf(folder / PlaceholderRecord))
        ADD_FAILURE() << "a picture is drawn as a placeholder: " << line;
    for (const std::string& line : LinesOf(folder / StalePixelsRecord))
        ADD_FAILURE() << "the window differs from a whole repaint (screen, area, pictures in " << folder.string()
                      << "): " << line;
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, RealWindow,
                         ::testing::Values(ScreenSize{"Full_HD", 1920, 1080}, ScreenSize{"Laptop", 1366, 768}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.name); });

} // namespace
