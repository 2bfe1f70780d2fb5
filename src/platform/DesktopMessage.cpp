/*
 * Reads the environment to tell whether a box could be seen, then shows one without a parent
 * window, which SDL allows before SDL_Init.
 */
#include "platform/DesktopMessage.h"

#include <SDL.h>

void ShowDesktopError(const std::string& title, const std::string& text)
{
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) return;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}
