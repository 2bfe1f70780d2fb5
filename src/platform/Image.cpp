/*
 * Keeps the state of a picture control and draws it: sky, picture, small drawing or placeholder.
 * Paint, ShownPictureRect and Opaque all reach the file through LoadedPicture, which looks it up
 * on first need, and place it with PictureRect. The picture shown before and the last small
 * drawing are held as well, so switching back or repainting at one size loads nothing again.
 */
#include "platform/Image.h"

#include "platform/Canvas.h"
#include "platform/Placeholder.h"

#include <algorithm>
#include <utility>

namespace {
PictureShownObserver shownObserver = nullptr;
// Shrunk by more than this, a picture looks for its small drawing.
constexpr double FarBelowDrawnSize = 0.5;
} // namespace

std::string SmallDrawingName(const std::string& pictureName, int controlWidth, int controlHeight)
{
    // The size goes before the last dot; a name without one gets it at the end: "Logo" at 65 x 59
    // becomes "Logo@65x59".
    const size_t dot = pictureName.rfind('.');
    const std::string stem = dot == std::string::npos ? pictureName : pictureName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : pictureName.substr(dot);
    return stem + "@" + std::to_string(controlWidth) + "x" + std::to_string(controlHeight) + extension;
}

void SetPictureShownObserver(PictureShownObserver observer)
{
    shownObserver = observer;
}

Image::Image(Form& owner, std::string name) : Control(owner, std::move(name)) {}

void Image::SetPicture(const std::string& name)
{
    // The screens name their pictures again on every refresh: the same one is found already.
    if (name == pictureName_) return;
    // Naming A, B, then A again swaps the two sets, lookup result included. Naming a third picture
    // C drops the older of the two.
    if (name == before_.name) {
        std::swap(pictureName_, before_.name);
        std::swap(lookedUp_, before_.lookedUp);
        std::swap(picture_, before_.picture);
    } else {
        before_ = {std::move(pictureName_), lookedUp_, std::move(picture_)};
        pictureName_ = name;
        picture_.reset();
        lookedUp_ = false;
    }
    Invalidate();
}

const Picture* Image::LoadedPicture() const
{
    if (!lookedUp_) {
        picture_ = LoadPicture(pictureName_);
        // Set even when nothing was loaded, so a missing file is looked for once and not at every
        // paint.
        lookedUp_ = true;
    }
    return picture_.get();
}

void Image::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Invalidate();
}

void Image::SetStretch(bool on)
{
    stretch_ = on;
    Invalidate();
}

void Image::SetProportional(bool on)
{
    proportional_ = on;
    Invalidate();
}

void Image::SetCenter(bool on)
{
    center_ = on;
    Invalidate();
}

void Image::SetTransparent(bool on)
{
    transparent_ = on;
    Invalidate();
}

void Image::SetShowsSky(bool on)
{
    showsSky_ = on;
    Invalidate();
}

const Picture* Image::SmallDrawing(const Picture& picture, const Rect& screen) const
{
    if ((!stretch_ && !proportional_) || picture.Width() == 0 || picture.Height() == 0) return nullptr;
    const double across = double(screen.w) / picture.Width(), down = double(screen.h) / picture.Height();
    // Proportional drawing uses the smaller scale, plain stretching counts the larger. A 200 x 100
    // picture in 80 x 60 scales by 0.4 and 0.6: proportional looks for a small drawing, stretched
    // does not.
    const double shown = proportional_ ? std::min(across, down) : std::max(across, down);
    if (shown >= FarBelowDrawnSize) return nullptr;
    const std::string name = SmallDrawingName(pictureName_, screen.w, screen.h);
    // The name holds both the picture and the control's size, so a change of either misses here
    // and loads anew. A null result is remembered too.
    if (name != smallName_) {
        smallName_ = name;
        small_ = LoadPicture(name);
    }
    return small_.get();
}

Rect Image::PictureRect(const Picture& picture, const Rect& screen) const
{
    int w = picture.Width();
    int h = picture.Height();
    if (proportional_ && w > 0 && h > 0) {
        // Shrinks a picture that is too big; grows a small one only with Stretch as well.
        double scale = std::min(double(screen.w) / w, double(screen.h) / h);
        if (scale < 1.0 || stretch_) {
            // A 300 x 100 picture in 150 x 100 scales by 0.5 to 150 x 50. The floor of 1 keeps a
            // very thin picture from vanishing.
            w = std::max(1, int(w * scale));
            h = std::max(1, int(h * scale));
        }
    } else if (stretch_) {
        return screen;
    }
    // A picture larger than its control gets a negative offset and overhangs both sides about
    // equally.
    if (center_) return {screen.x + (screen.w - w) / 2, screen.y + (screen.h - h) / 2, w, h};
    return {screen.x, screen.y, w, h};
}

Rect Image::ShownPictureRect() const
{
    const Rect screen = ScreenRect();
    if (showsSky_) return screen;
    if (pictureName_.empty()) return {};
    const Picture* picture = LoadedPicture();
    return picture ? PictureRect(*picture, screen) : screen;
}

void Image::Paint(Canvas& canvas, const Rect& screen)
{
    if (showsSky_) {
        canvas.DrawSky(screen);
        return;
    }
    if (pictureName_.empty()) return;
    const Picture* picture = LoadedPicture();
    if (!picture) {
        DrawPlaceholder(canvas, screen, pictureName_, caption_);
        return;
    }
    const Picture* small = SmallDrawing(*picture, screen);
    if (small) picture = small;
    // Worked out from the drawing chosen above, whose own size may differ from the full picture's.
    const Rect place = PictureRect(*picture, screen);
    if (shownObserver) shownObserver(small ? smallName_ : pictureName_, picture->Width(), picture->Height(), place);
    canvas.DrawPicture(*picture, place, transparent_);
}

bool Image::Opaque() const
{
    if (showsSky_) return true;
    if (transparent_ || pictureName_.empty()) return false;
    const Picture* picture = LoadedPicture();
    const Rect screen = ScreenRect();
    // A placeholder does not count as opaque, nor does a picture that leaves part of the control
    // bare.
    return picture && PictureRect(*picture, screen).Intersect(screen) == screen;
}
