// A filled and outlined rectangle, square, ellipse or circle.
#pragma once

#include "platform/Control.h"
#include "platform/Panel.h"

#include <optional>

#include <string>

enum class ShapeKind { Rectangle, Square, Ellipse, Circle };

class Shape : public Control {
public:
    Shape(Form& owner, std::string name);

    ShapeKind Kind() const { return kind_; }
    void SetKind(ShapeKind kind);
    // The fill; a clear brush leaves the inside unpainted.
    void SetBrush(Color color, bool clear = false);
    Color BrushColor() const { return brush_; }
    bool BrushClear() const { return brushClear_; }
    // The outline; a width of 0 draws none.
    void SetPen(Color color, int width = 1);
    // A rectangle filled with glass instead of its brush, as a panel of glass is.
    void SetGlass(const PanelGlass& glass);

    void Paint(Canvas& canvas, const Rect& screen) override;

private:
    ShapeKind kind_ = ShapeKind::Rectangle;
    Color brush_ = Colors::White;
    bool brushClear_ = false;
    Color pen_ = Colors::Black;
    int penWidth_ = 1;
    std::optional<PanelGlass> glass_;
};
