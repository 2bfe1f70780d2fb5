// A game at rest draws nothing: a blinking control redraws the screen only where it can be seen.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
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

// A blink draws again only the blinker's area of the window (a pixel wider for the smoothing of a
// scaled picture); the first redraw and a change of a whole form draw everything.
TEST(IdleRedraw, ABlinkRedrawsOnlyTheBlinkersAreaOfTheWindow)
{
    static constexpr Rect Window{0, 0, 800, 600};  // the desktop shown twice as large
    struct AreaRecorder : ScriptedEventSource {
        std::vector<Rect> areas;
        void Redraw() override { areas.push_back(Application::Instance().TakeDamagedArea(Window)); }
    } recorder;
    Application& app = Application::Instance();
    app.SetDesktopSize(400, 300);
    BlinkingMenu blinking;
    Form& menu = blinking.menu;
    menu.Show();
    const uint64_t end = app.Now() + RestMs;
    app.RunUntil([&] { return app.Now() >= end; });

    const Rect b = blinking.blinker->ScreenRect();
    const Rect blinkArea{2 * b.x - 1, 2 * b.y - 1, 2 * b.w + 2, 2 * b.h + 2};
    ASSERT_GE(recorder.areas.size(), 3u);
    EXPECT_EQ(recorder.areas.front(), Window);
    for (size_t i = 1; i < recorder.areas.size(); ++i) EXPECT_EQ(recorder.areas[i], blinkArea) << "redraw " << i;

    menu.SetPosition(10, 0);
    EXPECT_EQ(app.TakeDamagedArea(Window), Window);
    EXPECT_TRUE(app.TakeDamagedArea(Window).Empty()) << "nothing changed since";
}
