// A picture control, also the game's picture button. With no picture it is an invisible area that
// still takes the mouse (the screens use such areas to remove highlights).
#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"

#include <string>

class Image : public Control {
public:
    Image(Form& owner, std::string name);

    // Shows the picture of that bare name; "" empties the control. The file is looked for and
    // decoded when the control is first drawn: the controls of a screen the player never opens cost
    // neither. A missing or damaged picture is drawn as the placeholder and the game goes on.
    // The picture shown before is kept, so that a light or a button going back to it looks up nothing.
    void SetPicture(const std::string& name);
    const std::string& PictureName() const { return pictureName_; }
    // Whether the picture can be shown; decodes it now when it was not yet.
    bool PictureLoaded() const { return LoadedPicture() != nullptr; }
    // The text of the placeholder; the file's stem when empty.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    void SetCenter(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    // For a picture of space behind a screen: the control shows the window's one sky instead, the
    // part that lies under it, so that the screen's space and the desktop's around it are one. The
    // picture's name stays the control's; its file is not read.
    void SetShowsSky(bool on);

    // Where the picture lies on the desktop as it is drawn: a picture smaller than its control covers
    // only part of it; a placeholder covers all of it. Empty when the control shows nothing.
    Rect ShownPictureRect() const;

    void Paint(Canvas& canvas, const Rect& screen) override;
    bool Opaque() const override;

private:
    std::string pictureName_;
    // Whether the picture was looked for since it was named; picture_ holds the answer then.
    mutable bool lookedUp_ = false;
    mutable PicturePtr picture_;
    // The same of the picture shown before.
    struct Shown {
        std::string name;
        bool lookedUp = false;
        PicturePtr picture;
    } before_;
    std::string caption_;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool showsSky_ = false;

    // The small drawing last looked for, by its name (SmallDrawingName).
    mutable std::string smallName_;
    mutable PicturePtr small_;

    const Picture* LoadedPicture() const;
    // The small drawing to show in place of the picture when it is shown far below its drawn size
    // and the data folder holds one for a control of this size; nullptr otherwise.
    const Picture* SmallDrawing(const Picture& picture, const Rect& screen) const;
    Rect PictureRect(const Picture& picture, const Rect& screen) const;
};

// A picture that a control shrinks to under half its drawn size reads badly: its words become dots.
// Such a picture may have its own small drawing for a control of that size, named after it with the
// control's size ("FederationLogo.jpg" in a 65 x 59 place: "FederationLogo@65x59.jpg"), which the
// control then shows in its place, fitted as the picture would have been.
std::string SmallDrawingName(const std::string& pictureName, int controlWidth, int controlHeight);

// Told the name, the drawn size and the place of every picture an Image shows; the tests look for
// pictures shown at another shape than they were drawn at.
using PictureShownObserver = void (*)(const std::string& pictureName, int pictureWidth, int pictureHeight, const Rect& place);
void SetPictureShownObserver(PictureShownObserver observer);
