// The numbered discs of the manual's screen pictures stand beside the controls they point at: never
// on the control's words when there is room beside it, never on one another, inside the picture.
#include "manual/CalloutPlaces.h"

#include <gtest/gtest.h>

namespace {

constexpr int Disc = 20;
constexpr Point Picture{400, 300};
constexpr Rect Room{0, 0, Picture.x, Picture.y};

Rect Box(const CalloutDisc& disc)
{
    return {disc.centre.x - Disc / 2, disc.centre.y - Disc / 2, Disc, Disc};
}

bool Overlaps(const Rect& a, const Rect& b)
{
    return !a.Intersect(b).Empty();
}

TEST(CalloutPlaces, StandBesideTheirControlsAndApart)
{
    const struct {
        const char* what;
        std::vector<Rect> controls;
    } cases[] = {
        {"a button in the middle", {{150, 100, 100, 30}}},
        {"a button at the picture's left edge", {{0, 100, 100, 30}}},
        {"a button in the top-left corner", {{0, 0, 120, 24}}},
        {"a row of buttons side by side", {{40, 200, 80, 30}, {122, 200, 80, 30}, {204, 200, 80, 30}}},
        {"a column of labels", {{60, 40, 200, 18}, {60, 60, 200, 18}, {60, 80, 200, 18}}},
    };
    for (const auto& c : cases) {
        const std::vector<CalloutDisc> discs = PlaceCalloutDiscs(c.controls, {}, Room, Disc);
        ASSERT_EQ(discs.size(), c.controls.size()) << c.what;
        for (size_t i = 0; i < discs.size(); ++i) {
            const Rect box = Box(discs[i]);
            EXPECT_EQ(box.Intersect(Room), box) << c.what << ": disc " << i + 1 << " leaves its room";
            for (size_t k = 0; k < c.controls.size(); ++k)
                EXPECT_FALSE(Overlaps(box, c.controls[k])) << c.what << ": disc " << i + 1 << " covers control " << k + 1;
            for (size_t k = 0; k < i; ++k)
                EXPECT_FALSE(Overlaps(box, Box(discs[k]))) << c.what << ": discs " << k + 1 << " and " << i + 1 << " meet";
        }
    }
}

TEST(CalloutPlaces, KeepOffTheScreensWordsWhereTheyCan)
{
    // Left of the button stand words; its right is free.
    const Rect button{150, 100, 100, 30}, words{60, 100, 88, 30};
    const std::vector<CalloutDisc> discs = PlaceCalloutDiscs({button}, {words}, Room, Disc);
    EXPECT_FALSE(Overlaps(Box(discs[0]), words));
    EXPECT_GT(discs[0].centre.x, button.x + button.w);
}

TEST(CalloutPlaces, KeepOffTheLettersFirstThenOffOtherControls)
{
    // Left of the button stands a control no callout names, right of it a line of words: the disc
    // covers the control rather than letters, and takes the free place above when there is one.
    const Rect button{150, 100, 100, 30}, other{60, 100, 88, 30}, words{252, 100, 100, 30};
    const std::vector<CalloutDisc> besideOnly = PlaceCalloutDiscs({button}, {words}, {40, 90, 320, 50}, Disc, {other});
    EXPECT_FALSE(Overlaps(Box(besideOnly[0]), words));
    const std::vector<CalloutDisc> withRoom = PlaceCalloutDiscs({button}, {words}, Room, Disc, {other});
    EXPECT_FALSE(Overlaps(Box(withRoom[0]), words));
    EXPECT_FALSE(Overlaps(Box(withRoom[0]), other));
}

TEST(CalloutPlaces, TakeThePageBesideANarrowPicture)
{
    // A narrow window crowded with buttons, as the trade window is: every place on the picture
    // holds a button or words, the page's margin beside it does not.
    const std::vector<Rect> buttons = {{0, 200, 100, 30}, {100, 200, 100, 30}, {0, 230, 100, 30}, {100, 230, 100, 30}};
    const std::vector<Rect> words = {{0, 0, 200, 200}, {0, 260, 200, 40}};
    const std::vector<CalloutDisc> discs = PlaceCalloutDiscs(buttons, words, {-40, 0, 280, Picture.y}, Disc);
    for (size_t i = 0; i < discs.size(); ++i) {
        EXPECT_TRUE(discs[i].centre.x < 0 || discs[i].centre.x > 200) << "disc " << i + 1 << " on the picture";
        for (size_t k = 0; k < i; ++k) EXPECT_FALSE(Overlaps(Box(discs[i]), Box(discs[k]))) << k + 1 << ", " << i + 1;
    }
}

TEST(CalloutPlaces, AControlAsLargeAsThePictureTakesItsDiscInside)
{
    const std::vector<CalloutDisc> discs = PlaceCalloutDiscs({Room}, {}, Room, Disc);
    EXPECT_LT(discs[0].centre.x, 2 * Disc);
    EXPECT_LT(discs[0].centre.y, 2 * Disc);
}

} // namespace
