// A game at rest draws nothing: a blinking control redraws the screen only where it can be seen.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts the screen's redraws instead of drawing them.
struct RedrawCounter : ScriptedEventSource {
    int redraws = 0;
    void Redraw() override { ++redraws; }
};

constexpr int BlinkMs = 500;
constexpr int RestMs = 5000;

// A 400 x 300 menu at the desktop's corner with a blinker at 100..139 x 100..139.
struct BlinkingMenu {
    Form menu{"Menu", 400, 300};
    Image* blinker = menu.AddImage("Blinker", {100, 100, 40, 40}, "Dark.jpg");
    BlinkingMenu()
    {
        menu.SetPosition(0, 0);
        menu.AddTimer("Blink", BlinkMs, true)->OnTimer = [this](Timer&) {
            blinker->Tag = 1 - blinker->Tag;
            blinker->SetPicture(blinker->Tag ? "Lit.jpg" : "Dark.jpg");
        };
    }
};

} // namespace

TEST(IdleRedraw, ABlinkerRedrawsTheScreenOnlyWhereItShows)
{
    struct Case {
        const char* what;
        Rect cover;
        bool coverFillsItsBackground;
        bool coverShown;
        bool redraws;
    };
    const Case cases[] = {
        {"under a screen", {0, 0, 400, 300}, true, true, false},
        {"under a small box just over it", {100, 100, 40, 40}, true, true, false},
        {"under a hidden screen", {0, 0, 400, 300}, true, false, true},
        {"beside a screen", {200, 0, 200, 300}, true, true, true},
        {"half under a screen", {120, 0, 280, 300}, true, true, true},
        {"under a screen that shows what lies below it", {0, 0, 400, 300}, false, true, true},
    };
    for (const Case& c : cases) {
        RedrawCounter counter;
        Application& app = Application::Instance();
        BlinkingMenu blinking;
        Form& menu = blinking.menu;
        Form cover("Cover", c.cover.w, c.cover.h);
        cover.SetPosition(c.cover.x, c.cover.y);
        cover.SetFillBackground(c.coverFillsItsBackground);
        menu.Show();
        if (c.coverShown) cover.Show();

        const uint64_t end = app.Now() + RestMs;
        app.RunUntil([&] { return app.Now() >= end; });
        const int blinkRedraws = counter.redraws - 1;  // the first one shows the forms
        EXPECT_EQ(blinkRedraws > 0, c.redraws) << c.what << ": " << blinkRedraws << " redraws";
    }
}

// Records the areas of the window each redraw draws again.
struct AreaRecorder : ScriptedEventSource {
    static constexpr Rect Window{0, 0, 800, 600};  // the desktop shown twice as large
    std::vector<std::vector<Rect>> redraws;
    void Redraw() override { redraws.push_back(Application::Instance().TakeDamagedAreas(Window)); }
};

// A blink draws again only the blinker's area of the window; the first redraw and a change of a
// whole form draw everything.
TEST(IdleRedraw, ABlinkRedrawsOnlyTheBlinkersAreaOfTheWindow)
{
    AreaRecorder recorder;
    Application& app = Application::Instance();
    app.SetDesktopSize(400, 300);
    BlinkingMenu blinking;
    Form& menu = blinking.menu;
    menu.Show();
    const uint64_t end = app.Now() + RestMs;
    app.RunUntil([&] { return app.Now() >= end; });

    const Rect b = blinking.blinker->ScreenRect();
    const std::vector<Rect> blinkArea{{2 * b.x, 2 * b.y, 2 * b.w, 2 * b.h}};
    ASSERT_GE(recorder.redraws.size(), 3u);
    EXPECT_EQ(recorder.redraws.front(), std::vector<Rect>{AreaRecorder::Window});
    for (size_t i = 1; i < recorder.redraws.size(); ++i) EXPECT_EQ(recorder.redraws[i], blinkArea) << "redraw " << i;

    menu.SetPosition(10, 0);
    EXPECT_EQ(app.TakeDamagedAreas(AreaRecorder::Window), std::vector<Rect>{AreaRecorder::Window});
    EXPECT_TRUE(app.TakeDamagedAreas(AreaRecorder::Window).empty()) << "nothing changed since";
}

// A panel of the same form laid over part of the blinker hides its change there: a blink draws
// only the parts beside the panel, without the panel between them, unless the panel is clear.
TEST(IdleRedraw, ABlinkUnderAPanelRedrawsOnlyThePartsThatShow)
{
    struct Case {
        const char* what;
        Rect panel;  // on the menu, which lies at the desktop's corner
        bool clear;
        std::vector<Rect> areas;  // of the desktop (the blinker is 100..139 x 100..139)
    };
    const Case cases[] = {
        {"a panel over its right and upper part", {110, 0, 200, 130}, false, {{100, 130, 40, 10}, {100, 100, 10, 30}}},
        {"a panel over all of it", {90, 90, 60, 60}, false, {}},
        {"a clear panel over it", {110, 0, 200, 130}, true, {{100, 100, 40, 40}}},
        {"a panel beside it", {140, 0, 100, 300}, false, {{100, 100, 40, 40}}},
    };
    for (const Case& c : cases) {
        AreaRecorder recorder;
        Application& app = Application::Instance();
        app.SetDesktopSize(400, 300);
        BlinkingMenu blinking;
        Panel* panel = blinking.menu.AddPanel("Cover", c.panel, Colors::Black);
        panel->SetClear(c.clear);
        blinking.menu.Show();
        const uint64_t end = app.Now() + RestMs;
        app.RunUntil([&] { return app.Now() >= end; });

        std::vector<Rect> expected;
        for (const Rect& a : c.areas) expected.push_back({2 * a.x, 2 * a.y, 2 * a.w, 2 * a.h});
        ASSERT_GE(recorder.redraws.size(), 1u) << c.what;
        // After the first one, which shows the form: a redraw that draws nothing costs nothing.
        std::vector<std::vector<Rect>> blinks(recorder.redraws.begin() + 1, recorder.redraws.end());
        std::erase_if(blinks, [](const std::vector<Rect>& areas) { return areas.empty(); });
        EXPECT_EQ(!blinks.empty(), !expected.empty()) << c.what << ": " << blinks.size() << " blink redraws";
        for (size_t i = 0; i < blinks.size(); ++i)
            EXPECT_EQ(blinks[i], expected) << c.what << ", blink " << i;
    }
}
