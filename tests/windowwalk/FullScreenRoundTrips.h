// The switches to full screen and back that the real-window walk makes on a screen, F11 twice and
// then Alt+Enter twice, each looked at once the window manager has given the window its new size:
// after every size change the window must show what a whole repaint of the same state shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class FullScreenRoundTrips {
public:
    // Takes the window's picture and compares it with a whole repaint; `step` names the switch and
    // the window's new size.
    using Look = std::function<void(const std::string& step)>;
    explicit FullScreenRoundTrips(Look look) : look_(std::move(look)) {}

    // Starts the round trips over on the screen that shows now.
    void Begin();
    bool Running() const;
    // The next key pressed, or the window looked at once it has settled; false while it settles.
    bool Step(uint64_t now);

private:
    Look look_;
    size_t next_ = SIZE_MAX;  // the switch to press next
    bool settling_ = false;   // a switch was pressed and its window not looked at yet
    uint64_t lastChange_ = 0;
    std::string lastSize_;
};
