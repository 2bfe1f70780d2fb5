// Where a screen's texts are printed: the rectangle each line of a showing label covers, as the
// label draws it, so that a test can tell two texts printed over each other.
#pragma once

#include "platform/Geometry.h"

#include <string>
#include <vector>

class Form;

struct PrintedText {
    std::string control;
    std::string text;
    bool onPlate;              // the label paints its background, hiding what lies under it
    std::vector<Rect> lines;   // on the desktop, those that no panel painted later hides
};

// Every showing label of the form with a text, in the order they are painted.
std::vector<PrintedText> PrintedTexts(const Form& form);
// "a" over "b" for each text that prints, see-through, over a line of a text painted before it.
std::vector<std::string> TextsPrintedOverOthers(const Form& form);
