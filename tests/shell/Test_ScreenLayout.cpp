// The layout kit: where a control of a large layout goes, how the large layout names its pictures,
// and which window of a pair is the one in use.
#include "shell/Screen_Layout.h"

#include "platform/Form.h"
#include "state/Variables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A few rows of the combat screen's large layout, which is not a uniform enlargement: some
// controls keep their normal size, others are larger than 1.5 times.
constexpr ControlPlace CombatPlaces[] = {
    {"SpecialEventPanel", {504, 218, 175, 232}},
    {"PlayerMessage1_Shape", {139, 181, 185, 84}},
    {"Image9", {0, 0, 11, 17}},
};
constexpr PictureRename CombatRenames[] = {
    {"Interface39_RandomSkills.jpg", "Interface39_RandomSkills_BG.jpg"},
    {"_topwire.jpg", "_topwireBG.jpg"},
};
constexpr ScreenLayout LargeCombat{.formName = "Form15_Big",
                                   .scalePercent = LargeLayoutPercent,
                                   .picturePrefix = "BG_",
                                   .pictureSuffix = "Big",
                                   .places = CombatPlaces,
                                   .renames = CombatRenames};
constexpr ScreenLayout NormalCombat{.formName = "Form15"};

TEST(ScreenLayout, AControlGoesToItsOwnRectangleElseToItsNormalOneScaled)
{
    struct Case {
        const char* control;
        Rect normal;
        Rect large;
    };
    const Case cases[] = {
        {"SpecialEventPanel", {355, 152, 76, 228}, {504, 218, 175, 232}},
        {"PlayerMessage1_Shape", {93, 121, 185, 84}, {139, 181, 185, 84}},
        {"Image9", {0, 0, 11, 17}, {0, 0, 11, 17}},
        {"EnemyShipPanel", {47, 161, 315, 221}, {70, 241, 472, 331}},  // scaled, truncated
        {"Image91", {0, 20, 11, 17}, {0, 30, 16, 25}},  // a name is matched whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(LargeCombat.Place(c.control, c.normal), c.large);
        EXPECT_EQ(NormalCombat.Place(c.control, c.normal), c.normal);
    }
}

TEST(ScreenLayout, TheLargeLayoutNamesItsPicturesByItsRules)
{
    EXPECT_EQ(LargeCombat.Prefixed("Combo_03.jpg"), "BG_Combo_03.jpg");
    EXPECT_EQ(NormalCombat.Prefixed("Combo_03.jpg"), "Combo_03.jpg");
    EXPECT_EQ(LargeCombat.Suffixed("RezudariMainNavigationScreen_12", "M.jpg"), "RezudariMainNavigationScreen_12BigM.jpg");
    EXPECT_EQ(NormalCombat.Suffixed("RezudariMainNavigationScreen_12", "M.jpg"), "RezudariMainNavigationScreen_12M.jpg");
}

TEST(ScreenLayout, ARenameChangesOnlyTheEndingItNames)
{
    struct Case {
        std::string normal;
        std::string large;
    };
    const Case cases[] = {
        {"Interface39_RandomSkills.jpg", "Interface39_RandomSkills_BG.jpg"},
        {"Corvette_topwire.jpg", "Corvette_topwireBG.jpg"},
        {"Corvette_topwire.jpg.bak", "Corvette_topwire.jpg.bak"},
        {"topwire.jpg", "topwire.jpg"},
        {"Shield_07.jpg", "Shield_07.jpg"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normal);
        EXPECT_EQ(LargeCombat.Renamed(c.normal), c.large);
        EXPECT_EQ(NormalCombat.Renamed(c.normal), c.normal);
    }
}

class LayoutPair : public ::testing::Test {
protected:
    Form normal{"Normal"};
    Form large{"Large"};

    void TearDown() override { LargeLayout = 0; }
};

TEST_F(LayoutPair, TheLayoutInUseChoosesTheWindow)
{
    LargeLayout = 0;
    EXPECT_EQ(ScreenOfLayoutInUse(&normal, &large), &normal);
    LargeLayout = 1;
    EXPECT_EQ(ScreenOfLayoutInUse(&normal, &large), &large);
    EXPECT_EQ(ScreenOfLayoutInUse(&normal, static_cast<Form*>(nullptr)), nullptr) << "not created yet";
}

TEST_F(LayoutPair, EitherWindowShownCountsAsVisible)
{
    EXPECT_FALSE(AnyLayoutVisible(normal, large));
    large.Show();
    EXPECT_TRUE(AnyLayoutVisible(normal, large));
    large.Hide();
    normal.Show();
    EXPECT_TRUE(AnyLayoutVisible(normal, large));
    normal.Hide();
}

} // namespace
