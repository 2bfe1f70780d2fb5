// A text label: one or more lines in the interface font, word-wrapped on request, with its own
// colours, alignment and size. Like every control it takes the mouse, so a label lying on a
// picture button can carry the button's click.
#pragma once

#include "platform/Canvas.h"
#include "platform/TextFit.h"
#include "platform/TextControl.h"

#include <string>
#include <vector>

enum class VerticalAlign { Top, Centre, Bottom };

class Label : public TextControl {
public:
    Label(Form& owner, std::string name);

    // "&&" shows as "&".
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    void SetAlignment(TextAlign align);
    VerticalAlign Layout() const { return layout_; }
    void SetLayout(VerticalAlign layout);
    // A dark edge under and right of the glyphs keeps light text readable on a light picture.
    bool Shadowed() const { return shadowed_; }
    void SetShadowed(bool on);
    void SetWordWrap(bool on);
    // Off by default, as the layouts give each label its box. When on, the label takes the height
    // of its text, and without word wrap also its width (a right-aligned label keeps its right edge).
    void SetAutoSize(bool on);
    // For a one-line label lower than its font's line spacing, whose size matters more than its
    // box: a transparent label whose line is set from the top of its box keeps its font's size, and
    // the glyphs that reach below the box (descenders) are drawn whole there.
    void SetInkBelowBox(bool on);

    // The lines at the label's font size and present width.
    const std::vector<std::string>& Lines();
    // The lines and size the label is drawn in at that scale of the window: made smaller, down to a
    // floor, when the text does not fit the box at the font's size.
    const FittedText& Fitted(double scale = 1.0);
    // Where each line prints on the desktop at scale 1: as wide as its text and as high as the rows
    // its glyphs (and their shadow) ink, placed in the box as Paint draws it, cut at the box's sides.
    // A line that inks nothing is left out.
    std::vector<Rect> PrintedLines();

    void Paint(Canvas& canvas, const Rect& screen) override;

protected:
    void FontChanged() override;
    void FitSize() override;
    int InkBelow() const override;

private:
    std::string caption_;
    bool transparent_ = false;
    TextAlign alignment_ = TextAlign::Left;
    VerticalAlign layout_ = VerticalAlign::Top;
    bool wordWrap_ = false;
    bool shadowed_ = false;
    bool autoSize_ = false;
    bool inkBelowBox_ = false;
    // The depth of the font's deepest glyphs below the top of a line, for its size and style.
    mutable int inkDepth_ = 0;
    mutable int inkDepthSize_ = -1;
    mutable unsigned inkDepthStyle_ = 0;

    // The top of the first line in the box, for a text of that height.
    int FirstLineTop(const Rect& box, int textHeight) const;

    std::vector<std::string> lines_;
    int linesWidth_ = -1;  // the width the lines were laid out for; -1 when they must be laid out again
    FittedText fitted_;
    Rect fittedFor_{-1, -1, -1, -1};  // the box the fitted lines were laid out for; w -1: lay out again
    double fittedScale_ = 1.0;        // and the scale
};
