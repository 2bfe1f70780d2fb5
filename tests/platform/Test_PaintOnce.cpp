// Each pixel is painted once: a form is drawn only where no form above it paints every pixel of
// its own (with its ground, or with a picture over all of its client area), and the sky only where
// no form does; within a form, the ground and each control only where no opaque control painted
// after it lies.
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/PlatformTestSupport.h"
#include "platform/Screenshot.h"

#include <gtest/gtest.h>

namespace {

// Counts how often it is asked to paint.
class PaintCounter : public Control {
public:
    using Control::Control;
    int paints = 0;
    void Paint(Canvas&, const Rect&) override { ++paints; }
};

// Fills its rectangle with its colour and counts its paints; it does not say it is opaque.
class Filler : public PaintCounter {
public:
    Filler(Form& owner, std::string name, Color color) : PaintCounter(owner, std::move(name)), color_(color) {}
    void Paint(Canvas& canvas, const Rect& screen) override
    {
        PaintCounter::Paint(canvas, screen);
        canvas.FillRect(screen, color_);
    }

private:
    Color color_;
};

constexpr uint32_t Red = 0xFF0000;

} // namespace

TEST(PaintOnce, AFormIsDrawnOnlyWhereNothingOpaqueLiesAboveIt)
{
    TempDataFolder data;
    ASSERT_TRUE(SaveBmp(SolidPicture(40, 30, Red), data.Path() / "Cover.bmp"));
    struct Case {
        const char* cover;
        Rect place;
        bool fills;          // its own ground
        const char* picture; // laid over all of its client area
        bool lowerDrawn;
    };
    const Case cases[] = {
        {"a screen with its ground", {0, 0, 200, 100}, true, "", false},
        {"a screen whose picture covers it", {0, 0, 200, 100}, false, "Cover.bmp", false},
        {"a screen that shows what lies below", {0, 0, 200, 100}, false, "", true},
        {"a screen over half of it", {100, 0, 100, 100}, true, "", true},
        {"a screen with a see-through picture", {0, 0, 200, 100}, false, "Transparent", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover);
        Application::Instance().SetDesktopSize(200, 100);
        Form lower("Lower", 200, 100);
        lower.SetPosition(0, 0);
        auto* counter = lower.Add<PaintCounter>("Counter", {0, 0, 200, 100});
        Form cover("Cover", c.place.w, c.place.h);
        cover.SetPosition(c.place.x, c.place.y);
        cover.SetFillBackground(c.fills);
        const std::string picture = c.picture;
        if (!picture.empty()) {
            Image* image = cover.AddImage("Picture", {0, 0, c.place.w, c.place.h}, "Cover.bmp");
            image->SetStretch(true);
            image->SetTransparent(picture == "Transparent");
        }
        lower.Show();
        cover.Show();
        CaptureScreen();
        EXPECT_EQ(counter->paints > 0, c.lowerDrawn) << counter->paints << " paints";
    }
}

TEST(PaintOnce, AControlIsDrawnOnlyWhereNoOpaqueControlAboveItLies)
{
    TempDataFolder data;
    ASSERT_TRUE(SaveBmp(SolidPicture(40, 30, Red), data.Path() / "Cover.bmp"));
    constexpr Color Ground{0, 0, 255}, Green{0, 255, 0}, RedColour{255, 0, 0};
    Application::Instance().SetDesktopSize(200, 100);
    Form form("Layers", 200, 100);
    form.SetPosition(0, 0);
    form.SetColor(Ground);
    auto* under = form.Add<Filler>("Under", {10, 10, 100, 40}, nullptr, Green);
    auto* hidden = form.Add<Filler>("Hidden", {45, 60, 20, 20}, nullptr, Green);
    auto* seenThrough = form.Add<Filler>("SeenThrough", {150, 10, 20, 20}, nullptr, Green);
    // A picture larger than the clear panel it lies in covers the panel's area alone.
    Panel* frame = form.AddPanel("Frame", {40, 0, 40, 100}, Colors::Black);
    frame->SetClear(true);
    Image* cover = form.AddImage("Cover", {-20, 0, 80, 100}, "Cover.bmp", "", "", frame);
    cover->SetStretch(true);
    Image* glass = form.AddImage("Glass", {140, 0, 40, 40}, "Cover.bmp");
    glass->SetStretch(true);
    glass->SetTransparent(true);
    form.Show();

    const PicturePtr shot = CaptureScreen();
    ASSERT_TRUE(shot);
    struct Seen {
        const char* where;
        Point at;
        Color colour;
    };
    const Seen seen[] = {{"the control left of the picture", {15, 20}, Green},
                         {"the picture over the control", {60, 20}, RedColour},
                         {"the control right of the picture", {100, 20}, Green},
                         {"the ground beside the panel, under the picture's cut part", {30, 70}, Ground},
                         {"the ground right of the panel", {90, 70}, Ground},
                         {"the control under the see-through picture", {160, 20}, Green}};
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.where);
        EXPECT_EQ(shot->At(s.at.x, s.at.y), s.colour);
    }
    EXPECT_GT(under->paints, 0);
    EXPECT_GT(seenThrough->paints, 0);
    EXPECT_EQ(hidden->paints, 0) << "a control wholly under an opaque picture is not painted";
}
