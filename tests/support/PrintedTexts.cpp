#include "support/PrintedTexts.h"

#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"

namespace {

// The lines as Label::Paint places them in its box.
std::vector<Rect> LineRects(Label& label)
{
    const FittedText& fitted = label.Fitted();
    const Rect box = label.ScreenRect();
    const int lineHeight = MeasureText("", fitted.pixelSize, fitted.style).height;
    const int textHeight = int(fitted.lines.size()) * lineHeight;
    int y = box.y;
    if (label.Layout() == VerticalAlign::Centre) y += (box.h - textHeight) / 2;
    if (label.Layout() == VerticalAlign::Bottom) y += box.h - textHeight;
    std::vector<Rect> rects;
    for (const std::string& text : fitted.lines) {
        const int width = MeasureText(text, fitted.pixelSize, fitted.style).width;
        int x = box.x;
        if (label.Alignment() == TextAlign::Centre) x += (box.w - width) / 2;
        if (label.Alignment() == TextAlign::Right) x += box.w - width;
        // Cut at the box's sides, as the canvas draws it.
        const Rect line = Rect{x, y, width, lineHeight}.Intersect({box.x, y, box.w, lineHeight});
        if (!line.Empty()) rects.push_back(line);
        y += lineHeight;
    }
    return rects;
}

// A panel paints its whole box: the lines of texts painted before it that it covers are hidden.
void HideUnder(const Rect& cover, std::vector<PrintedText>& texts)
{
    for (PrintedText& text : texts)
        std::erase_if(text.lines, [&](const Rect& line) { return !line.Intersect(cover).Empty(); });
}

void Collect(const std::vector<Control*>& controls, std::vector<PrintedText>& texts)
{
    for (Control* control : controls) {
        if (!control->Showing()) continue;
        if (dynamic_cast<const Panel*>(control)) HideUnder(control->ScreenRect(), texts);
        if (auto* label = dynamic_cast<Label*>(control); label && !label->Caption().empty())
            texts.push_back({label->Name, label->Caption(), !label->Transparent(), LineRects(*label)});
        Collect(control->Children(), texts);
    }
}

bool Overlap(const std::vector<Rect>& a, const std::vector<Rect>& b)
{
    for (const Rect& x : a)
        for (const Rect& y : b)
            if (!x.Intersect(y).Empty()) return true;
    return false;
}

} // namespace

std::vector<PrintedText> PrintedTexts(const Form& form)
{
    std::vector<PrintedText> texts;
    Collect(form.Controls(), texts);
    return texts;
}

std::vector<std::string> TextsPrintedOverOthers(const Form& form)
{
    const std::vector<PrintedText> texts = PrintedTexts(form);
    std::vector<std::string> clashes;
    for (size_t upper = 0; upper < texts.size(); ++upper) {
        if (texts[upper].onPlate) continue;
        for (size_t lower = 0; lower < upper; ++lower)
            if (Overlap(texts[upper].lines, texts[lower].lines))
                clashes.push_back("\"" + texts[upper].text + "\" (" + texts[upper].control + ") over \"" +
                                  texts[lower].text + "\" (" + texts[lower].control + ")");
    }
    return clashes;
}
