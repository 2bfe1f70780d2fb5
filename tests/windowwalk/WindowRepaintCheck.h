// The real-window walk's look at its own window: what the window shows after a step, against the
// same state painted whole again aside. Old pixels that a repaint of only the changed parts left
// behind (the frame of a closed box, a strip of the screen before) are recorded with the screen and
// the rectangle, and the whole repaint is kept beside the walk's picture for a person to compare.
#pragma once

#include "platform/Picture.h"

#include <filesystem>
#include <string>

class WindowRepaintCheck {
public:
    explicit WindowRepaintCheck(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Compares what the window shows now (`shown`, as read from it and kept as `picture`.bmp) with
    // a whole repaint; `screen` names what it shows. Nothing changes the state between the two, so
    // a blinking light is alike in both.
    void Look(const std::string& screen, const Picture& shown, const std::string& picture);

private:
    std::filesystem::path folder_;
};
