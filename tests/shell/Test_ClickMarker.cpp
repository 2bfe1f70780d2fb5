/*
 * Places the tutorial's click marker beside a target picture and checks which way its arrow points
 * and which control lies at the arrow's tip. ClickMarkerArrow and ClickMarkerTip read the marker
 * as placed, so they are asked after PointClickMarker. Each case builds its own form.
 */
#include "shell/Screen_TutorialPanel.h"

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

// Wherever the marker goes beside its target, its arrow points into the target: the player who
// clicks at the arrow's tip hits the control the step asks for.
TEST(ClickMarker, ItsArrowPointsIntoTheTargetOnEverySide)
{
    struct Case {
        const char* where;
        Rect target;
        MarkerSide side;
        MarkerArrow arrow;
    };
    // A marker 36 high does not fit above a target whose top is at 10, so the second case still
    // asks for Above but expects the arrow to point up from below.
    const Case cases[] = {
        {"above", {100, 100, 60, 30}, MarkerSide::Above, MarkerArrow::Down},
        {"below, with no room above", {100, 10, 60, 30}, MarkerSide::Above, MarkerArrow::Up},
        {"right of a map place", {100, 100, 26, 26}, MarkerSide::Right, MarkerArrow::Left},
        {"left of a map place", {100, 100, 26, 26}, MarkerSide::Left, MarkerArrow::Right},
    };
    for (const Case& c : cases) {
        Form form{"Screen", 300, 200};
        Image* target = form.AddImage("Target", c.target);
        Image* marker = form.AddImage("TutorialClick_Panel", {0, 0, 36, 36}, "BG_TutorialArrow.jpg", "Click");
        // Hidden here, with the timer off, so that the last check proves PointClickMarker shows
        // the one and starts the other.
        marker->Hide();
        Timer* blink = form.AddTimer("TutorialTimer1", 1000, false);
        form.Show();

        PointClickMarker(*marker, *blink, *target, c.side);
        EXPECT_EQ(ClickMarkerArrow(*marker), c.arrow) << c.where;
        const Point tip = ClickMarkerTip(*marker);
        EXPECT_EQ(form.ControlAt(tip.x, tip.y), target) << c.where;
        EXPECT_TRUE(marker->ScreenRect().Intersect(target->ScreenRect()).Empty()) << c.where << ": beside, not over it";
        EXPECT_EQ(marker->PictureName().rfind("BG_", 0), 0u) << c.where << ": the layout's picture";
        EXPECT_TRUE(marker->Visible() && blink->Enabled()) << c.where;
    }
}
