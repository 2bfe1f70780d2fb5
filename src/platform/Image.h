// A picture control, also the game's picture button. With no picture it is an invisible area that
// still takes the mouse (the screens use such areas to remove highlights).
#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"

#include <string>

class Image : public Control {
public:
    Image(Form& owner, std::string name);

    // Loads the picture of that bare name; "" empties the control. False when the file is missing
    // or damaged: the placeholder is drawn instead and the game goes on.
    bool SetPicture(const std::string& name);
    const std::string& PictureName() const { return pictureName_; }
    bool PictureLoaded() const { return picture_ != nullptr; }
    // The text of the placeholder; the file's stem when empty.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);

    void Paint(Canvas& canvas, const Rect& screen) override;

private:
    std::string pictureName_;
    PicturePtr picture_;
    std::string caption_;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;

    Rect PictureRect(const Rect& screen) const;
};
