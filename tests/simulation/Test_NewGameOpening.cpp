// A new game after the new-captain screens, on the rules' side: the set-up that ends the attempt
// when the campaign cannot be read, and what opens a game once its introduction has been read.
#include "shell/BoxesAnswered.h"
#include "shell/ServiceSlot.h"
#include "simulation/NewGameOpening.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "travel/TravelScreenService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class SystemViewsDrawn : public TravelView {
public:
    int drawn = 0;
    void DrawSystemView(uint8_t, int32_t) override { ++drawn; }
};

class NewGameOpening : public ::testing::Test {
protected:
    BoxesAnswered boxes;

    void SetUp() override { ClearGameState(); }
    void TearDown() override { TutorialActive = 0; }
};

TEST_F(NewGameOpening, WithoutTheCampaignFileNoGameIsDrawnAndTheStatusSaysWhy)
{
    const std::string installed = std::getenv("VIZIZIDE_DATA") ? std::getenv("VIZIZIDE_DATA") : "";
    ::setenv("VIZIZIDE_DATA", "/nonexistent/vizizide-data", 1);
    SystemViewsDrawn views;
    DataFileStatus setup;
    {
        const ViewStandIn<TravelView, InstallTravelView> drawing(&views);
        setup = SetUpNewGame();
    }
    ::setenv("VIZIZIDE_DATA", installed.c_str(), 1);

    EXPECT_FALSE(setup.Ok());
    EXPECT_NE(setup.error.find("TheOstrand.vgx"), std::string::npos) << setup.error;
    EXPECT_EQ(views.drawn, 0);
    EXPECT_EQ(boxes.Count(), 0u) << "the start menu tells the error";
}

// The notice of a lost story comes first, then the tutorial's lesson with its lent skill; a tutorial
// cancelled on the new-captain screens begins nothing.
TEST_F(NewGameOpening, TheNoticeComesBeforeTheTutorialsFirstStep)
{
    struct Case {
        const char* name;
        std::string notice;
        bool tutorial;
        uint8_t tutorialRunning;
        std::vector<std::string> topics;
        int32_t stepAfter;
    };
    const Case cases[] = {
        {"a plain game", "", false, 0, {}, 0},
        {"a lost story", "no story file", false, 0, {"Story not available"}, 0},
        {"a tutorial", "no story file", true, 1, {"Story not available", "Tutorial"}, 4},
        {"a tutorial cancelled", "", true, 0, {}, 0},
    };
    for (const Case& c : cases) {
        ClearGameState();
        boxes.Clear();
        TutorialActive = c.tutorialRunning;
        TutorialStep = 0;
        OpenNewGame({.notice = c.notice}, c.tutorial);
        EXPECT_EQ(boxes.Topics(), c.topics) << c.name;
        EXPECT_EQ(TutorialStep, c.stepAfter) << c.name;
        EXPECT_EQ(PlayerCombatSkills[Skill::TargetLock], c.stepAfter == 4 ? 1 : 0) << c.name;
    }
}

} // namespace
