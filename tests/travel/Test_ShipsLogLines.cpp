// The travel screen's log lines open their news items, and the blind-mode label switches the mode
// off from the travel screen.
#include "travel/TravelScreenTestSupport.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "simulation/NewsList.h"
#include "state/Variables.h"
#include "state/records/NewsRecord.h"
#include "travel/Screen_Travel.h"

#include <string>
#include <tuple>
#include <vector>

namespace {
using ShipsLogLines = TravelScreenTest;
} // namespace

TEST_F(ShipsLogLines, EachLineOpensItsItemAndTurnsFromWhiteToRedOnlyUnderThePointer)
{
    for (const auto& [width, height, lines] : {std::tuple{1024, 768, 5}, std::tuple{1600, 1000, 7}}) {
        TForm2& travel = StartOn(width, height);
        ClearGameState();
        for (int n = 1; n <= lines; ++n) {
            NewsItems[n][News::Present] = 1;
            NewsItems[n][News::Type] = NewsType::Need;
            NewsHeadlines[n] = "headline " + std::to_string(n);
        }
        travel.Show();
        for (int line : {3, lines}) {
            boxes.Clear();
            travel.NewsLabel[line]->OnClick(*travel.NewsLabel[line]);
            ASSERT_EQ(boxes.Count(), 1u);
            EXPECT_EQ(boxes[0].topic2, "headline " + std::to_string(line));
        }

        const std::string form = travel.Name;
        script.MoveTo(form, "NewsLabel3")
            .Call([&travel] {
                EXPECT_EQ(travel.NewsLabel[3]->FontColor(), (Color{255, 0, 0}));
                EXPECT_EQ(travel.NewsLabel[2]->FontColor(), Colors::White);
            })
            .MoveTo(form, "Label16")
            .Call([&travel] {
                EXPECT_EQ(travel.NewsLabel[3]->FontColor(), Colors::White);
                GameEnded = 1;
                travel.Close();
            });
        travel.Hide();
        travel.ShowModal();
        EXPECT_TRUE(script.Finished());
    }
}

TEST_F(ShipsLogLines, TheBlindModeLabelSwitchesTheModeOffAndResetsTheMessagePace)
{
    TForm2& travel = StartOn(1024, 768);
    BlindMode = 1;
    PlayerMessageInterval = 2400;
    EnemyMessageInterval = 2400;
    travel.BlindCompatibility_Label[1]->OnClick(*travel.BlindCompatibility_Label[1]);
    EXPECT_EQ(BlindMode, 0);
    EXPECT_EQ(PlayerMessageInterval, 1200);
    EXPECT_EQ(EnemyMessageInterval, 1200);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Compatibility mode"}));
    EXPECT_FALSE(travel.BlindCompatibility_Label[1]->Visible());
}

TEST_F(ShipsLogLines, TheSecondClickMarkerBlinksOnItsOwnTimer)
{
    TForm2& travel = StartOn(1024, 768);
    TutorialActive = 1;
    PointClickMarker(*travel.TutorialClick_Panel2, *travel.TutorialTimer2, *travel.TravelIcon[1]);
    EXPECT_TRUE(travel.TutorialClick_Panel2->Visible());
    EXPECT_FALSE(travel.TutorialClick_Panel->Visible());
    EXPECT_TRUE(travel.TutorialTimer2->Enabled());
    EXPECT_FALSE(travel.TutorialTimer1->Enabled());
    travel.TutorialTimer2Timer(*travel.TutorialTimer2);
    EXPECT_FALSE(travel.TutorialClick_Panel2->Visible());
    travel.HideTutorial();
    EXPECT_FALSE(travel.TutorialTimer2->Enabled());
}
