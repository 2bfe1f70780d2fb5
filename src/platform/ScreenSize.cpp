/*
 * Answers with the override if there is one, otherwise asks SDL, starting its video part just for
 * the question when it is not running yet.
 */
#include "platform/ScreenSize.h"

#include <SDL.h>

#include <optional>

namespace {
constexpr ScreenSize FallbackSize{1024, 768};
std::optional<ScreenSize> screenOverride;
} // namespace

ScreenSize GetScreenSize()
{
    if (screenOverride) return *screenOverride;
    bool started = false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return FallbackSize;
        started = true;
    }
    SDL_DisplayMode mode;
    ScreenSize size = FallbackSize;
    // SDL numbers displays from 0; a mode without a positive size counts as no answer.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) size = {mode.w, mode.h};
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}

void OverrideScreenSize(int width, int height)
{
    screenOverride = ScreenSize{width, height};
}

void ClearScreenSizeOverride()
{
    screenOverride.reset();
}
