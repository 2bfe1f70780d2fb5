// The sky beside the screens is drawn into the window once and left there by the repaints after it;
// where a screen stood since, the sky is drawn again when the screen moves or goes.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/PlatformTestSupport.h"
#include "platform/SdlEventSource.h"
#include "platform/Screenshot.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(SkyBesideScreens, ShowsAgainWhereAScreenStoodAfterItMovesOrGoes)
{
    constexpr Color SkyBlue{0x20, 0x40, 0xA0};
    const TempHome home;
    TempDataFolder data;
    ASSERT_TRUE(SetSolidSky(data, SkyBlue));
    Application& app = Application::Instance();
    Form box("Box", 100, 100);
    box.SetColor(Colors::Black);
    box.SetPosition(0, 0);
    box.Show();
    const std::unique_ptr<Display> display = Display::Open("Sky");
    display->SetWindowSize(400, 300);
    app.Invalidate();
    display->Present();

    const struct {
        const char* what;
        std::function<void()> change;
        Point sky, screen;
    } changes[] = {
        {"the screen moved", [&] { box.SetPosition(200, 100); }, {50, 50}, {250, 150}},
        {"the whole window repainted", [&] { app.Invalidate(); }, {50, 50}, {250, 150}},
        {"the screen back where it stood", [&] { box.SetPosition(0, 0); }, {250, 150}, {50, 50}},
        {"the window given new pixels", [&] { display->RepaintWhole(); }, {250, 150}, {50, 50}},
        {"the screen gone", [&] { box.Hide(); }, {50, 50}, {-1, -1}},
    };
    for (const auto& c : changes) {
        c.change();
        display->Present();
        const PicturePtr frame = display->ReadFrame();
        ASSERT_TRUE(frame) << c.what;
        EXPECT_EQ(frame->At(c.sky.x, c.sky.y), SkyBlue) << c.what;
        if (c.screen.x >= 0) {
            EXPECT_EQ(frame->At(c.screen.x, c.screen.y), Colors::Black) << c.what;
        }
    }
}
