/*
 * Checks how text is measured, wrapped, fitted and painted, from the bare layout functions up to
 * labels and a memo drawn into windows of several sizes. Expected widths and heights come from
 * MeasureText and the controls' own line heights rather than fixed numbers, so the checks follow
 * the font in use. The drawing tests build a form, show it, capture it or draw it offscreen, and
 * then count or compare pixels against the plain form colour. The application is one instance
 * shared by these tests, so each test that shows a form first sets the desktop size it relies on.
 */
#include "ScreenPixels.h"

#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/FontSdl.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "platform/ScrollBar.h"
#include "platform/TextFit.h"
#include "platform/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

namespace {
// The pixel checks treat whatever differs from this colour as ink, so text colours must stay
// clearly apart from it.
const Color FormBack{0, 0, 40};
const Color Yellow{255, 255, 0};
constexpr int Size = 16;  // pixels

// Measures in the same size and style the wrapping cases use, so a limit built from it is exact to
// the pixel.
int WidthOf(const std::string& text)
{
    return MeasureText(text, Size, FontNormal).width;
}
} // namespace

// Each limit is the measured width of the text meant to fit, so a line exactly as wide as the
// limit must still be accepted.
TEST(TextLayout, WordWrapBreaksAtSpacesAndOnlyOverlongWordsInside)
{
    struct Case {
        std::string text;
        int width;
        Lines expected;
    };
    // The first limit is the wider of the two expected lines, so both fit while a third word on
    // the first line does not. At 1000 pixels only the line ends break the text, and \r\n counts
    // as one break. Empty text still gives one empty line, not an empty list.
    const Case cases[] = {
        {"one two three four", std::max(WidthOf("one two"), WidthOf("three four")), {"one two", "three four"}},
        {"one two three four", WidthOf("one two three four"), {"one two three four"}},
        {"one two three four", WidthOf("three"), {"one", "two", "three", "four"}},
        {"first\r\nsecond\nthird", 1000, {"first", "second", "third"}},
        {"", 100, {""}},
        {"abcdef", WidthOf("abc"), {"abc", "def"}},  // a word wider than the line is broken
        {"éééé", WidthOf("éé"), {"éé", "éé"}},       // never inside a character
    };
    for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width, Size, FontNormal), c.expected) << c.text;
}

// Wrapping sums the widths of words and spaces and measures a whole line only where the sum comes
// close to the limit; the lines must be those of measuring every longer line, in every style and at
// every width, also where kerning, an italic lean or doubled spaces make the sum differ most.
TEST(TextLayout, WordWrapBreaksWhereMeasuringEveryLongerLineWould)
{
    // The plain reference: it adds a word whenever the measured longer line fits and otherwise
    // starts a new line. It never breaks a word, so it is comparable with WrapText only at widths
    // that hold the longest word.
    const auto measuringEveryLine = [](const std::string& text, int width, int size, unsigned style) {
        Lines lines;
        std::string line;
        size_t start = 0;
        // The step clears `first` after a `continue` as well, so only the very first word skips
        // the measuring.
        for (bool first = true; start <= text.size(); first = false) {
            // With no space left, find gives npos and the word ends at the end of the text;
            // `start` then becomes size + 1 and ends the loop. Doubled spaces give an empty word:
            // "a  b" splits into "a", "" and "b", and joining them restores both spaces.
            size_t space = std::min(text.find(' ', start), text.size());
            const std::string word = text.substr(start, space - start);
            start = space + 1;
            if (!first && MeasureText(line + " " + word, size, style).width <= width) {
                line += " " + word;
                continue;
            }
            if (!first) lines.push_back(line);
            line = word;
        }
        lines.push_back(line);
        return lines;
    };
    const std::string texts[] = {
        "AVAV To Wa. Ty. LT' Yo, P. fly jiffy W A V Y",
        "The quick brown fox jumps over the lazy dog while the pirates wait at the rim",
        "a  b   c d  WAV  .  ,  ffi fl Tj  Vo  y.",
    };
    // The casts give the braced list the single element type it needs.
    for (unsigned style : {unsigned(FontNormal), unsigned(FontBold), unsigned(FontItalic), FontBold | FontItalic,
                           unsigned(FontUnderline)})
        for (int size : {9, 13, 17, 24, 37})
            for (const std::string& text : texts) {
                // The narrowest width tried is that of the widest word, since below it WrapText
                // would break inside a word and the reference would not.
                int longestWord = 0;
                for (size_t start = 0; start <= text.size();) {
                    const size_t space = std::min(text.find(' ', start), text.size());
                    longestWord = std::max(longestWord, MeasureText(text.substr(start, space - start), size, style).width);
                    start = space + 1;
                }
                const int whole = MeasureText(text, size, style).width;
                // Goes pixel by pixel up to the width at which the whole text fits on one line, so
                // each width where a break moves is met.
                for (int width = longestWord; width <= whole; ++width)
                    ASSERT_EQ(WrapText(text, width, size, style), measuringEveryLine(text, width, size, style))
                        << text << " at " << width << " pixels, size " << size << ", style " << style;
            }
}

TEST(TextLayout, DoubledAmpersandShowsAsOne)
{
    // A doubled mark becomes one, a single mark before a letter is dropped, and a lone mark at the
    // end stays.
    EXPECT_EQ(DisplayCaption("Search && Destroy"), "Search & Destroy");
    EXPECT_EQ(DisplayCaption("&File"), "File") << "an accelerator mark";
    EXPECT_EQ(DisplayCaption("Rock &"), "Rock &");
}

TEST(Label, AWrappedLabelDrawsItsLinesInTheFontColourGivenAsBlueGreenRed)
{
    Application::Instance().SetDesktopSize(640, 480);
    Form form("Form", 300, 200);
    form.SetColor(FormBack);
    Label* text = form.AddLabel("Text", {10, 10, 120, 150}, "Search && Destroy the pirates at the rim");
    text->SetWordWrap(true);
    text->SetFontSize(12);
    // Read as blue 0x00, green 0xFF, red 0xFF, this is the same colour as Yellow {255, 255, 0};
    // read the other way round it would be cyan and the row counts below would fail.
    text->SetFontColorBgr(0x00FFFF);  // yellow
    text->SetTransparent(true);
    form.Show();

    const Lines& lines = text->Lines();
    // An assertion, not an expectation, because the next check reads lines[0].
    ASSERT_GE(lines.size(), 3u);
    // rfind from position 0 can match only at the start, so this tests a prefix. It also shows
    // that the lines hold the displayed text, with the doubled mark already made one.
    EXPECT_EQ(lines[0].rfind("Search &", 0), 0u) << lines[0];
    for (const std::string& line : lines) EXPECT_LE(MeasureText(line, PointsToPixels(12), FontNormal).width, 120);

    PicturePtr shot = CaptureForm(form);
    int lineHeight = text->LineHeight();
    for (size_t i = 0; i < lines.size(); ++i) {
        Rect row{10, 10 + int(i) * lineHeight, 120, lineHeight};
        EXPECT_GT(CountPixels(*shot, row, Yellow, 40), 5) << "line " << i;
    }
    // The rest of the label's 150 pixels under its last line; each of its pixels must still be the
    // form's colour.
    Rect below{10, 10 + int(lines.size()) * lineHeight, 120, 150 - int(lines.size()) * lineHeight};
    EXPECT_EQ(CountPixels(*shot, below, FormBack), below.w * below.h) << "a transparent label leaves the rest alone";
}

// Captures one label twice, before and after it is disabled, so that the two pictures differ only
// by that state. The ink must change colour while the rows it covers stay the same.
TEST(Label, ADisabledLabelIsDrawnGreyed)
{
    Application::Instance().SetDesktopSize(640, 480);
    Form form("Form", 300, 100);
    form.SetColor(FormBack);
    Label* label = form.AddLabel("Label", {10, 10, 200, 30}, "Continue");
    label->SetFontSize(14);
    label->SetFontColor(Yellow);
    form.Show();
    Rect area = label->Bounds();

    PicturePtr enabled = CaptureForm(form);
    EXPECT_GT(CountPixels(*enabled, area, Yellow, 40), 10);
    EXPECT_EQ(CountPixels(*enabled, area, Label::DisabledColor, 20), 0);

    label->SetEnabled(false);
    PicturePtr disabled = CaptureForm(form);
    EXPECT_EQ(CountPixels(*disabled, area, Yellow, 40), 0);
    EXPECT_GT(CountPixels(*disabled, area, Label::DisabledColor, 20), 10);
    EXPECT_EQ(InkedRows(*disabled, area, FormBack), InkedRows(*enabled, area, FormBack)) << "the same text";
}

TEST(Label, BackgroundComesFromThePanelBeneathUntilSetAndAutoSizeFitsTheText)
{
    Application::Instance().SetDesktopSize(640, 480);
    Form form("Form", 300, 200);
    form.SetColor(FormBack);
    const Color PanelBack{60, 90, 30};
    const Color Own{120, 0, 0};
    // The panel covers the whole form, so a label that took its background from the form would
    // show FormBack instead. Both labels have empty captions, which leaves their middle pixels,
    // (50, 20) and (50, 50), free of glyphs.
    Panel* panel = form.AddPanel("Panel", {0, 0, 300, 200}, PanelBack);
    form.AddLabel("OnPanel", {10, 10, 100, 20}, "", panel);
    Label* own = form.AddLabel("Own", {10, 40, 100, 20}, "", panel);
    own->SetColor(Own);
    form.Show();
    PicturePtr shot = CaptureForm(form);
    EXPECT_EQ(shot->At(50, 20), PanelBack);
    EXPECT_EQ(shot->At(50, 50), Own);

    // Both start 200 wide at x = 10, so their right edges lie at 210. Fitting moves the right edge
    // of the left-aligned one and the left edge of the other, which ends at 210 - width.
    Label* left = form.AddLabel("Left", {10, 100, 200, 50});
    Label* right = form.AddLabel("Right", {10, 150, 200, 50});
    right->SetAlignment(TextAlign::Right);
    for (Label* l : {left, right}) {
        l->SetAutoSize(true);
        l->SetCaption("Release 1.5\nCredits");
    }
    // The first line is the wider of the two, so it alone sets the fitted width; the line break
    // accounts for the two line heights expected below.
    int width = MeasureText("Release 1.5", PointsToPixels(Label::DefaultFontSize)).width;
    EXPECT_EQ(left->Bounds(), (Rect{10, 100, width, 2 * left->LineHeight()}));
    EXPECT_EQ(right->Bounds(), (Rect{210 - width, 150, width, 2 * right->LineHeight()}))
        << "a right-aligned label keeps its right edge";

    Label* wrapped = form.AddLabel("Wrapped", {0, 0, 60, 10});
    wrapped->SetWordWrap(true);
    wrapped->SetAutoSize(true);
    wrapped->SetCaption("many words in a narrow label");
    EXPECT_EQ(wrapped->Width(), 60) << "word wrap keeps the width";
    EXPECT_EQ(wrapped->Height(), int(wrapped->Lines().size()) * wrapped->LineHeight());
    EXPECT_GT(wrapped->Lines().size(), 2u);
}

// A label on a screen not shown yet fits its size only when its bounds are asked for; whatever was
// done to it meanwhile, it ends where the same steps leave a label on a shown screen.
TEST(Label, AutoSizeOnAHiddenScreenEndsWhereItEndsOnAShownOne)
{
    using Steps = std::function<void(Label&)>;
    const struct {
        const char* what;
        Steps steps;
    } cases[] = {
        {"caption, then font size",
         [](Label& l) {
             l.SetCaption("Release 1.5\nCredits");
             l.SetFontSize(14);
         }},
        {"right-aligned after the text was fitted",
         [](Label& l) {
             // The right edge to keep is that of the label already fitted to "Credits", not the
             // 210 it was created with. A fit put off until after the alignment changed would keep
             // the wrong edge.
             l.SetCaption("Credits");
             l.SetAlignment(TextAlign::Right);
             l.SetCaption("Release 1.5");
         }},
        {"moved between two texts",
         [](Label& l) {
             // The move applies to the box fitted to the first text, so the second text must be
             // fitted from the moved right edge.
             l.SetAlignment(TextAlign::Right);
             l.SetCaption("Release 1.5");
             l.SetLeft(40);
             l.SetCaption("Credits");
         }},
        {"no longer sized after its text",
         [](Label& l) {
             // The size fitted to the first text has to be settled before automatic sizing goes
             // off; the longer caption must not change it.
             l.SetCaption("Release 1.5");
             l.SetAutoSize(false);
             l.SetCaption("a much longer caption than before");
         }},
        {"word wrap, then narrower",
         [](Label& l) {
             l.SetWordWrap(true);
             l.SetCaption("many words in a narrow label");
             // Reading the position and height here asks for the bounds in the middle of the
             // steps, before the width shrinks to 60.
             l.SetBounds({l.Left(), l.Top(), 60, l.Height()});
             l.SetCaption("many more words in the same narrow label");
         }},
    };
    Application::Instance().SetDesktopSize(640, 480);
    Form shown("Shown", 300, 200);
    Form hidden("Hidden", 300, 200);
    // Only this form is shown; the other stays hidden to the end, so the steps run on both kinds
    // of label.
    shown.Show();
    for (const auto& c : cases) {
        // The labels of all cases gather on the same two forms, so the case's text keeps their
        // names apart.
        Label* onShown = shown.AddLabel(std::string("OnShown ") + c.what, {10, 20, 200, 30});
        Label* onHidden = hidden.AddLabel(std::string("OnHidden ") + c.what, {10, 20, 200, 30});
        for (Label* label : {onShown, onHidden}) {
            label->SetAutoSize(true);
            c.steps(*label);
        }
        EXPECT_EQ(onHidden->Bounds(), onShown->Bounds()) << c.what;
        EXPECT_EQ(onHidden->Lines(), onShown->Lines()) << c.what;
    }
}

namespace {
// A desktop of 1000 x 500 with one line of yellow text, drawn into windows of other sizes.
struct ScaledLine {
    Form form{"Form", 1000, 500};
    Label* label;

    // With the form at the desktop's origin, label bounds are desktop coordinates too, and a
    // window's scale is its width divided by 1000.
    ScaledLine(const std::string& line, const Rect& bounds)
    {
        Application::Instance().SetDesktopSize(1000, 500);
        form.SetPosition(0, 0);
        form.SetColor(FormBack);
        label = form.AddLabel("Text", bounds, line);
        label->SetFontSize(9);
        label->SetFontColor(Yellow);
        form.Show();
    }

    // Half the width as height keeps the desktop's 2:1 shape, so both axes scale alike. It draws
    // what the application shows, so a ScaledLine must be alive when it is called.
    static PicturePtr DrawnInWindow(int windowWidth)
    {
        OffscreenScreen window(windowWidth, windowWidth / 2);
        window.Draw();
        return window.Copy({0, 0, windowWidth, windowWidth / 2});
    }
};
} // namespace

// A line that just fits its label at scale 1 is fitted again at each scale a window shows it at:
// its glyphs stay inside the label's output pixels, none of its words is lost, and nothing is
// reported as leaving the label.
TEST(Label, AtEveryScaleOfTheWindowTheTextIsFittedToTheSizeItIsDrawnAt)
{
    const std::string line = "is easy to learn. Still - to help you";
    // Exactly the line's width at scale 1, with no pixel to spare: glyph widths that do not grow
    // in step with the scale would overrun it.
    const int width = MeasureText(line, PointsToPixels(9)).width;
    ScaledLine desktop(line, {20, 0, width, 40});
    desktop.label->SetWordWrap(true);
    std::vector<std::string> overflows;
    SetTextOverflowReport([&](const std::string&, const std::string& control, const std::string&) {
        overflows.push_back(control);
    });
    for (int windowWidth : {750, 980, 1250, 1500}) {
        const double scale = windowWidth / 1000.0;
        PicturePtr shot = ScaledLine::DrawnInWindow(windowWidth);
        // The scan covers the window's full width, not just the label, so ink that leaves the
        // label on either side is found. The rows are the label's 40 scaled: 30 at width 750, 39
        // at 980.
        int leftmostInk = windowWidth, rightmostInk = -1;
        for (int y = 0; y < int(40 * scale); ++y)
            for (int x = 0; x < windowWidth; ++x)
                if (shot->At(x, y) != FormBack) {
                    leftmostInk = std::min(leftmostInk, x);
                    rightmostInk = std::max(rightmostInk, x);
                }
        const Rect box = Application::Instance().DesktopToWindow(desktop.label->ScreenRect());
        EXPECT_GE(leftmostInk, box.x) << windowWidth;
        EXPECT_LT(rightmostInk, box.x + box.w) << windowWidth;
        std::string drawn;
        // Joins the fitted lines with single spaces. As the source has only single spaces, the
        // result equals it only if no word was dropped, split or moved.
        for (const std::string& part : desktop.label->Fitted(scale).lines) drawn += (drawn.empty() ? "" : " ") + part;
        EXPECT_EQ(drawn, line) << windowWidth;
    }
    // The report writes into the local `overflows` by reference, so it must be removed before that
    // vector goes out of scope.
    SetTextOverflowReport(nullptr);
    // The message is built only when the check fails, so front() is reached only with an entry
    // present.
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " overflows, the first in " << overflows.front();
}

// A memo, as the combat log, wraps its lines in the glyphs the window draws them in and spaces them
// by those glyphs' height: at every scale its text stays left of its scroll bar, and each line it
// shows is a band of ink of its own.
TEST(Memo, AtEveryScaleOfTheWindowItsLinesStayLeftOfItsScrollBarAndApart)
{
    Application::Instance().SetDesktopSize(1000, 500);
    Form form("Form", 1000, 500);
    form.SetPosition(0, 0);
    form.SetColor(FormBack);
    Memo* log = form.AddMemo("Log", {20, 20, 300, 200});
    log->SetColor(FormBack);
    log->SetFontColor(Yellow);
    // Each line is meant to be wider than the memo, so that it wraps; the count above 4 further
    // down confirms that it did.
    for (int i = 0; i < 4; ++i) log->AddLine("2495.68 - New Moscow : Increased patrols near the wormhole to Carse");
    form.Show();
    for (int windowWidth : {750, 980, 1250, 1500}) {
        OffscreenScreen window(windowWidth, windowWidth / 2);
        window.Draw();
        const PicturePtr shot = window.Copy({0, 0, windowWidth, windowWidth / 2});
        const Rect box = Application::Instance().DesktopToWindow(log->ScreenRect());
        // The bar's width is cut to whole pixels, and the extra pixel allows for that rounding.
        const int scrollBarLeft = box.x + box.w - int(ScrollBar::Width * windowWidth / 1000.0) - 1;
        int rightmostInk = -1;
        int bands = 0;
        bool inkAbove = false;
        for (int y = box.y + 2; y < box.y + box.h - 2; ++y) {
            bool ink = false;
            // Only strong yellow counts as ink. Over FormBack, a glyph pixel's red and green are
            // about its alpha, so faint edges up to 150 are ignored and do not bridge the gap
            // between two lines.
            for (int x = box.x + 2; x < box.x + box.w - 2; ++x)
                if (const Color c = shot->At(x, y); c.r > 150 && c.g > 150 && c.b < 100) {
                    rightmostInk = std::max(rightmostInk, x);
                    ink = true;
                }
            // Adds one only where an inked row follows a blank one: blank, ink, ink, blank, ink
            // gives 2. Two lines that touch would merge into one band and leave the count short.
            bands += ink && !inkAbove;
            inkAbove = ink;
        }
        EXPECT_GT(rightmostInk, box.x) << windowWidth;
        EXPECT_LT(rightmostInk, scrollBarLeft) << windowWidth;
        EXPECT_GT(log->Lines().size(), 4u) << windowWidth;
        // Lines scrolled out of view have no band, so the count is limited to those the memo can
        // show.
        EXPECT_EQ(bands, std::min(int(log->Lines().size()), log->VisibleLines())) << windowWidth << ": lines run into each other";
    }
}

namespace {
// Whether the ink of `shot` inside `area` is the run rendered at one pixel size and copied pixel
// for pixel (as blended over the background), rather than a run resampled to another width.
bool InkIsARunCopiedPixelForPixel(const Picture& shot, const Rect& area, const std::string& text, int size)
{
    // The surface belongs to this function and is freed at its end; a run that could not be
    // rendered counts as no match.
    SDL_Surface* run = RenderTextSurface(text, size, Yellow);
    if (!run) return false;
    // The pitch is in bytes, so dividing by 4 gives pixels per row; alpha is the top byte of each
    // pixel.
    auto alphaAt = [run](int x, int y) {
        return int(static_cast<const uint32_t*>(run->pixels)[y * (run->pitch / 4) + x] >> 24);
    };
    // Searches column by column, so it gives the topmost inked pixel of the leftmost inked column,
    // or (-1, -1) without ink. Run and picture are searched the same way, which makes the two
    // points correspond.
    auto firstInk = [](int w, int h, auto inked) {
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (inked(x, y)) return Point{x, y};
        return Point{-1, -1};
    };
    Point runInk = firstInk(run->w, run->h, [&](int x, int y) { return alphaAt(x, y) > 0; });
    Point shotInk = firstInk(area.w, area.h, [&](int x, int y) { return shot.At(area.x + x, area.y + y) != FormBack; });
    // Without ink on either side there is nothing to line up, and the answer is false.
    bool same = runInk.x >= 0 && shotInk.x >= 0;
    for (int y = 0; same && y < run->h; ++y)
        for (int x = 0; same && x < run->w; ++x) {
            int a = alphaAt(x, y);
            // Shifts the run so that both first inked pixels coincide. With area at (0, 0), run
            // ink at (1, 3) and picture ink at (11, 14), run pixel (5, 4) is compared with picture
            // pixel (15, 15).
            int sx = area.x + shotInk.x + x - runInk.x, sy = area.y + shotInk.y + y - runInk.y;
            if (a == 0 || sx < 0 || sy < 0 || sx >= shot.Width() || sy >= shot.Height()) continue;
            Color seen = shot.At(sx, sy);
            // Expected colour of a glyph pixel over the form: at alpha 128, red is 128 and blue is
            // 40 * 127 / 255 = 19. The tolerance of 3 per channel absorbs different rounding in
            // the actual blending.
            auto blend = [a](int fg, int bg) { return (fg * a + bg * (255 - a)) / 255; };
            same = std::abs(seen.r - blend(Yellow.r, FormBack.r)) <= 3 && std::abs(seen.g - blend(Yellow.g, FormBack.g)) <= 3 &&
                   std::abs(seen.b - blend(Yellow.b, FormBack.b)) <= 3;
        }
    SDL_FreeSurface(run);
    return same;
}
} // namespace

TEST(Label, InAScaledWindowTheGlyphsAreRenderedAtTheWindowsScaleNotResampled)
{
    const std::string line = "Quietly jumping gyros_";
    ScaledLine desktop(line, {10, 10, 900, 40});
    for (int windowWidth : {1750, 1333, 1000}) {
        const double scale = windowWidth / 1000.0;
        PicturePtr shot = ScaledLine::DrawnInWindow(windowWidth);
        // The label's right and bottom edges, 910 and 50, scaled with a little room on the right:
        // 1610 x 87 pixels at width 1750.
        Rect area{0, 0, int(920 * scale), int(50 * scale)};
        const int scaled = int(std::lround(desktop.label->PixelSize() * scale));
        bool crisp = false;
        // Fitting may choose a slightly smaller size than the scaled one, so up to four sizes are
        // tried, such as 21, 20, 19 and 18. A resampled run should match none of them pixel for
        // pixel.
        for (int size = scaled; size >= scaled - 3 && !crisp; --size)
            crisp = InkIsARunCopiedPixelForPixel(*shot, area, line, size);
        EXPECT_TRUE(crisp) << "the text is resampled in a window " << windowWidth << " wide";
    }
}

// The canvas draws a shadowed label's text as its shadow's line recoloured: a blended line is its
// glyphs' coverage as alpha over the colour in every pixel, whatever the colour.
TEST(Label, ALineRecolouredIsTheLineRenderedInThatColour)
{
    constexpr Color Shadow{16, 16, 24};
    for (const char* text : {"Start a new game", "Agjpqy_|", "\xC3\x84rger \xE2\x80\x93 50%"})
        for (const unsigned style : {unsigned(FontNormal), unsigned(FontBold), unsigned(FontItalic | FontUnderline)})
            for (int size : {9, 18, 27}) {
                SDL_Surface* shadow = RenderTextSurface(text, size, Shadow, style);
                SDL_Surface* line = RenderTextSurface(text, size, Yellow, style);
                ASSERT_TRUE(shadow && line);
                // The comparison reads 32-bit pixels and puts the colour into the low 24 bits,
                // which holds only for this format.
                ASSERT_EQ(shadow->format->format, SDL_PIXELFORMAT_ARGB8888);
                ASSERT_EQ(shadow->w, line->w);
                ASSERT_EQ(shadow->h, line->h);
                int differing = 0;
                for (int y = 0; y < line->h; ++y)
                    for (int x = 0; x < line->w; ++x) {
                        const auto at = [x, y](const SDL_Surface* s) {
                            return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
                        };
                        // Keeps the shadow's alpha and replaces its colour: 0x80101018 becomes
                        // 0x80FFFF00. Wholly transparent pixels are compared too, so they must
                        // also carry the line's colour.
                        differing += ((at(shadow) & shadow->format->Amask) | Yellow.Rgb()) != at(line);
                    }
                EXPECT_EQ(differing, 0) << text << ", " << size << " px, style " << style;
                SDL_FreeSurface(shadow);
                SDL_FreeSurface(line);
            }
}

// The height measured for empty text is the height a line is given whatever it says, so it must
// cover a rendered run with both tall letters and descenders, in each style and at each size from
// 6 to 40 pixels.
TEST(Label, ALineIsTallEnoughForTheDeepestGlyphs)
{
    constexpr unsigned Styles[] = {FontNormal, FontBold, FontItalic, FontUnderline, FontBold | FontItalic};
    for (unsigned style : Styles)
        for (int size = 6; size <= 40; ++size) {
            SDL_Surface* run = RenderTextSurface("Agjpqy_|", size, Yellow, style);
            ASSERT_NE(run, nullptr);
            EXPECT_GE(MeasureText("", size, style).height, run->h)
                << "a line of " << size << " px in style " << style << " cuts its glyphs";
            SDL_FreeSurface(run);
        }
}
