/*
 * Opens news items through the travel screen service and compares the recorded message box with
 * what the item should show. Each test pushes an item onto the list, calls ShowNewsItem with its
 * place there, and reads the result from a BoxRecorder attached to the fixture's script. The
 * fixture names just the system and the two factions its items refer to, and shows the travel
 * screen, because a hidden one suppresses the box.
 */
#include "headless/BoxRecorder.h"
#include "shell/MessageBoxTestSupport.h"

#include "platform/Form.h"
#include "platform/Label.h"
#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/Screen_CreateTravelScreens.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

namespace {

class NewsBox : public MessageBoxTest {
protected:
    // The screens are made while the fixture is constructed, ahead of SetUp; the comma operator
    // has CreateTravelScreens finish before Form2 is dereferenced to bind the reference.
    TForm2& travel = (CreateTravelScreens(), *Form2);

    void SetUp() override
    {
        MessageBoxTest::SetUp();
        ClearGameState();
        travel.Show();
        SystemNames[3][Sys::TextName] = "Hope";
        FactionNames[1][Fac::TextShortName] = "Federation";
        FactionNames[4][Fac::TextShortName] = "Dedivez";
    }

    static int32_t Push(int32_t type, const std::string& headline)
    {
        const int32_t n = PushNewsItem();
        NewsItems[n][News::Present] = 1;
        NewsItems[n][News::Type] = type;
        NewsItems[n][News::Subject] = 1;
        NewsItems[n][News::Second] = 4;
        NewsItems[n][News::System] = 3;
        NewsHeadlines[n] = headline;
        return n;
    }
};

TEST_F(NewsBox, AnOpenedItemShowsItsHeadlineBodyAndTopicByType)
{
    BoxRecorder boxes(script);
    struct Case {
        int32_t type;
        const char* topic;
    };
    const char* trade = "Trade news!";
    const char* war = "War news!";
    const char* news = "News!";
    const Case cases[] = {
        {1, trade},  {2, trade}, {3, trade}, {4, trade},  {5, war},   {6, war},          {7, war},
        {8, war},    {9, war},   {10, trade}, {11, trade}, {12, "Rumors!"},          {13, war},
        {14, war},   {15, war},  {16, news},  {17, news},  {18, news}, {19, news},        {20, news},
        {21, news},  {22, news}, {23, news},  {24, news},  {25, "Durerizi News!"},
    };
    // Each push becomes item 1 and moves the earlier ones down, so number 1 is the item of this
    // round.
    for (const Case& c : cases) {
        Push(c.type, "headline");
        TravelScreens().ShowNewsItem(1);
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.Boxes().back().topic, c.topic) << c.type;
        EXPECT_FALSE(boxes.Boxes().back().text.empty()) << "every type has its body: " << c.type;
        EXPECT_EQ(boxes.Boxes().back().text, DescribeNewsItem(1)) << c.type;
    }
    const int32_t n = Push(NewsType::SystemAttacked, "Hope system under attack!");
    TravelScreens().ShowNewsItem(n);
    const ShownBox& shown = boxes.Boxes().back();
    EXPECT_EQ(shown.box, "FMessage8");
    EXPECT_EQ(shown.topic2, "Hope system under attack!");
    EXPECT_EQ(shown.picture, "news.jpg");
    EXPECT_EQ(shown.text, DescribeNewsItem(n)) << "the kept variants: the same text again";
    EXPECT_NE(shown.text.find("Hope"), std::string::npos);

    // The item is unchanged; race 4 alone switches the picture from the plain news.jpg to the
    // Dedivez one.
    Player[PlayerF::Race] = 4;
    TravelScreens().ShowNewsItem(n);
    EXPECT_EQ(boxes.Boxes().back().picture, "Dedivez_news.jpg");
}

TEST_F(NewsBox, NothingIsShownWithoutTheTravelScreenAndAnUnknownTypeLeavesNoOldWords)
{
    BoxRecorder boxes(script);
    Push(NewsType::Need, "first");
    travel.Hide();
    TravelScreens().ShowNewsItem(1);
    EXPECT_EQ(boxes.Count(), 0u);

    travel.Show();
    Push(99, "odd");
    TravelScreens().ShowNewsItem(1);
    // The first item was refused while the screen was hidden, so this box is the only one recorded
    // and has index 0.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "");
    EXPECT_EQ(boxes[0].text, "");
    EXPECT_EQ(boxes[0].topic2, "odd");
}

} // namespace
