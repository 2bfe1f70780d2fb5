/*
 * Checks what forms look like and where they lie, by reading pixels of captured pictures and by
 * comparing rectangles after the window changes size. The drawing test works in the coordinates of
 * the form, the other two convert between window pixels and desktop units. All of them share the
 * one Application, so each sets the desktop size before it places or measures anything.
 */
#include "platform/PlatformTestSupport.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Placeholder.h"
#include "platform/Screenshot.h"
#include "platform/Shape.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

namespace {
const Color FormBack{10, 20, 40};
const Color PanelBack{90, 60, 30};
const Color Disc{230, 200, 40};
const Color Rim{255, 255, 255};
const Color Red{200, 30, 30};
} // namespace

// A small demo form: a picture, a panel holding a shape, a framed square and a hidden picture.
TEST(Screenshot, ADemoFormDrawsWithoutADisplayAndIsSaved)
{
    TempDataFolder data;
    // The picture has the size of the control that shows it, 60 by 40.
    data.Write("Logo.jpg", EncodeJpeg(SolidPicture(60, 40, Red.Rgb()), 95));
    Application::Instance().SetDesktopSize(640, 480);
    Form demo("Demo", 300, 200);
    demo.SetColor(FormBack);
    Image* logo = demo.AddImage("Logo", {10, 10, 60, 40}, "Logo.jpg");
    Panel* panel = demo.AddPanel("Panel", {100, 10, 180, 120}, PanelBack);
    Shape* disc = demo.AddShape("Disc", {20, 20, 80, 80}, panel);
    disc->SetKind(ShapeKind::Circle);
    disc->SetBrush(Disc);
    disc->SetPen(Rim, 2);
    Shape* square = demo.AddShape("Square", {10, 140, 40, 40});
    square->SetBrush(FormBack, true);
    square->SetPen(Rim, 1);
    demo.AddImage("Hidden", {200, 150, 50, 30}, "Logo.jpg")->Hide();
    demo.AddImage("Missing", {100, 150, 80, 30}, "Nothing.jpg", "Continue");
    demo.Show();
    ASSERT_TRUE(logo->PictureLoaded());

    // The form covers 170 to 469 across and 140 to 339 down, so the point (5, 5) is bare desktop.
    PicturePtr screen = CaptureScreen();
    ASSERT_EQ(screen->Width(), 640);
    EXPECT_EQ(screen->At(5, 5), Colors::Black) << "the desktop around the form";
    // (640 - 300) / 2 = 170 across and (480 - 200) / 2 = 140 down.
    EXPECT_EQ(demo.Left(), 170) << "centred";
    EXPECT_EQ(demo.Top(), 140);

    // From here on points count from the form's own corner, not the desktop's.
    PicturePtr shot = CaptureForm(demo);
    ASSERT_EQ(shot->Width(), 300);
    ASSERT_EQ(shot->Height(), 200);
    EXPECT_EQ(shot->At(5, 5), FormBack);
    // JPEG is lossy, so the red is compared with a tolerance; the colours drawn directly must
    // match exactly.
    EXPECT_TRUE(Near(shot->At(40, 30), Red));
    EXPECT_EQ(shot->At(105, 15), PanelBack);
    // The disc's place counts from the panel: 100 + 20 = 120 and 10 + 20 = 30, and half of its 80
    // pixels further on is (160, 70).
    EXPECT_EQ(shot->At(160, 70), Disc) << "the disc's middle, inside the panel";
    EXPECT_EQ(shot->At(121, 31), PanelBack) << "outside the disc in its bounding square";
    EXPECT_EQ(shot->At(10, 160), Rim);
    EXPECT_EQ(shot->At(30, 160), FormBack) << "a clear brush";
    EXPECT_EQ(shot->At(225, 165), FormBack) << "a hidden picture is not drawn";
    // The tint depends on the name of the file that could not be loaded, so the test asks for it
    // by the same name.
    EXPECT_EQ(shot->At(103, 153), PlaceholderTint("Nothing.jpg"));

    const std::filesystem::path file = TestOutputFile("platform_demo_form.bmp");
    ASSERT_TRUE(SaveBmp(*shot, file));
    PicturePtr back = DecodePictureFile(file);
    ASSERT_TRUE(back);
    // BMP keeps the pixels unchanged, so the colour read back must be exact.
    EXPECT_EQ(back->At(160, 70), Disc);
}

// The window shows the layout 1:1 when it holds it, scaled down only when it is smaller and scaled
// up when it is much larger; the desktop grows to the window's shape, so it fills the window.
TEST(Screenshot, TheWindowShowsTheDesktopUnscaledWhereItHoldsItAndFillsTheWindow)
{
    Application& app = Application::Instance();
    struct Case {
        const char* what;
        Rect window;
        // Window pixels for one desktop unit; the desktop sizes below are those expected after
        // fitting.
        double scale;
        int desktopWidth, desktopHeight;
        Point windowPoint, desktopPoint;
    };
    // The tighter direction decides the scale: 500 by 400 gives 0.5 from the width, and the height
    // then holds 400 / 0.5 = 800 units. In the last case the window's corner is subtracted first:
    // 400 - 100 = 300.
    const Case cases[] = {
        {"just the layout", {0, 0, 1000, 500}, 1.0, 1000, 500, {300, 200}, {300, 200}},
        {"a little larger: 1:1 with a margin", {0, 0, 1080, 520}, 1.0, 1080, 520, {300, 200}, {300, 200}},
        {"taller: more desktop above and below", {0, 0, 1000, 1000}, 1.0, 1000, 1000, {300, 450}, {300, 450}},
        {"twice as large: scaled up", {0, 0, 2000, 1000}, 2.0, 1000, 500, {600, 400}, {300, 200}},
        {"wider and scaled up", {0, 0, 3000, 1000}, 2.0, 1500, 500, {1500, 500}, {750, 250}},
        {"smaller: scaled down", {0, 0, 500, 400}, 0.5, 1000, 800, {150, 100}, {300, 200}},
        {"an area of the output", {100, 50, 1000, 500}, 1.0, 1000, 500, {400, 250}, {300, 200}},
    };
    for (const Case& c : cases) {
        // Fitting a window changes the desktop's size, so each case starts again from the same
        // layout.
        app.SetDesktopSize(1000, 500);
        // Must come before the checks below: this conversion also fits the desktop to the window,
        // which sets the scale and size they read.
        const Point p = app.WindowToDesktop(c.window, c.windowPoint.x, c.windowPoint.y);
        EXPECT_DOUBLE_EQ(app.WindowScale(), c.scale) << c.what;
        EXPECT_EQ(app.DesktopWidth(), c.desktopWidth) << c.what;
        EXPECT_EQ(app.DesktopHeight(), c.desktopHeight) << c.what;
        EXPECT_EQ(p.x, c.desktopPoint.x) << c.what;
        EXPECT_EQ(p.y, c.desktopPoint.y) << c.what;
        const Rect shown = app.DesktopToWindow({0, 0, app.DesktopWidth(), app.DesktopHeight()});
        EXPECT_EQ(shown.Intersect(c.window), c.window) << c.what << ": the desktop covers the whole window";
    }
}

// A new size of the window keeps centred forms centred and moves positioned ones with the
// desktop's middle, inside the desktop; the background window covers all of it.
TEST(Screenshot, ANewWindowSizePlacesTheFormsAgain)
{
    Application& app = Application::Instance();
    app.SetDesktopSize(1000, 500);
    Form background("Background");
    background.SetCoversDesktop(true);
    Form centred("Centred", 200, 100);
    Form beside("Beside", 100, 100);
    // 120 right of the desktop's middle (500, 250) and 50 above it, a distance kept in each case
    // below.
    beside.SetPosition(620, 200);  // right of the centred form
    Form atTheEdge("AtTheEdge", 100, 100);
    atTheEdge.SetPosition(900, 0);
    for (Form* form : {&background, &centred, &beside, &atTheEdge}) form->Show();

    struct Case {
        Rect window;
        Rect background, centred, beside, atTheEdge;
    };
    // At 800 by 500 the scale is 0.8 and the desktop 1000 by 625, so its middle moves down by 62.5
    // and a top of 200 becomes 262, the half dropped.
    const Case cases[] = {
        {{0, 0, 1400, 500}, {0, 0, 1400, 500}, {600, 200, 200, 100}, {820, 200, 100, 100}, {1100, 0, 100, 100}},
        {{0, 0, 800, 500}, {0, 0, 1000, 625}, {400, 262, 200, 100}, {620, 262, 100, 100}, {900, 62, 100, 100}},
        {{0, 0, 1000, 500}, {0, 0, 1000, 500}, {400, 200, 200, 100}, {620, 200, 100, 100}, {900, 0, 100, 100}},
    };
    // The desktop is not reset between cases: the last one returns to the first size and expects
    // the starting places exactly, so rounding must not add up over several changes.
    for (const Case& c : cases) {
        app.FitWindow(c.window);
        EXPECT_EQ(background.ScreenRect(), c.background) << c.window.w;
        EXPECT_EQ(centred.ScreenRect(), c.centred) << c.window.w;
        EXPECT_EQ(beside.ScreenRect(), c.beside) << c.window.w;
        EXPECT_EQ(atTheEdge.ScreenRect(), c.atTheEdge) << c.window.w;
    }
}
