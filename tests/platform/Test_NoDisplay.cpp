// Without a desktop the game must not fall back to a video driver that draws nowhere and run
// unseen: it says so and stops, unless such a driver is asked for by name.
#include "platform/SdlEventSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {
// Sets a variable of the environment, or takes it out, for the life of the object.
class Environment {
public:
    explicit Environment(const char* name, const char* value = nullptr) : name_(name)
    {
        if (const char* old = std::getenv(name)) previous_ = old, had_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment()
    {
        if (had_)
            setenv(name_, previous_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string previous_;
    bool had_ = false;
};
} // namespace

TEST(NoDisplay, IsReportedInsteadOfRunningUnseen)
{
    Environment driver("SDL_VIDEODRIVER"), x11("DISPLAY"), wayland("WAYLAND_DISPLAY");
    try {
        auto display = Display::Open("No display");
        // A console with a graphics device can still show the game.
        const std::string used = display->Driver();
        EXPECT_NE(used, "offscreen");
        EXPECT_NE(used, "dummy");
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.rfind("No display to show the game on (DISPLAY is not set, WAYLAND_DISPLAY is not set)", 0), 0u)
            << text;
        EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    }
}

TEST(NoDisplay, ADriverThatDrawsNowhereIsUsedWhenAskedFor)
{
    Environment driver("SDL_VIDEODRIVER", "dummy"), x11("DISPLAY"), wayland("WAYLAND_DISPLAY");
    auto display = Display::Open("Asked for");
    EXPECT_EQ(display->Driver(), "dummy");
}
