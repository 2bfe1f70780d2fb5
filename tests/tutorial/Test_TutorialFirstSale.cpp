// The tutorial's first sale, played from the start menu with and without a background story: at the
// selling place the trade list shows the price that "Sell all" pays, even when a story step there
// lets a day pass and the markets move after the lesson has set the price.
#include "tutorial/TutorialPlay.h"

#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/ScreenSize.h"
#include "shell/Screen_SelectStory.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Screen_Startup.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "story/TutorialLessonPlaces.h"
#include "trade/Screen_TradeScreenMoveable.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int32_t Supplies = 1;
constexpr uint64_t PlaySeed = 1;

struct Story {
    const char* name;
    int row;  // in the story list; row 0 is the game without a story
};

void PrintTo(const Story& story, std::ostream* out) { *out << story.name; }

class TutorialFirstSale : public TutorialPlay, public ::testing::WithParamInterface<Story> {};

TEST_P(TutorialFirstSale, SellAllPaysThePriceTheListShows)
{
    OverrideScreenSize(1024, 768);
    StartUp();
    SeedRandom(PlaySeed);
    boxes.Answer("FMessage4", 1);  // a story that asks for another faction gets it
    Click("Form1", "Interface5");
    Click("Form11", "Interface4").Click("Form11", "Image4");
    Click("Form5", "Edit1").Then([this] { script.Type(" Tutee"); }).Click("Form5", "Label2");
    Click("Form10", "Interface15")
        .Click("Form10", "Interface23")
        .Then([] { Form47->ListBox1->SetItemIndex(GetParam().row); })
        .Click("Form47", "Button");
    ExpectStep(4);
    ClickMarker().ExpectStep(5);
    ClickMarker().ExpectStep(5).ClickMarker().ExpectStep(6);
    DoubleClickMarker().ExpectStep(7);
    int32_t credits = 0, units = 0;
    std::string listed;
    Then([&] {
        EXPECT_EQ(Player[PlayerF::BackgroundStory], GetParam().row);
        credits = Player[PlayerF::Credits];
        units = PlayerCargo[Supplies];
        listed = Form33->GoodPrice[Supplies]->Caption();
    });
    ClickMarker().ExpectStep(8).Then([&] {
        ASSERT_GT(units, 0);
        EXPECT_EQ(PlayerCargo[Supplies], 0);
        const int32_t paid = (Player[PlayerF::Credits] - credits) / units;
        EXPECT_EQ(listed, "$ " + FormatMoney(paid));
        if (GetParam().row == 0) {
            EXPECT_EQ(paid, LessonDearSuppliesPrice);
        }
    });
    Then([this] {
        const std::vector<std::string> topics = boxes.Topics();
        const bool storyAtTheSellingPlace = std::find(topics.begin(), topics.end(), "Old Friends") != topics.end();
        EXPECT_EQ(storyAtTheSellingPlace, GetParam().row == 1);
    });
    Then([this] { script.CloseWindow(); });
    Then([] { Form1->Close(); });
    Form1->ShowModal();
}

// The Rezudari Guild's first step waits at the lesson's selling place in the start system, and its
// page costs a day.
INSTANTIATE_TEST_SUITE_P(Stories, TutorialFirstSale,
                         ::testing::Values(Story{"WithoutAStory", 0}, Story{"TheRezudariGuild", 1}),
                         [](const ::testing::TestParamInfo<Story>& info) { return std::string(info.param.name); });

} // namespace
