// The windows that open over the others show a frame along each side, however their ground is made:
// the glass's own frame, or the rim of a window of space.
#include "shell/ShellTestSupport.h"

#include "combat/Screen_ShipWavesAttacking.h"
#include "crew/Screen_Bar.h"
#include "crew/Screen_CrewHiring.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Picture.h"
#include "platform/Screenshot.h"
#include "ships/Screen_Campaign.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// How far in from a side the frame lies, and how much it stands out from what is beside it.
constexpr int FrameReach = 8;
constexpr int FrameContrast = 18;

int ChannelStep(uint32_t a, uint32_t b)
{
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 0xFFu) - int((b >> shift) & 0xFFu)));
    return most;
}

// Whether the outermost pixels of the form's client area, walked inwards from `edge` by `inward`,
// hold a step as sharp as a frame's.
bool FrameAt(const Form& form, const Picture& shot, Point edge, Point inward)
{
    const int top = form.ClientScreenRect().y - form.ScreenRect().y;
    const auto pixel = [&](int i) {
        return shot.Pixels()[size_t(top + edge.y + i * inward.y) * size_t(shot.Width()) + size_t(edge.x + i * inward.x)];
    };
    for (int i = 0; i < FrameReach; ++i)
        if (ChannelStep(pixel(i), pixel(i + 1)) > FrameContrast) return true;
    return false;
}

} // namespace

TEST_F(ShellTest, TheWindowsOverOthersShowTheirFrameAlongEachSide)
{
    Application::Instance().SetSky("Desktop_Space_4x3.jpg");
    struct Case {
        Form* form;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {Form20, [] { Form20->Interface3->SetPicture("Barr.jpg"); }},  // the bar's picture reaches up to the frame
        {Form21, [] {}},                                               // crew hiring opens over the bar
        {Form25, [] {}},                                               // the campaign's space under its header
        {Form28, [] {}},                                               // the fleet battle's space under its title bar
    };
    for (const Case& c : cases) {
        Form& form = *c.form;
        SCOPED_TRACE(form.Name);
        c.fill();
        form.Show();
        const PicturePtr shot = CaptureForm(form);
        form.Hide();
        ASSERT_TRUE(shot);
        const int w = form.ClientWidth(), h = form.ClientHeight();
        for (int third : {1, 2}) {
            EXPECT_TRUE(FrameAt(form, *shot, {0, h * third / 3}, {1, 0})) << "no frame along the left side";
            EXPECT_TRUE(FrameAt(form, *shot, {w - 1, h * third / 3}, {-1, 0})) << "no frame along the right side";
            EXPECT_TRUE(FrameAt(form, *shot, {w * third / 3, h - 1}, {0, -1})) << "no frame along the bottom";
        }
    }
    Application::Instance().SetSky("");
}
