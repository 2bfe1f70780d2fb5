// One sky behind the screens: the window's sky picture covers the whole window, a screen
// of space shows the very part of it that lies under it, so that nothing marks where its edge meets
// the desktop, and a window with a ground of sky shows it dimmed.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Placeholder.h"
#include "platform/PlatformTestSupport.h"
#include "platform/ScreenPixels.h"
#include "platform/Screenshot.h"
#include "support/MissingPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A sky whose every pixel says where it lies: red grows across, green down.
Picture GradientSky(int width, int height)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(uint32_t(x * 255 / width) << 16 | uint32_t(y * 255 / height) << 8 | 0x40);
    return Picture(width, height, std::move(pixels));
}

Color Dimmed(Color c, int light)
{
    return {uint8_t(c.r * light / 255), uint8_t(c.g * light / 255), uint8_t(c.b * light / 255)};
}

constexpr int Light = 128;

} // namespace

TEST(Sky, ScreensOfSpaceShowTheDesktopsOwnSkyWhereTheyLie)
{
    TempDataFolder data;
    ASSERT_TRUE(SaveBmp(GradientSky(160, 90), data.Path() / "Sky.bmp"));
    Application& app = Application::Instance();
    app.SetDesktopSize(400, 300);
    app.SetSky("Sky.bmp");
    Form screen("Space", 200, 120);  // centred, with its own picture of space
    Image* space = screen.AddImage("Space", {0, 0, 200, 120}, "Missing.jpg");
    space->SetStretch(true);
    space->SetShowsSky(true);
    Form sensors("Sensors", 80, 60);
    sensors.SetPosition(10, 10);
    sensors.SetSkyGround(Light);
    const Rect whole{0, 0, 600, 450};  // the desktop shown at 1.5

    OffscreenScreen window(whole.w, whole.h);
    window.Draw();
    const PicturePtr bare = window.Copy(whole);
    // Covering the 4:3 window, the 16:9 sky shows its middle unsquashed: columns 20 to 139 of 160.
    EXPECT_TRUE(Near(bare->At(0, 0), Color{31, 0, 0x40}, 4)) << "the window's corner";
    EXPECT_TRUE(Near(bare->At(599, 449), Color{221, 252, 0x40}, 4)) << "the other corner";
    screen.Show();
    sensors.Show();
    window.Draw();
    const PicturePtr shown = window.Copy(whole);

    // Over the screen and a few pixels beyond its edges: the same sky, pixel for pixel.
    const Rect place = app.DesktopToWindow(screen.ScreenRect());
    int differing = 0;
    for (int y = place.y - 3; y < place.y + place.h + 3; ++y)
        for (int x = place.x - 3; x < place.x + place.w + 3; ++x) differing += shown->At(x, y) != bare->At(x, y);
    EXPECT_EQ(differing, 0) << "pixels of the screen of space that are not the desktop's sky";

    const Rect ground = app.DesktopToWindow(sensors.ScreenRect());
    const Point samples[] = {{ground.x, ground.y}, {ground.x + ground.w - 1, ground.y + ground.h - 1},
                             {ground.x + ground.w / 2, ground.y + ground.h / 2}};
    for (const Point p : samples)
        EXPECT_TRUE(Near(shown->At(p.x, p.y), Dimmed(bare->At(p.x, p.y), Light), 1))
            << "the sensors' ground at " << p.x << "," << p.y;
    EXPECT_EQ(shown->At(ground.x + ground.w, ground.y), bare->At(ground.x + ground.w, ground.y)) << "beside it, the sky";
}

namespace {
std::vector<std::string> reportedMissing;
} // namespace

TEST(Sky, WithoutItsPictureTheWindowIsBlackAndThePictureReportedMissing)
{
    TempDataFolder data;
    reportedMissing.clear();
    SetPlaceholderObserver([](const std::string& name, const Rect&) { reportedMissing.push_back(name); });
    Application& app = Application::Instance();
    app.SetDesktopSize(200, 100);
    app.SetSky("Gone.jpg");
    Form screen("Space", 100, 50);
    screen.AddImage("Space", {0, 0, 100, 50})->SetShowsSky(true);
    screen.Show();
    const PicturePtr shot = CaptureScreen();
    RecordMissingPictures();
    EXPECT_EQ(CountPixels(*shot, {0, 0, 200, 100}, Colors::Black), 200 * 100);
    EXPECT_EQ(reportedMissing, std::vector<std::string>{"Gone.jpg"});
}
