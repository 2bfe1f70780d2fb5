// Where the message loop takes its input from: the real window system or a scripted list of steps.
#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

enum class EventType {
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,  // `clicks` notches, positive away from the player (up)
    KeyDown,
    TextInput,
    CloseRequest,  // the window manager's close box, Alt+F4
    QuitRequest,   // the system asks the program to end: SIGINT, SIGTERM, SIGHUP
};

// Mouse positions are on the logical desktop.
struct Event {
    EventType type = EventType::MouseMove;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    int clicks = 1;  // 2 on the second press of a double click; the notches of a wheel turn
    int key = 0;
    unsigned shift = ShiftNone;
    std::string text;
};

class EventSource {
public:
    virtual ~EventSource() = default;

    // Milliseconds on this source's clock, which the timers run on.
    virtual uint64_t Now() = 0;
    // Gives the next input event. Returns false instead when the deadline (on Now()'s clock) came
    // first or something else woke the loop (a posted message); without a deadline it sleeps until
    // something happens.
    virtual bool Next(Event& event, std::optional<uint64_t> deadline) = 0;
    // Called from any thread after a message was posted, to wake a sleeping Next.
    virtual void Wake() {}
    // The loop calls this when the screen changed, so a source with a window can redraw it.
    virtual void Redraw() {}
};
