/*
 * Keeps a shape's kind, fill, outline and glass, and draws them in Paint. Each setter stores its
 * value and calls Invalidate; the geometry is worked out anew from the given rectangle at each
 * paint.
 */
#include "platform/Shape.h"

#include "platform/Canvas.h"

#include <algorithm>

Shape::Shape(Form& owner, std::string name) : Control(owner, std::move(name)) {}

void Shape::SetKind(ShapeKind kind)
{
    kind_ = kind;
    Invalidate();
}

void Shape::SetBrush(Color color, bool clear)
{
    brush_ = color;
    brushClear_ = clear;
    Invalidate();
}

void Shape::SetPen(Color color, int width)
{
    pen_ = color;
    penWidth_ = std::max(0, width);
    Invalidate();
}

void Shape::SetGlass(const PanelGlass& glass)
{
    glass_ = glass;
    Invalidate();
}

void Shape::Paint(Canvas& canvas, const Rect& screen)
{
    Rect r = screen;
    // Squares and circles take the shorter side, centred.
    if (kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle) {
        int side = std::min(r.w, r.h);
        // A box 50 wide and 30 high gives a side of 30, moved right by 10.
        r = {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
    }
    bool round = kind_ == ShapeKind::Ellipse || kind_ == ShapeKind::Circle;
    // Glass wins over the brush, even a clear one; the round kinds ignore it and use the brush.
    if (glass_ && !round)
        PaintGlass(canvas, r, *glass_);
    else if (!brushClear_)
        round ? canvas.FillEllipse(r, brush_) : canvas.FillRect(r, brush_);
    if (penWidth_ > 0) round ? canvas.FrameEllipse(r, pen_, penWidth_) : canvas.FrameRect(r, pen_, penWidth_);
}
