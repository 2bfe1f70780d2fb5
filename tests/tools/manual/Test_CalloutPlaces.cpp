// The numbered discs of the manual's screen pictures stand beside the controls they point at: never
// on the control's words when there is room beside it, never on one another, inside the picture.
// On the manual's own screens no disc stands on letters, a callout's control or another disc, nor
// on a button or picture beyond touching its edge, and no control's outline crosses another's letters.
#include "manual/CalloutPlaces.h"
#include "manual/ManualMarks.h"
#include "manual/ManualPictures.h"
#include "manual/ManualScenes.h"
#include "platform/ScreenSize.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

constexpr int Disc = 20;
constexpr Point Picture{400, 300};
constexpr Rect Room{0, 0, Picture.x, Picture.y};

Rect Box(const CalloutDisc& disc)
{
    return {disc.centre.x - Disc / 2, disc.centre.y - Disc / 2, Disc, Disc};
}

// What a screen shows beside the controls: its letters and its buttons and pictures.
ShownOnScreen Shown(std::vector<Rect> words, std::vector<Rect> seen = {})
{
    ShownOnScreen shown;
    shown.words = std::move(words);
    shown.seen = std::move(seen);
    return shown;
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
    const std::vector<CalloutDisc> discs = PlaceCalloutDiscs({button}, Shown({words}), Room, Disc);
    EXPECT_FALSE(Overlaps(Box(discs[0]), words));
    EXPECT_GT(discs[0].centre.x, button.x + button.w);
}

TEST(CalloutPlaces, KeepOffTheLettersFirstThenOffOtherControls)
{
    // Left of the button stands a control no callout names, right of it a line of words: the disc
    // covers the control rather than letters, and takes the free place above when there is one.
    const Rect button{150, 100, 100, 30}, other{60, 100, 88, 30}, words{252, 100, 100, 30};
    const ShownOnScreen shown = Shown({words}, {other});
    const std::vector<CalloutDisc> besideOnly = PlaceCalloutDiscs({button}, shown, {40, 90, 320, 50}, Disc);
    EXPECT_FALSE(Overlaps(Box(besideOnly[0]), words));
    const std::vector<CalloutDisc> withRoom = PlaceCalloutDiscs({button}, shown, Room, Disc);
    EXPECT_FALSE(Overlaps(Box(withRoom[0]), words));
    EXPECT_FALSE(Overlaps(Box(withRoom[0]), other));
}

TEST(CalloutPlaces, TakeThePageBesideANarrowPicture)
{
    // A narrow window crowded with buttons, as the trade window is: every place on the picture
    // holds a button or words, the page's margin beside it does not.
    const std::vector<Rect> buttons = {{0, 200, 100, 30}, {100, 200, 100, 30}, {0, 230, 100, 30}, {100, 230, 100, 30}};
    const std::vector<Rect> words = {{0, 0, 200, 200}, {0, 260, 200, 40}};
    const std::vector<CalloutDisc> discs = PlaceCalloutDiscs(buttons, Shown(words), {-40, 0, 280, Picture.y}, Disc);
    for (size_t i = 0; i < discs.size(); ++i) {
        EXPECT_TRUE(discs[i].centre.x < 0 || discs[i].centre.x > 200) << "disc " << i + 1 << " on the picture";
        for (size_t k = 0; k < i; ++k) EXPECT_FALSE(Overlaps(Box(discs[i]), Box(discs[k]))) << k + 1 << ", " << i + 1;
    }
}

TEST(CalloutPlaces, FindTheFreePlaceBesideACrowdedControl)
{
    const struct {
        const char* what;
        Rect control;
        ShownOnScreen shown;
        Rect room;
    } cases[] = {
        // The middle of the bottom row of a block of buttons at the picture's foot, pictures left of
        // it: only the page under the picture is free.
        {"a button amid buttons at the picture's foot", {140, 238, 120, 46},
         Shown({}, {{10, 238, 126, 46}, {264, 238, 126, 46}, {140, 186, 120, 46}, {10, 186, 126, 46}}),
         {0, 0, Picture.x, Picture.y + Disc / 2}},
        // A tall control with a picture beside the middle of its left side and words along its right:
        // the free place is further up its left side.
        {"a tall control with a picture beside its middle", {200, 40, 80, 200},
         Shown({{284, 30, 100, 220}}, {{140, 100, 56, 80}, {190, 0, 100, 36}, {190, 244, 100, 40}}),
         Room},
    };
    for (const auto& c : cases) {
        const Rect box = Box(PlaceCalloutDiscs({c.control}, c.shown, c.room, Disc)[0]);
        EXPECT_EQ(box.Intersect(c.room), box) << c.what;
        EXPECT_FALSE(Overlaps(box, c.control)) << c.what;
        for (const Rect& place : c.shown.seen) EXPECT_FALSE(Overlaps(box, place)) << c.what << ": on a picture";
        for (const Rect& place : c.shown.words) EXPECT_FALSE(Overlaps(box, place)) << c.what << ": on words";
    }
}

TEST(CalloutPlaces, AControlAsLargeAsThePictureTakesItsDiscInside)
{
    const std::vector<CalloutDisc> discs = PlaceCalloutDiscs({Room}, {}, Room, Disc);
    EXPECT_LT(discs[0].centre.x, 2 * Disc);
    EXPECT_LT(discs[0].centre.y, 2 * Disc);
}

// The manual generator's own run of the program, in a home of the test's.
class ManualScreenCallouts : public ::testing::Test {
protected:
    TempHome home;
    void TearDown() override { ClearScreenSizeOverride(); }
};

TEST_F(ManualScreenCallouts, StandClearOfWhatEveryPicturedScreenShows)
{
    const ManualMarks marks =
        ReadManualMarks(ManualSources(std::filesystem::path(VIZIZIDE_SOURCE_DIR) / "content" / "manual"));
    std::map<std::string, const ScreenMark*> byScene;
    std::vector<std::string> scenes;
    for (const ScreenMark& screen : marks.screens) {
        byScene[screen.scene] = &screen;
        scenes.push_back(screen.scene);
    }
    size_t pictured = 0;
    ManualStage stage;
    stage.ShowScenes(scenes, [&](const std::string& scene, const Form& form, const SceneShot& shot) {
        ++pictured;
        const ScreenCallouts callouts = PlaceScreenCallouts(*byScene.at(scene), form, shot.area);
        const auto box = [&](size_t i) {
            const Point centre = callouts.discs[i].centre;
            const int d = callouts.discSize;
            return Rect{centre.x - d / 2, centre.y - d / 2, d, d};
        };
        for (size_t i = 0; i < callouts.discs.size(); ++i) {
            const std::string disc = scene + ": disc " + std::to_string(i + 1);
            EXPECT_EQ(box(i).Intersect(callouts.room), box(i)) << disc << " leaves its room";
            for (size_t k = 0; k < callouts.outlines.size(); ++k)
                EXPECT_FALSE(Overlaps(box(i), callouts.outlines[k])) << disc << " is on the control of callout " << k + 1;
            for (size_t k = 0; k < i; ++k) EXPECT_FALSE(Overlaps(box(i), box(k))) << disc << " is on disc " << k + 1;
            for (const Rect& words : callouts.shown.words)
                EXPECT_FALSE(Overlaps(box(i), words)) << disc << " is on letters";
            // Where nothing beside its control is free, a disc may touch the edge of a button or
            // picture, never stand on one.
            const long touch = long(callouts.discSize) * callouts.discSize / 8;
            for (const Rect& seen : callouts.shown.seen) {
                const Rect covered = box(i).Intersect(seen);
                EXPECT_LE(covered.Empty() ? 0 : long(covered.w) * covered.h, touch)
                    << disc << " is on a button or picture at " << seen.x << "," << seen.y;
            }
        }
        for (size_t k = 0; k < callouts.outlines.size(); ++k)
            for (const Rect& words : callouts.shown.words) {
                const Rect inside = words.Intersect(callouts.outlines[k]);
                EXPECT_TRUE(inside.Empty() || inside == words)
                    << scene << ": the outline of callout " << k + 1 << " crosses letters at " << words.x << "," << words.y;
            }
    });
    EXPECT_EQ(pictured, scenes.size());
}

} // namespace
