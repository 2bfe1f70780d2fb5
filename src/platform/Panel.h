// A coloured rectangle that can hold other controls (pass it as their parent).
#pragma once

#include "platform/Control.h"

#include <optional>
#include <string>

// A panel of glass instead of one colour: a gradient from `top` to `bottom`, a band `bandHeight`
// tall across the top (none at 0) with a line under it, an inner frame, and a light along the top
// and left edges with a shadow along the others.
struct PanelGlass {
    Color top, bottom;
    Color band, bandLine;
    Color frame;
    int bandHeight = 0;
};
// Paints `screen` as that glass: the panels' and the boxes' ground.
void PaintGlass(Canvas& canvas, const Rect& screen, const PanelGlass& glass);

class Panel : public Control {
public:
    Panel(Form& owner, std::string name);

    Color BackColor() const { return color_; }
    void SetColor(Color color);
    // A clear panel paints no ground: what lies beneath shows around the controls it holds.
    bool Clear() const { return clear_; }
    void SetClear(bool on);
    // A one-pixel raised edge; off by default, as the screens draw their own frames.
    void SetBevel(bool on);
    // Paints the panel as glass rather than in its colour.
    void SetGlass(const PanelGlass& glass);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Color CaptionColor() const { return captionColor_; }

    void Paint(Canvas& canvas, const Rect& screen) override;
    bool Opaque() const override { return !clear_; }

private:
    Color color_ = Colors::Black;
    bool bevel_ = false;
    std::optional<PanelGlass> glass_;
    bool clear_ = false;
    std::string caption_;
    Color captionColor_ = Colors::White;
};
