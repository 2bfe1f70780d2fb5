// The real window: the background window on the display, and the event source that reads its input.
#pragma once

#include "platform/EventSource.h"
#include "platform/Picture.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// The one window of the program: a normal desktop window, opened maximized and resizable, showing
// the logical desktop scaled to fit with its aspect kept.
class Display {
public:
    // Throws std::runtime_error with the window system's text when no window can be opened.
    static std::unique_ptr<Display> Open(const std::string& title);
    ~Display();

    // Draws what changed on the screen and shows it.
    void Present();
    // Keeps the first sky the window shows in that file for the next start, and shows a sky kept
    // there by a start before without decoding its picture (platform/KeptSky.h).
    void KeepSkyBetweenRuns(const std::filesystem::path& file);
    // Shows the whole window again at the loop's next present: the window system lost its picture
    // (an expose), while the window's own pixels kept it.
    void ShowAgain();
    // Draws and shows the whole window at the loop's next present: a change of the window's size or
    // state gives it new pixels, also when it ends at the size it had (full screen and back).
    void RepaintWhole();
    // Maps a point of the window (in window coordinates) to the logical desktop.
    Point ToDesktop(int x, int y) const;
    // The window system's driver that shows the window ("x11", "wayland", ...).
    std::string Driver() const;
    // Full screen (the desktop's size, no frame) or back to the window it came from.
    void ToggleFullScreen();
    // Gives the window that size, as a player dragging its edge does (a maximised one is restored first).
    void SetWindowSize(int width, int height);

    // The display open now, if any (there is one window per program).
    static Display* Current();
    uint32_t WindowId() const;
    // Where a rectangle of the desktop lies in the window, in the window's own coordinates.
    Rect DesktopToWindowArea(const Rect& desktop) const;
    // The area of the window that the last present sent to the display (empty when nothing changed).
    Rect LastShown() const;
    // The bytes the window keeps as textures: the pictures and texts it showed lately and the sky.
    size_t TextureBytes() const;
    // The window's picture as last presented; null when it cannot be read.
    PicturePtr ReadFrame() const;
    // The same state painted whole again aside, as a window that has just opened would show it,
    // leaving the window as it is; null when the renderer cannot paint aside. Told apart from
    // ReadFrame, it shows what a repaint of only the changed parts missed.
    PicturePtr PaintWholeFrame() const;

    struct Impl;

private:
    explicit Display(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The desktop's keys that switch between full screen and a window: F11 and Alt+Enter.
bool IsFullScreenToggle(int key, unsigned shift);

union SDL_Event;

// Asked each time the real window's loop is about to wait and no input is queued: a program that
// plays itself in its window (the tests' real-window walk) makes its gestures there.
void SetLoopIdleHook(std::function<void()> hook);

class SdlEventSource : public EventSource {
public:
    explicit SdlEventSource(Display& display);
    // The loop lets go of a source that goes while it is still the loop's, as on the way out of an
    // exception: a timer changed at exit (the audio device closing) reads the clock without it.
    ~SdlEventSource() override;
    SdlEventSource(const SdlEventSource&) = delete;
    SdlEventSource& operator=(const SdlEventSource&) = delete;

    uint64_t Now() override;
    bool Next(Event& event, std::optional<uint64_t> deadline) override;
    void Wake() override;
    void Redraw() override;

private:
    Display& display_;
    uint32_t wakeEvent_;
    // SDL's drivers that draw nowhere cannot wait for events, and SDL would look for one every
    // millisecond instead: with them the loop sleeps here until a message is posted or a timer is due.
    bool sleepsItself_;
    std::mutex wakeMutex_;
    std::condition_variable woken_;
    bool wakePending_ = false;

    bool Take(SDL_Event& event, std::optional<uint64_t> deadline);
    // The loop's event for a window system's one; false for one that only did its work here.
    bool Translate(const SDL_Event& from, Event& event);
    bool SleepFor(SDL_Event& event, std::optional<uint64_t> deadline);
};
