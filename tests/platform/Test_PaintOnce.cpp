// Each pixel is painted once: a form is drawn only where no form above it paints every pixel of
// its own (with its ground, or with a picture over all of its client area), and the sky only where
// no form does.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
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
