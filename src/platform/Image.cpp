#include "platform/Image.h"

#include "platform/Canvas.h"
#include "platform/Placeholder.h"

#include <algorithm>

Image::Image(Form& owner, std::string name) : Control(owner, std::move(name)) {}

bool Image::SetPicture(const std::string& name)
{
    pictureName_ = name;
    picture_ = LoadPicture(name);
    Invalidate();
    return name.empty() || picture_ != nullptr;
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

Rect Image::PictureRect(const Rect& screen) const
{
    int w = picture_->Width();
    int h = picture_->Height();
    if (proportional_ && w > 0 && h > 0) {
        // Shrinks a picture that is too big; grows a small one only with Stretch as well.
        double scale = std::min(double(screen.w) / w, double(screen.h) / h);
        if (scale < 1.0 || stretch_) {
            w = std::max(1, int(w * scale));
            h = std::max(1, int(h * scale));
        }
    } else if (stretch_) {
        return screen;
    }
    if (center_) return {screen.x + (screen.w - w) / 2, screen.y + (screen.h - h) / 2, w, h};
    return {screen.x, screen.y, w, h};
}

void Image::Paint(Canvas& canvas, const Rect& screen)
{
    if (pictureName_.empty()) return;
    if (!picture_) {
        DrawPlaceholder(canvas, screen, pictureName_, caption_);
        return;
    }
    canvas.DrawPicture(*picture_, PictureRect(screen), transparent_);
}
