/*
 * Holds the font, colours and look that text controls share, and measures text in that font. The
 * setters store and invalidate; size and style go through the virtual FontChanged, where a derived
 * control can redo what depends on the font.
 */
#include "platform/TextControl.h"

#include "platform/Form.h"
#include "platform/Panel.h"
#include "platform/TextLayout.h"

#include <algorithm>

TextControl::TextControl(Form& owner, std::string name, Color fontColor)
    : Control(owner, std::move(name)), fontColor_(fontColor)
{
}

TextControl::TextControl(Form& owner, std::string name, Color fontColor, Color backColor)
    : Control(owner, std::move(name)), fontColor_(fontColor), color_(backColor), ownColor_(true)
{
}

// The screens set their fonts again on every refresh: the same one leaves the text as it was fitted.
void TextControl::SetFontSize(int points)
{
    // Compares the clamped size, so 0 on a font of 1 point changes nothing.
    if (std::max(1, points) == fontSize_) return;
    fontSize_ = std::max(1, points);
    FontChanged();
}

void TextControl::SetFontStyle(unsigned style)
{
    if (style == fontStyle_) return;
    fontStyle_ = style;
    FontChanged();
}

void TextControl::SetFontColor(Color color)
{
    fontColor_ = color;
    Invalidate();
}

Color TextControl::BackColor() const
{
    if (ownColor_) return color_;
    // The nearest Panel above decides, and the form if there is none; looked up at each call, so a
    // changed panel colour is followed.
    for (Control* p = Parent(); p; p = p->Parent())
        if (auto* panel = dynamic_cast<Panel*>(p)) return panel->BackColor();
    return Owner().BackColor();
}

void TextControl::SetColor(Color color)
{
    color_ = color;
    ownColor_ = true;
    Invalidate();
}

void TextControl::SetLook(const ControlLook& look)
{
    look_ = look;
    Invalidate();
}

int TextControl::PixelSize() const
{
    // The default 8 points become (8 * 4 + 1) / 3 = 11 pixels.
    return PointsToPixels(fontSize_);
}

int TextControl::LineHeight() const
{
    return MeasureText("", PixelSize(), fontStyle_).height;
}

int TextControl::TextWidth(const std::string& text) const
{
    return MeasureText(text, PixelSize(), fontStyle_).width;
}

void TextControl::FontChanged()
{
    Invalidate();
}
