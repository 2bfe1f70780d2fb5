/*
 * Turns the walk's gestures into SDL events and pushes them on SDL's queue, where the game's event
 * loop finds them like real input. Mouse gestures start from a desktop point or a control, are
 * mapped to window coordinates and go out as a move followed by presses and releases.
 */
#include "windowwalk/WindowInput.h"

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/SdlEventSource.h"

#include <SDL.h>

#include <cstring>

namespace {
void PushMouse(Uint32 type, Point window, int clicks)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = Display::Current()->WindowId();
        e.motion.x = window.x;
        e.motion.y = window.y;
    } else {
        e.button.windowID = Display::Current()->WindowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = Uint8(clicks);
        e.button.x = window.x;
        e.button.y = window.y;
    }
    SDL_PushEvent(&e);
}

// The keys the walk presses, as the window system names them.
struct SentKey {
    int key;
    SDL_Keycode sdl;
};
// A key missing from this table is dropped by Press without an event, so a new key needs its row
// here.
constexpr SentKey SentKeys[] = {{Keys::F11, SDLK_F11}, {Keys::Return, SDLK_RETURN}};
} // namespace

namespace WindowInput {

void ClickAt(Point desktop, int clicks)
{
    if (!Display::Current()) return;
    // The desktop pixel is mapped as a 1 x 1 area and its middle is used, away from the edges
    // where rounding could pick a neighbour: an area {20, 40, 2, 2} gives (21, 41).
    const Rect pixel = Display::Current()->DesktopToWindowArea({desktop.x, desktop.y, 1, 1});
    const Point at{pixel.x + pixel.w / 2, pixel.y + pixel.h / 2};
    PushMouse(SDL_MOUSEMOTION, at, 0);
    // Each press carries its place in the series, so two clicks go out as down 1, up 1, down 2, up
    // 2.
    for (int click = 1; click <= clicks; ++click) {
        PushMouse(SDL_MOUSEBUTTONDOWN, at, click);
        PushMouse(SDL_MOUSEBUTTONUP, at, click);
    }
}

void Click(const Control& control, int clicks)
{
    // Clipped to the form's client area first, since the middle of a partly hidden control may lie
    // outside it.
    ClickAt(control.ScreenRect().Intersect(control.Owner().ClientScreenRect()).Centre(), clicks);
}

void Type(const std::string& text)
{
    if (!Display::Current()) return;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = Display::Current()->WindowId();
    // Longer text is cut to fit the event's fixed buffer; the last byte stays zero from the
    // initialisation and ends the string.
    std::strncpy(e.text.text, text.c_str(), sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

void Press(int key, unsigned shift)
{
    if (!Display::Current()) return;
    for (const SentKey& sent : SentKeys) {
        if (sent.key != key) continue;
        SDL_Event e{};
        e.key.windowID = Display::Current()->WindowId();
        e.key.keysym.sym = sent.sdl;
        e.key.keysym.mod = Uint16((shift & ShiftShift ? KMOD_LSHIFT : 0) | (shift & ShiftCtrl ? KMOD_LCTRL : 0) |
                                  (shift & ShiftAlt ? KMOD_LALT : 0));
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            e.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
        }
    }
}

void RequestQuit()
{
    // Carries no window id, so unlike the other gestures it needs no open window.
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

} // namespace WindowInput
