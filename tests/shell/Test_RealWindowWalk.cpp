// The player's first minutes in a real window: the program, started under a real X server (Xvfb)
// with a window manager (openbox) on screens of two sizes, opens its window maximised and plays the
// tutorial from the start menu through a new captain with a background story, the first trade and
// mission to the end of its combat and its reward, then goes back to the start menu and through the
// credits by itself (shell/Screen_WindowWalk.h), every click sent through the window. What it drew
// there leaves no text outside its control and no placeholder, and at each step the window shows
// what a whole repaint of the same state shows. The walk and a picture of the window at each step
// are kept in build/screens/real-window/. Skipped, saying why, where Xvfb or openbox is
// not installed (tools/setup.sh installs both).
#include "shell/Screen_WindowRepaintCheck.h"
#include "shell/Screen_WindowWalk.h"
#include "support/ChildProcess.h"
#include "support/Screenshots.h"
#include "support/TempHome.h"
#include "support/VirtualDesktop.h"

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
    ChildProcess game({VIZIZIDE_PROGRAM}, {{"DISPLAY", display},
                                           {"ASAN_OPTIONS", noLeakCheck},
                                           {"WAYLAND_DISPLAY", ""},
                                           {"SDL_VIDEODRIVER", ""},
                                           {"SDL_AUDIODRIVER", "dummy"},
                                           {"VIZIZIDE_DATA", VIZIZIDE_GAMEDATA_DIR},
                                           {"VIZIZIDE_WALK", folder.string()}});
    const std::optional<int> status = game.WaitFor(WalkLimit);
    const std::vector<std::string> walk = LinesOf(folder / "walk.log");
    ASSERT_TRUE(status) << "the program did not end within " << WalkLimit.count() << " s; its walk:" << Joined(walk);
    EXPECT_EQ(*status, 0) << "its walk:" << Joined(walk);
    ASSERT_FALSE(walk.empty()) << "the program did not walk: no " << (folder / "walk.log");
    EXPECT_NE(walk.back().find(WalkedToTheEnd), std::string::npos) << Joined(walk);

    // Maximised, the window holds the layout: shown 1:1 or larger, never shrunk.
    ASSERT_GE(walk.size(), 2u) << Joined(walk);
    const std::string& window = walk[walk.size() - 2];
    const size_t scaleAt = window.find(WindowScaleWord);
    ASSERT_NE(scaleAt, std::string::npos) << Joined(walk);
    EXPECT_GE(std::stod(window.substr(scaleAt + std::strlen(WindowScaleWord))), 1.0)
        << "the maximised window shows the desktop shrunk: " << window;

    for (const std::string& line : LinesOf(folder / "overflow.txt"))
        ADD_FAILURE() << "a text leaves its control (screen, control, text): " << line;
    for (const std::string& line : LinesOf(folder / "placeholders.txt"))
        ADD_FAILURE() << "a picture is drawn as a placeholder: " << line;
    for (const std::string& line : LinesOf(folder / StalePixelsRecord))
        ADD_FAILURE() << "the window differs from a whole repaint (screen, area, pictures in " << folder.string()
                      << "): " << line;
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, RealWindow,
                         ::testing::Values(ScreenSize{"Full_HD", 1920, 1080}, ScreenSize{"Laptop", 1366, 768}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.name); });

} // namespace
