/*
 * Walks a form's controls in order, parents before children, and gathers the line rectangles of
 * the labels that show. A panel met on the way removes the lines it covers from the texts gathered
 * so far. The order of the resulting list therefore stands for what lies on top, and
 * TextsPrintedOverOthers compares each text only with those before it.
 */
#include "support/PrintedTexts.h"

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"

namespace {

// A panel paints its whole box: the lines of texts painted before it that it covers are hidden.
void HideUnder(const Rect& cover, std::vector<PrintedText>& texts)
{
    // A line that is only partly covered goes as well. A text left without lines stays in the list
    // but can no longer clash.
    for (PrintedText& text : texts)
        std::erase_if(text.lines, [&](const Rect& line) { return !line.Intersect(cover).Empty(); });
}

void Collect(const std::vector<Control*>& controls, std::vector<PrintedText>& texts)
{
    for (Control* control : controls) {
        // Skips the children too.
        if (!control->Showing()) continue;
        // Done before the panel's children are collected, so its own labels keep their lines.
        if (dynamic_cast<const Panel*>(control)) HideUnder(control->ScreenRect(), texts);
        if (auto* label = dynamic_cast<Label*>(control); label && !label->Caption().empty())
            texts.push_back({label->Name, label->Caption(), !label->Transparent(), label->PrintedLines()});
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
        // A label with a background may cover others, but it is still checked as the lower text.
        if (texts[upper].onPlate) continue;
        for (size_t lower = 0; lower < upper; ++lower)
            if (Overlap(texts[upper].lines, texts[lower].lines))
                clashes.push_back("\"" + texts[upper].text + "\" (" + texts[upper].control + ") over \"" +
                                  texts[lower].text + "\" (" + texts[lower].control + ")");
    }
    return clashes;
}
