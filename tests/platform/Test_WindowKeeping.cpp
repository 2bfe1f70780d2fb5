// What the real window keeps and how often it draws (under SDL's dummy driver, which gives a window
// its pixels as X11 does): the very pixels the renderer draws elsewhere, though the canvas copies
// the sky and the pictures into the window's pixels itself; each picture once, as its texture; the
// sky scaled once per window size;
// nothing of a size the window no longer has, so that its memory comes back to its level after any
// number of resizes; one drawing for window events that come together; and the whole window drawn
// again after every change of its size.
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/PlatformTestSupport.h"
#include "platform/SdlEventSource.h"
#include "platform/Screenshot.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr Color SkyBlue{0x20, 0x40, 0xA0};
constexpr Color Red{0xC0, 0x10, 0x10};

// A screen of space with a picture and a caption on it, in the window's sky.
struct Window : ::testing::Test {
    TempDataFolder data;
    std::unique_ptr<Display> display = Display::Open("Window");
    Form screen{"Screen", 300, 200};
    Image* picture = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(SaveBmp(SolidPicture(64, 36, SkyBlue.Rgb()), data.Path() / "Sky.bmp"));
        ASSERT_TRUE(SaveBmp(SolidPicture(50, 40, Red.Rgb()), data.Path() / "Picture.bmp"));
        Application& app = Application::Instance();
        app.SetDesktopSize(400, 300);
        app.SetSky("Sky.bmp");
        screen.AddImage("Space", {0, 0, 300, 200})->SetShowsSky(true);
        picture = screen.AddImage("Picture", {10, 10, 50, 40}, "Picture.bmp");
        screen.AddLabel("Caption", {10, 60, 200, 20}, "A caption in the sky")->SetTransparent(true);
        screen.Show();
        display->SetWindowSize(400, 300);
        display->Present();
    }

    // The colour of a pixel of the window as last shown.
    Color WindowPixel(int x, int y)
    {
        const PicturePtr frame = display->ReadFrame();
        EXPECT_TRUE(frame);
        return frame ? frame->At(x, y) : Color{1, 2, 3};
    }

    // How many pixels of two frames of the same size differ; the first is reported.
    static int DifferingPixels(const Picture& shown, const Picture& drawn)
    {
        EXPECT_EQ(shown.Width(), drawn.Width());
        EXPECT_EQ(shown.Height(), drawn.Height());
        int differing = 0;
        for (int y = 0; y < std::min(shown.Height(), drawn.Height()); ++y)
            for (int x = 0; x < std::min(shown.Width(), drawn.Width()); ++x)
                if (shown.At(x, y) != drawn.At(x, y) && differing++ == 0) ADD_FAILURE() << "first at " << x << "," << y;
        return differing;
    }

    void RepaintWhole()
    {
        Application::Instance().Invalidate();
        display->Present();
    }

    // The message loop for a tenth of a second, on the event source set.
    static void RunLoop()
    {
        bool done = false;
        Timer stop("Stop", 100, true);
        stop.OnTimer = [&](Timer&) { done = true; };
        Application::Instance().RunUntil([&] { return done; });
    }
};

// Counts the presents the loop asks for.
struct CountingSource : SdlEventSource {
    using SdlEventSource::SdlEventSource;
    int presents = 0;
    void Redraw() override
    {
        ++presents;
        SdlEventSource::Redraw();
    }
};

} // namespace

// The sky, the pictures, opaque and see-through (with the smoothed edge of a scaled one), whole and
// cut by the panel they lie in, and the texts with their grounds, as a screenshot draws them
// through the renderer.
TEST_F(Window, ShowsWhatTheRendererDrawsOffTheWindow)
{
    constexpr uint32_t SeeThrough = 0x000000, Hull = 0x30C060;
    // Every pixel of its own colour, so that a picture or sky shown shifted shows other colours.
    constexpr int Side = 60;
    std::vector<uint32_t> gradient;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) gradient.push_back(uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 0x40);
    ASSERT_TRUE(SaveBmp(Picture(Side, Side, std::move(gradient)), data.Path() / "Gradient.bmp"));
    ASSERT_TRUE(SaveBmp(SolidPicture(10, 8, SeeThrough, Hull), data.Path() / "Ship.bmp"));
    Application::Instance().SetSky("Gradient.bmp");
    Panel* frame = screen.AddPanel("Frame", {120, 20, 50, 30}, Colors::Black);
    frame->SetClear(true);
    const auto add = [&](const char* name, const Rect& place, const char* picture, bool seeThrough, Control* parent) {
        Image* image = screen.AddImage(name, place, picture, "", "", parent);
        image->SetStretch(true);
        image->SetTransparent(seeThrough);
    };
    add("Cut", {-7, -5, 61, 41}, "Gradient.bmp", false, frame);
    add("Ship", {40, 100, 37, 23}, "Ship.bmp", true, nullptr);
    add("CutShip", {-11, -3, 37, 23}, "Ship.bmp", true, frame);
    screen.AddLabel("Note", {200, 120, 90, 30}, "On its own ground")->SetColor({0x50, 0x30, 0x10});
    RepaintWhole();

    const PicturePtr window = display->ReadFrame();
    const PicturePtr drawn = CaptureScreen();
    ASSERT_TRUE(window && drawn);
    EXPECT_EQ(DifferingPixels(*window, *drawn), 0);
}

// A picture's or a text's first paint goes straight into the window's pixels; drawn again, each gets
// its texture, which alone keeps the picture from then on.
TEST_F(Window, KeepsEachPictureAndTextOnceAsItsTextureFromItsSecondPaint)
{
    constexpr size_t SkyBytes = 400 * 300 * 4, PictureBytes = 50 * 40 * 4;
    EXPECT_EQ(display->TextureBytes(), SkyBytes) << "the picture and the caption went straight into the window";
    EXPECT_TRUE(LoadPicture("Picture.bmp")->HoldsPixels());
    EXPECT_EQ(WindowPixel(70, 70), Red);
    RepaintWhole();
    const size_t textures = display->TextureBytes();
    EXPECT_GT(textures, SkyBytes + PictureBytes) << "the picture's texture and the caption's";
    EXPECT_FALSE(LoadPicture("Picture.bmp")->HoldsPixels()) << "the decoded pixels went with the texture";
    RepaintWhole();
    EXPECT_EQ(display->TextureBytes(), textures) << "drawn again from the textures";
    EXPECT_FALSE(LoadPicture("Picture.bmp")->HoldsPixels());
    EXPECT_EQ(WindowPixel(70, 70), Red);
}

// The pictures drawn straight from their pixels keep them within a budget, as the textures keep
// theirs: drawn on screens one after another, the one drawn longest ago lets go of them first.
TEST_F(Window, PicturesDrawnStraightKeepTheirPixelsWithinABudget)
{
    constexpr int Pictures = 4;  // of 4.4 MB each: together over the budget of 16 MB
    std::vector<Image*> images;
    for (int i = 0; i < Pictures; ++i) {
        const std::string name = "Large" + std::to_string(i) + ".bmp";
        // Each of its own colour: files of the same bytes would be one picture.
        ASSERT_TRUE(SaveBmp(SolidPicture(1100, 1000, Red.Rgb() + uint32_t(i)), data.Path() / name));
        images.push_back(screen.AddImage(name, {80, 100, 50, 40}, name));
        images.back()->SetStretch(true);
        images.back()->Hide();
    }
    for (Image* image : images) {
        image->Show();
        RepaintWhole();
        image->Hide();
    }
    EXPECT_FALSE(LoadPicture("Large0.bmp")->HoldsPixels()) << "drawn longest ago";
    for (int i = 1; i < Pictures; ++i)
        EXPECT_TRUE(LoadPicture("Large" + std::to_string(i) + ".bmp")->HoldsPixels()) << "drawn since: " << i;
}

// A picture drawn at two sizes in one paint (a button face on rows that the window's scale makes a
// pixel apart in height) is decoded once: its pixels go when the paint is done, not with its first
// texture.
TEST_F(Window, APictureDrawnAtTwoSizesInOnePaintIsDecodedOnce)
{
    constexpr Color Green{0x10, 0xB0, 0x30};
    ASSERT_TRUE(SaveBmp(SolidPicture(40, 30, Green.Rgb()), data.Path() / "Face.bmp"));
    screen.AddImage("Wide", {80, 100, 60, 30}, "Face.bmp")->SetStretch(true);
    screen.AddImage("Narrow", {150, 100, 40, 30}, "Face.bmp");
    RepaintWhole();  // its first paint, straight from its pixels
    // From now on it can no longer be decoded again: only its pixels held since make its textures.
    fs::remove(data.Path() / "Face.bmp");
    RepaintWhole();
    for (const char* name : {"Wide", "Narrow"}) {
        const Point centre = screen.FindControl(name)->ScreenRect().Centre();
        EXPECT_EQ(WindowPixel(centre.x, centre.y), Green) << name;
    }
    EXPECT_FALSE(LoadPicture("Face.bmp")->HoldsPixels()) << "the textures hold it once the paint is done";
}

// A rimmed ground over a client of another shape than its picture (a window widened for the
// tutorial's strip) keeps its rims as thin as the picture has them; any other ground is stretched
// whole, its rims with it.
TEST_F(Window, ARimmedGroundKeepsItsRimsThinOverAWiderClient)
{
    constexpr int Wide = 150, High = 200;  // half the screen's width
    constexpr Color Rim{0xE0, 0xE0, 0xE0}, Glass{0x10, 0x20, 0x40};
    std::vector<uint32_t> pixels(size_t(Wide) * High, Glass.Rgb());
    for (int y = 0; y < High; ++y) pixels[size_t(y) * Wide] = pixels[size_t(y) * Wide + Wide - 1] = Rim.Rgb();
    ASSERT_TRUE(SaveBmp(Picture(Wide, High, std::move(pixels)), data.Path() / "Ground.bmp"));
    screen.FindControl("Space")->Hide();
    screen.SetGroundPicture("Ground.bmp");
    const Rect row = Application::Instance().DesktopToWindow({screen.Left(), screen.Top() + 150, 300, 1});
    for (const bool rimmed : {false, true}) {
        SCOPED_TRACE(rimmed ? "rimmed" : "stretched");
        screen.SetGroundRimmed(rimmed);
        RepaintWhole();
        EXPECT_EQ(WindowPixel(row.x, row.y), Rim);
        EXPECT_EQ(WindowPixel(row.x + row.w - 1, row.y), Rim);
        EXPECT_EQ(WindowPixel(row.x + 1, row.y) == Glass, rimmed) << "beside the left rim";
        EXPECT_EQ(WindowPixel(row.x + row.w - 2, row.y) == Glass, rimmed) << "beside the right rim";
        EXPECT_EQ(WindowPixel(row.x + row.w / 2, row.y), Glass);
    }
}

// A form's ground that shows only in a strip between the controls over it is drawn there from its
// pixels at its first paint, smoothed as its texture would be, and no texture is made of all of it
// until it is painted again.
TEST_F(Window, AGroundSeenInAStripIsFirstDrawnWithoutATextureOfItAll)
{
    constexpr int Side = 60;
    std::vector<uint32_t> gradient;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) gradient.push_back(uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 0x40);
    ASSERT_TRUE(SaveBmp(Picture(Side, Side, std::move(gradient)), data.Path() / "Ground.bmp"));
    screen.SetGroundPicture("Ground.bmp");
    screen.FindControl("Space")->Hide();
    Image* cover = screen.AddImage("Cover", {0, 0, 300, 188}, "Picture.bmp");
    cover->SetStretch(true);
    // A window a quarter larger than the desktop: the ground is smoothed to 375 x 250 pixels.
    display->SetWindowSize(500, 375);
    display->Present();
    const PicturePtr shown = display->ReadFrame();
    EXPECT_TRUE(LoadPicture("Ground.bmp")->HoldsPixels()) << "no texture took the ground's pixels";
    const PicturePtr renderer = display->PaintWholeFrame();
    ASSERT_TRUE(shown && renderer);
    EXPECT_EQ(DifferingPixels(*shown, *renderer), 0);
    const Rect strip = Application::Instance().DesktopToWindow({screen.Left(), screen.Top() + 190, 300, 1});
    EXPECT_NE(shown->At(strip.x + 5, strip.y), shown->At(strip.x + strip.w - 5, strip.y)) << "the ground's gradient";

    // Painted again (a light blinking over it), it is drawn from its texture from then on, not
    // smoothed anew at every paint.
    RepaintWhole();
    EXPECT_FALSE(LoadPicture("Ground.bmp")->HoldsPixels()) << "the ground's texture took its pixels";
    const PicturePtr again = display->ReadFrame();
    ASSERT_TRUE(again);
    EXPECT_EQ(DifferingPixels(*again, *renderer), 0);
}

TEST_F(Window, ScalesTheSkyOncePerWindowSize)
{
    EXPECT_EQ(WindowPixel(390, 5), SkyBlue);
    // From now on the sky can no longer be decoded: only a sky made before still shows.
    fs::remove(data.Path() / "Sky.bmp");
    RepaintWhole();
    EXPECT_EQ(WindowPixel(390, 5), SkyBlue) << "the same size drew the sky it had made";
    display->SetWindowSize(500, 300);
    display->Present();
    EXPECT_EQ(WindowPixel(490, 5), Colors::Black) << "a new size made the sky again, from a file now gone";
}

// A new sky goes into the window's pixels as it is decoded, and is kept for the repaints after:
// both show it alike, under the screen's own picture.
TEST_F(Window, ANewSkyShowsAsTheSkyKeptForLater)
{
    // Large enough to be decoded by the JPEG decoder's own eighths, straight to the window's size.
    constexpr int Width = 640, Height = 360;
    std::vector<uint32_t> gradient;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            gradient.push_back(uint32_t(x * 255 / Width) << 16 | uint32_t(y * 255 / Height) << 8 | 0x40);
    const std::vector<uint8_t> jpeg = EncodeJpeg(Picture(Width, Height, std::move(gradient)), 95);
    std::ofstream(data.Path() / "Gradient.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
    Application::Instance().SetSky("Gradient.jpg");
    display->Present();
    const PicturePtr shown = display->ReadFrame();
    const PicturePtr kept = display->PaintWholeFrame();
    ASSERT_TRUE(shown && kept);
    EXPECT_EQ(DifferingPixels(*shown, *kept), 0);
    EXPECT_NE(shown->At(390, 5), shown->At(5, 290)) << "the sky's gradient";
    EXPECT_EQ(WindowPixel(70, 70), Red);
}

TEST_F(Window, MemoryComesBackToItsLevelAfterResizes)
{
    const Rect sizes[] = {{0, 0, 800, 600}, {0, 0, 640, 300}, {0, 0, 1000, 900}, {0, 0, 333, 250}};
    const auto resize = [&](int rounds) {
        for (int round = 0; round < rounds; ++round)
            for (const Rect& size : sizes) {
                display->SetWindowSize(size.w, size.h);
                display->Present();
            }
        display->SetWindowSize(400, 300);
        display->Present();
    };
    resize(1);
    const size_t textures = display->TextureBytes();
    const size_t fonts = OpenFontCount();
    EXPECT_GT(textures, 0u);
    resize(25);
    EXPECT_EQ(display->TextureBytes(), textures);
    EXPECT_EQ(OpenFontCount(), fonts);
}

TEST_F(Window, DrawsOnceForWindowEventsThatComeTogether)
{
    CountingSource events(*display);
    Application& app = Application::Instance();
    app.SetEventSource(&events);
    RunLoop();
    events.presents = 0;
    for (const int width : {500, 600, 700}) display->SetWindowSize(width, 300);
    RunLoop();
    app.SetEventSource(nullptr);
    EXPECT_EQ(events.presents, 1);
    EXPECT_EQ(WindowPixel(690, 5), SkyBlue) << "drawn at the last size";
}

// Switching to full screen and back gives the window new pixels each time, also when it comes back
// to the size it had: the loop draws them whole, not only what changed.
TEST_F(Window, FullScreenAndBackAreDrawnWhole)
{
    SdlEventSource events(*display);
    Application& app = Application::Instance();
    app.SetEventSource(&events);
    // The picture's middle and the sky beside the screen, wherever the window shows them.
    const auto shown = [&](Point desktop) {
        const Rect at = app.DesktopToWindow({desktop.x, desktop.y, 1, 1});
        return WindowPixel(at.x, at.y);
    };
    RunLoop();
    for (const char* window : {"full screen", "the window again"}) {
        display->ToggleFullScreen();
        RunLoop();
        EXPECT_EQ(shown(picture->ScreenRect().Centre()), Red) << window;
        EXPECT_EQ(shown({390, 5}), SkyBlue) << window;
    }
    app.SetEventSource(nullptr);
}
