/*
 * Draws a form holding one glass panel, captures it and probes single pixels for each part of the
 * glass. Exact colours are compared for the lines, and only relative brightness for the shaded
 * parts.
 */
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"

#include <gtest/gtest.h>

namespace {
int Brightness(Color c)
{
    // Unweighted sum from 0 to 765, good enough to compare two shades.
    return c.r + c.g + c.b;
}
} // namespace

TEST(Panel, GlassPaintsItsGradientBandFrameAndEdgesInsteadOfItsColour)
{
    Application::Instance().SetDesktopSize(640, 480);
    Form form("Form", 300, 200);
    const PanelGlass glass{.top = {60, 80, 120},
                           .bottom = {10, 20, 40},
                           .band = {120, 120, 120},
                           .bandLine = {200, 200, 0},
                           .frame = {0, 200, 0},
                           .bandHeight = 20};
    // The panel spans columns 20 to 219 and rows 10 to 159; its flat red differs from every glass
    // colour, so it would show.
    Panel* panel = form.AddPanel("Panel", {20, 10, 200, 150}, {255, 0, 0});
    panel->SetGlass(glass);
    form.Show();
    PicturePtr shot = CaptureForm(form);
    EXPECT_EQ(shot->At(120, 10 + 20), glass.bandLine) << "the line under the band";
    EXPECT_EQ(shot->At(20 + 3, 90), glass.frame) << "the inner frame, three pixels in";
    // Mirrors the left side: 200 - 1 - 3 = 196.
    EXPECT_EQ(shot->At(20 + 196, 90), glass.frame);
    // Both rows lie below the band, which ends at row 30.
    EXPECT_GT(Brightness(shot->At(120, 40)), Brightness(shot->At(120, 150))) << "lighter at the top than at the foot";
    EXPECT_GT(Brightness(shot->At(120, 20)), Brightness(shot->At(120, 40))) << "the band lies over the gradient";
    EXPECT_GT(Brightness(shot->At(20, 90)), Brightness(shot->At(120, 90))) << "the lit left edge";
    EXPECT_LT(Brightness(shot->At(219, 90)), Brightness(shot->At(120, 90))) << "the right edge in shadow";
    for (int y = 10; y < 160; y += 7) ASSERT_NE(shot->At(120, y), (Color{255, 0, 0})) << "its flat colour at row " << y;
}
