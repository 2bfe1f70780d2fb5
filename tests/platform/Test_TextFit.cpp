// Texts keep to their controls: wrapped at words with the font that draws them, set smaller down to
// a floor when they do not fit, cut with an ellipsis at the floor when even that is too large, and
// told to the overflow report only when even the cut text leaves the control.
#include "ScreenPixels.h"

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Screenshot.h"
#include "platform/TextFit.h"
#include "platform/TextLayout.h"
#include "platform/Tooltip.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Size = 12;  // pixels
// The smallest size any text is shrunk to, in pixels of the desktop.
constexpr int Floor = 9;

int WidthOf(const std::string& text, int size = Size)
{
    return MeasureText(text, size, FontNormal).width;
}

std::vector<std::string> WordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Every report made while it lives, as "form/control: text".
struct Reports {
    std::vector<std::string> seen;
    Reports()
    {
        SetTextOverflowReport([this](const std::string& form, const std::string& control, const std::string& text) {
            seen.push_back(form + "/" + control + ": " + text);
        });
    }
    ~Reports() { SetTextOverflowReport({}); }
};

} // namespace

// At each scale a window shows the desktop at, the text is fitted in the glyphs of the size it is
// drawn in, against the box's width in output pixels; the sizes are output pixels too.
TEST(TextFit, AWordTooWideForTheLineIsSetSmallerRatherThanBroken)
{
    struct Case {
        const char* what;
        std::string text;
        int width;
        int height;  // 0: no limit
        bool fits;
    };
    const std::string pilot = "Immelmann turn hardening";
    const Case cases[] = {
        {"fits at its size", pilot, WidthOf(pilot) + 2, 0, true},
        {"the longest word is a little too wide", pilot, WidthOf("Immelmann") - 2, 0, true},
        {"two lines where the box holds one", pilot, WidthOf(pilot) - 2, MeasureText("", Size).height + 2, true},
    };
    for (const double scale : {1.0, 0.75, 0.98, 1.25, 1.5})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
            const FittedText fitted = FitWrapped(c.text, c.width, c.height, Size, FontNormal, scale);
            EXPECT_EQ(fitted.fits, c.fits);
            EXPECT_FALSE(fitted.cut);
            EXPECT_GE(fitted.pixelSize, ScaledTextPixels(Floor, scale));
            EXPECT_LE(fitted.pixelSize, ScaledTextPixels(Size, scale));
            std::vector<std::string> words;
            for (const std::string& line : fitted.lines) {
                EXPECT_LE(WidthOf(line, fitted.pixelSize), ScaledLength(c.width, scale)) << line;
                for (const std::string& word : WordsOf(line)) words.push_back(word);
            }
            EXPECT_EQ(words, WordsOf(c.text)) << "a word was broken";
            if (c.height > 0) {
                EXPECT_LE(int(fitted.lines.size()) * MeasureText("", fitted.pixelSize).height,
                          ScaledLength(c.height, scale));
            }
        }
}

// A text too long for its box even at the floor is not shrunk further: it is set at the floor (9
// pixels of the desktop at the window's scale, or its own size where that is smaller) and cut, each
// line too wide and the last line the box holds ending in an ellipsis, all inside the box. What is
// shown is the text's beginning.
TEST(TextFit, ATextTooLongAtTheFloorEndsInAnEllipsisInsideItsBox)
{
    const std::string career = "Aldo Brenner's career from the first trade to the end of the war";
    const int floorLine = MeasureText("", Floor).height;
    struct Case {
        const char* what;
        std::string text;
        bool wrapped;
        int width;
        int height;     // 0: no limit
        int size;       // the text's own pixels
        size_t lines;   // shown
        const char* firstLine;  // when it is known at every scale
    };
    const Case cases[] = {
        {"one line too wide", career, false, 120, 0, Size, 1, nullptr},
        {"a word too wide for the line is cut, not broken", "ECM reconfigure", true, WidthOf("ECM rec", Floor), 0,
         Size, 2, "ECM"},
        {"more lines than the box holds", career, true, WidthOf("Aldo Brenner's career", Floor) + 4,
         2 * floorLine + floorLine / 2, Size, 2, nullptr},
        {"a box lower than a line still shows one", career, true, 150, floorLine / 2, Size, 1, nullptr},
        {"a text set below the floor keeps its size", career, false, 100, 0, Floor - 2, 1, nullptr},
    };
    for (const double scale : {1.0, 0.75, 1.17, 1.5})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
            const FittedText fitted = c.wrapped ? FitWrapped(c.text, c.width, c.height, c.size, FontBold, scale)
                                                : FitLine(c.text, c.width, c.size, FontBold, scale);
            EXPECT_FALSE(fitted.fits);
            EXPECT_TRUE(fitted.cut);
            EXPECT_FALSE(fitted.Overflows());
            EXPECT_EQ(fitted.pixelSize, ScaledTextPixels(std::min(c.size, Floor), scale));
            EXPECT_EQ(fitted.style, unsigned(FontBold)) << "a cut text keeps its weight";
            ASSERT_EQ(fitted.lines.size(), c.lines);
            if (c.firstLine) {
                EXPECT_EQ(fitted.lines.front(), c.firstLine);
            }
            const std::string mark = Ellipsis;
            const auto endsCut = [&](const std::string& line) {
                return line.size() > mark.size() && line.compare(line.size() - mark.size(), mark.size(), mark) == 0;
            };
            EXPECT_TRUE(endsCut(fitted.lines.back())) << fitted.lines.back();
            std::string shown;
            for (const std::string& line : fitted.lines) {
                EXPECT_LE(MeasureText(line, fitted.pixelSize, FontBold).width, ScaledLength(c.width, scale)) << line;
                shown += (shown.empty() ? "" : " ") + (endsCut(line) ? line.substr(0, line.size() - mark.size()) : line);
            }
            EXPECT_EQ(c.text.rfind(shown, 0), 0u) << "shown: " << shown;
        }
}

// A label lower than its font's line spacing is cut at the bottom of its box; one whose glyphs may
// leave the box keeps its size all the same and draws its descenders whole below it.
TEST(TextFit, ALowLabelWhoseGlyphsMayLeaveItsBoxDrawsItsDescendersWholeBelowIt)
{
    Application::Instance().SetDesktopSize(400, 200);
    const int deepest = MeasureTextInk("Tortuga", PointsToPixels(9), FontBold).top +
                        MeasureTextInk("Tortuga", PointsToPixels(9), FontBold).height;
    const int lowBox = deepest - 2;
    Form form("Map", 300, 100);
    form.SetColor(Colors::Black);
    Label* labels[2] = {};
    for (const bool inkBelow : {false, true}) {
        Label* label = form.AddLabel(inkBelow ? "InkBelow" : "Cut", {10 + 140 * inkBelow, 10, 120, lowBox}, "Tortuga");
        label->SetFontSize(9);
        label->SetFontStyle(FontBold);
        label->SetFontColor(Colors::White);
        label->SetTransparent(true);
        label->SetInkBelowBox(inkBelow);
        labels[inkBelow] = label;
    }
    form.Show();
    const PicturePtr shot = CaptureForm(form);
    for (const bool inkBelow : {false, true}) {
        SCOPED_TRACE(inkBelow ? "glyphs may leave the box" : "glyphs cut at the box");
        Label& label = *labels[inkBelow];
        EXPECT_EQ(label.Fitted().pixelSize, PointsToPixels(9)) << "set in its own size";
        const Rect box = label.Bounds();
        const Rect belowBox{box.x, box.y + box.h, box.w, deepest - lowBox};
        EXPECT_EQ(InkedRows(*shot, belowBox, Colors::Black), inkBelow ? deepest - lowBox : 0);
        EXPECT_GE(label.PaintRect().h, inkBelow ? deepest : lowBox);
    }
}

// A title, a label, a button's caption and a list's row too long for their boxes are drawn cut and
// are not reported, their texts kept whole for whoever reads them; a box too narrow even for the
// ellipsis is reported with its screen, control and text.
TEST(TextFit, OnlyATextThatLeavesItsControlEvenCutIsReportedWithScreenControlAndText)
{
    Form form("Screen", 400, 300);
    form.SetBorder(FormBorder::TitleBar);
    const std::string title = "Vizizide 5 - Galaxy system screen with a much longer title than the window is wide";
    form.SetCaption(title);
    form.SetClientSize(200, 300);
    Label* fitting = form.AddLabel("Fitting", {10, 10, WidthOf("Immelmann") - 2, 60}, "Immelmann turn");
    fitting->SetWordWrap(true);
    fitting->SetFontSize(9);
    Label* wide = form.AddLabel("Wide", {10, 80, 40, 16}, "Criminalistics");
    form.AddButton("Button", {10, 100, 30, 24}, "program?");
    form.AddLabel("Empty", {10, 130, 0, 0}, "a holder nobody sees");
    const std::string longName = "Aldo Brenner - the long way round the Outer Rim with a hold full of supplies";
    ListBox* list = form.AddListBox("Games", {10, 160, 120, 60});
    list->SetItems({longName, "Trip 1.5"});
    form.AddLabel("Narrow", {10, 230, 3, 16}, "Criminalistics");
    form.Show();

    Reports reports;
    ASSERT_TRUE(CaptureForm(form));
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"Screen/Narrow: Criminalistics"}));
    EXPECT_EQ(form.Caption(), title);
    EXPECT_EQ(wide->Caption(), "Criminalistics");
    EXPECT_TRUE(wide->Fitted().cut);
    EXPECT_EQ(list->Items().front(), longName);
    Application::Instance().Reset();
}

TEST(TextFit, ALongHintWrapsIntoLinesThatStayOnTheDesktop)
{
    Application& app = Application::Instance();
    app.SetDesktopSize(640, 480);
    Form form("Screen", 640, 480);
    Label* label = form.AddLabel("Hinted", {0, 0, 100, 20}, "x");
    std::string hint;
    for (int i = 0; i < 30; ++i) hint += "Missiles fly two turns [" + std::to_string(i) + "] ";
    hint += "[last]";
    label->Hint = hint;
    ScriptedEventSource script;
    script.MoveTo(*label).Wait(Tooltip::ShowDelayMs + 10).Call([&] {
        ASSERT_TRUE(Tooltip::Instance().Shown());
        const Rect box = Tooltip::Instance().Bounds();
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.x + box.w, app.DesktopWidth()) << "the hint runs off the desktop";
        EXPECT_GT(box.h, 2 * MeasureText("", 12).height) << "a long hint takes several lines";
        form.Close();
    });
    form.ShowModal();
    app.Reset();
}
