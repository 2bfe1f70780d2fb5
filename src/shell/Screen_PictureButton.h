// A picture button with its caption, in one call: the picture shows its plain or lit file as the
// screen's hover pictures say, the caption lies over it in the look of every button caption, and
// both take the mouse as the button.
#pragma once

#include "platform/Geometry.h"
#include "shell/Screen_HoverPictures.h"

#include <functional>
#include <string>

class Control;
class Form;
class Image;
class Label;

struct PictureButtonLayout {
    std::string pictureName;
    std::string captionName;
    Rect bounds;
    std::string caption;
    HoverPictures::PictureFor pictures;
    Rect captionBounds = {};  // empty: the caption covers the whole picture
    Control* parent = nullptr;
};

struct PictureButton {
    Image* picture;
    Label* caption;
};

// Adds the button as number `number` of `hover`; `press` runs when either control is pressed.
PictureButton AddPictureButton(Form& form, HoverPictures& hover, int number, const PictureButtonLayout& layout,
                               std::function<void(Control&)> press,
                               HoverPictures::PressOn pressOn = HoverPictures::PressOn::Click);

// A row of a screen's table of picture buttons, which the screen walks through to add them: the
// button's number among the screen's hover pictures, the number of its picture files and of its
// control InterfaceN, its caption label and text, its handler and, where the screen does not work
// it out from the row's place, where it lies.
template <class Screen>
struct ScreenButton {
    int item;
    int control;
    const char* captionName;
    const char* caption;
    void (Screen::*click)(Control&);
    Rect bounds = {};

    // A press on the button runs its handler on `screen`.
    std::function<void(Control&)> PressOn(Screen& screen) const
    {
        return [&screen, click = click](Control& sender) { (screen.*click)(sender); };
    }
};
