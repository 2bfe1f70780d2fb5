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
