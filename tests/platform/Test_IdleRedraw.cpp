// A game at rest draws nothing: a blinking control redraws the screen only where it can be seen.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

namespace {

// Counts the screen's redraws instead of drawing them.
struct RedrawCounter : ScriptedEventSource {
    int redraws = 0;
    void Redraw() override { ++redraws; }
};

constexpr int BlinkMs = 500;
constexpr int RestMs = 5000;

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
    // The blinker lies at 100..139 x 100..139 of a 400 x 300 menu at the desktop's corner.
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
        Form menu("Menu", 400, 300);
        menu.SetPosition(0, 0);
        Image* blinker = menu.AddImage("Blinker", {100, 100, 40, 40}, "Dark.jpg");
        menu.AddTimer("Blink", BlinkMs, true)->OnTimer = [&](Timer&) {
            blinker->Tag = 1 - blinker->Tag;
            blinker->SetPicture(blinker->Tag ? "Lit.jpg" : "Dark.jpg");
        };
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
