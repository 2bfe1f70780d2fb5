// Drawing on a window or an offscreen surface. Coordinates are on the logical desktop; the canvas
// maps them onto its output with a scale and an offset.
#pragma once

#include "platform/Geometry.h"

#include <memory>
#include <string>

class Picture;

enum class TextAlign { Left, Centre, Right };

class Canvas {
public:
    struct Impl;
    explicit Canvas(std::unique_ptr<Impl> impl);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void SetTransform(double scale, int dx, int dy);
    void SetClip(const Rect& clip);
    void ClearClip();
    // Keeps every drawing inside this area of the output, whatever clip is set, until Unlimit: a
    // redraw of what changed leaves the rest of the output as it was.
    void LimitTo(const Rect& outputArea);
    void Unlimit();

    void FillRect(const Rect& r, Color color);
    void FrameRect(const Rect& r, Color color, int thickness = 1);
    void FillEllipse(const Rect& r, Color color);
    void FrameEllipse(const Rect& r, Color color, int thickness = 1);
    // Stretches the picture over `dst`. Transparent leaves out the pixels of the picture's
    // bottom-left colour and those within a few levels of it, which a JPEG leaves around it.
    void DrawPicture(const Picture& picture, const Rect& dst, bool transparent = false);
    // One line of text, cut at the rectangle, centred vertically. Draws nothing when no font is found.
    // `style` combines FontStyle bits.
    void DrawText(const std::string& text, const Rect& r, Color color, int sizePx, TextAlign align,
                  unsigned style = 0);

    Impl& Internals() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
