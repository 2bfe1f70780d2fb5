#include "windowwalk/FullScreenRoundTrips.h"

#include "platform/SdlEventSource.h"
#include "windowwalk/WalkRecords.h"
#include "windowwalk/WindowInput.h"

#include <SDL.h>

#include <iterator>

namespace {
struct Switch {
    const char* name;
    int key;
    unsigned shift;
};
constexpr Switch Switches[] = {{FullScreenKeys[0], Keys::F11, ShiftNone},
                               {FullScreenKeys[0], Keys::F11, ShiftNone},
                               {FullScreenKeys[1], Keys::Return, ShiftAlt},
                               {FullScreenKeys[1], Keys::Return, ShiftAlt}};
// The window manager answers a switch with a few changes of the window's size and state in quick
// succession; the window has its place once none came for this long.
constexpr uint64_t SettleMs = 600;

// "full screen, 1920 x 1080" or "window, 1920 x 1061".
std::string WindowAndSize()
{
    SDL_Window* window = Display::Current() ? SDL_GetWindowFromID(Display::Current()->WindowId()) : nullptr;
    if (!window) return "no window";
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return std::string(full ? FullScreenState : WindowState) + ", " + std::to_string(width) + " x " +
           std::to_string(height);
}
} // namespace

void FullScreenRoundTrips::Begin()
{
    next_ = 0;
    settling_ = false;
}

bool FullScreenRoundTrips::Running() const
{
    return next_ < std::size(Switches) || settling_;
}

bool FullScreenRoundTrips::Step(uint64_t now)
{
    if (!Running()) return false;
    const std::string size = WindowAndSize();
    if (size != lastSize_) {
        lastSize_ = size;
        lastChange_ = now;
    }
    if (settling_) {
        if (now - lastChange_ < SettleMs) return false;
        settling_ = false;
        look_(std::string(Switches[next_ - 1].name) + ": " + size);
        return true;
    }
    const Switch& pressed = Switches[next_++];
    WindowInput::Press(pressed.key, pressed.shift);
    settling_ = true;
    lastChange_ = now;
    return true;
}
