// The trade and mission status windows beside the travel screen in a running game: the mission
// board stands over the trade window while it runs and the keys come back to it after; a window's
// "Close", its close box and Escape close it alike (the trade window with the travel screen's price
// labels, also after a box shown over it).
#include "travel/TravelScreenTestSupport.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_Message3.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int MissionsIcon = 4;

class FloatingWindowsInGame : public TravelScreenTest {
protected:
    TForm2* travel = nullptr;

    void SetUp() override
    {
        TravelScreenTest::SetUp();
        travel = &StartOn(1024, 768);
        ASSERT_TRUE(StartNewGameHeadless({}).Ok());
        PlaySoundEffects = 0;
        TutorialActive = 0;
        // A good on sale where the ship is, so that the price labels show while the window is open.
        const int32_t system = PlayerShip[Ship::System], here = PlayerShip[Ship::Location];
        for (int32_t good = FirstTradeGood; good <= LastTradeGood && SelectedGood == 0; ++good)
            if (LocationPrices[system][here][good] > 0 && LocationStock[system][here][good] > 0) SelectedGood = good;
        ASSERT_GT(SelectedGood, 0);
    }

    // The captions of the price labels shown under the system view's places.
    std::vector<std::string> PriceLabels() const
    {
        std::vector<std::string> shown;
        for (const Label* label : travel->Price_Planet)
            if (label && label->Visible()) shown.push_back(label->Caption());
        return shown;
    }

    // Ends the travel screen's loop once the script has run.
    void RunTravelScreen()
    {
        script.Call([this] {
            GameEnded = 1;
            travel->Close();
        });
        travel->ShowModal();
        EXPECT_TRUE(script.Finished());
    }
};

// Mouse input sent at once, for a place that the script learns only while it runs.
void MouseAt(EventType type, Point at)
{
    Event event;
    event.type = type;
    event.x = at.x;
    event.y = at.y;
    event.button = MouseButton::Left;
    Application::Instance().Dispatch(event);
}

enum class Way { CloseButton, CloseBox, EscapeKey, EscapeAfterABox };

// Queues the player's closing of a floating window one way; after a box is the trade window's own.
void QueueClose(ScriptedEventSource& script, Way way, const Form& window, const std::string& closeButton)
{
    switch (way) {
    case Way::CloseButton: script.Click(window.Name, closeButton); break;
    case Way::CloseBox:
        script.Call([&window] {
            const Rect outer = window.ScreenRect();
            const Point closeBox{outer.x + outer.w - Form::TitleBarHeight / 2, outer.y + Form::TitleBarHeight / 2};
            for (EventType type : {EventType::MouseMove, EventType::MouseDown, EventType::MouseUp})
                MouseAt(type, closeBox);
        });
        break;
    case Way::EscapeAfterABox:
        script.Click("Form33", "BuyLabel")
            .Call([] {
                EXPECT_EQ(Application::Instance().TopModalForm(), FMessage3);
                EXPECT_EQ(FMessage3->Topic->Caption(), "Not enough credits");
            })
            .Click(FMessage3->Name, FMessage3->ButtonPicture(1).Name);
        [[fallthrough]];
    case Way::EscapeKey: script.Key(Keys::Escape); break;
    }
}

const std::pair<const char*, Way> ClosingWays[] = {
    {"Close", Way::CloseButton}, {"close box", Way::CloseBox}, {"Escape", Way::EscapeKey}};

bool Above(const Form& upper, const Form& lower)
{
    const auto& forms = Application::Instance().Forms();
    return std::find(forms.begin(), forms.end(), &upper) > std::find(forms.begin(), forms.end(), &lower);
}

// Opened while the trade window has the keys, the mission board covers the window: the pointer
// reaches the board where the window lies, Escape closes the board. Afterwards the window is on top
// again and has the keys back.
TEST_F(FloatingWindowsInGame, TheMissionBoardStandsOverTheTradeWindowWhichTakesTheKeysAgainAfter)
{
    TForm33& trade = *Form33;
    // The window lies over the missions icon in this layout: the icon is pressed where it is.
    Control& missionsIcon = *travel->TravelIcon[MissionsIcon];
    script.Click("Form2", "Interface14")
        .Call([&] { missionsIcon.OnMouseDown(missionsIcon, MouseButton::Left, 1, 1); })
        .Call([&] {
            ASSERT_TRUE(Form13->Modal());
            EXPECT_TRUE(trade.Visible());
            EXPECT_FALSE(trade.Enabled());
            EXPECT_TRUE(Above(*Form13, trade));
            const Rect shared = trade.ScreenRect().Intersect(Form13->ScreenRect());
            ASSERT_FALSE(shared.Empty());
            const Point middle = shared.Centre();
            const Control* underneath = Form13->ControlAt(middle.x, middle.y);
            ASSERT_NE(underneath, nullptr);
            MouseAt(EventType::MouseMove, middle);
            EXPECT_EQ(Application::Instance().HoveredControl(), underneath) << "the board takes the pointer";
        })
        .Key(Keys::Escape)
        .Call([&] {
            EXPECT_FALSE(Form13->Visible());
            EXPECT_TRUE(trade.Visible());
            EXPECT_TRUE(trade.Enabled());
            EXPECT_TRUE(Above(trade, *travel));
        })
        .Key(Keys::Escape)
        .Call([&] {
            EXPECT_FALSE(trade.Visible()) << "Escape reached the trade window";
            EXPECT_EQ(PriceLabels(), std::vector<std::string>{});
        });
    RunTravelScreen();
}

// However the player closes the trade window, it closes as "Close" does: the window and its panel
// hidden, and with them the price labels under the planets.
TEST_F(FloatingWindowsInGame, CloseTheCloseBoxAndEscapeCloseTheTradeWindowAlike)
{
    TForm33& trade = *Form33;
    std::vector<std::pair<const char*, Way>> ways(std::begin(ClosingWays), std::end(ClosingWays));
    ways.emplace_back("Escape after a box", Way::EscapeAfterABox);
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        Player[PlayerF::Credits] = 0;
        script.Click("Form2", "Interface14").Call([&] {
            ASSERT_TRUE(trade.Visible());
            EXPECT_NE(PriceLabels(), std::vector<std::string>{});
        });
        QueueClose(script, way, trade, "CloseLabel");
        // Before the travel screen's own closing closes the window too.
        script.Call([&] {
            EXPECT_FALSE(trade.Visible());
            EXPECT_FALSE(trade.TradePanel->Visible());
            EXPECT_EQ(PriceLabels(), std::vector<std::string>{});
        });
        RunTravelScreen();
        GameEnded = 0;
    }
}

// The mission status window's "Close" (and Escape, which presses it) only hides the window, while
// its close box also takes the info window away and brings the screen's own target description back.
TEST_F(FloatingWindowsInGame, TheMissionStatusWindowsCloseBoxAlsoTakesTheInfoWindowAway)
{
    TForm40& status = *Form40;
    for (const auto& [name, way] : ClosingWays) {
        SCOPED_TRACE(name);
        script.Click("Form2", "Interface13").Call([&] {
            ASSERT_TRUE(Form35->Visible());
            status.Show();
        });
        QueueClose(script, way, status, "Label13");
        script.Call([&, way = way] {
            EXPECT_FALSE(status.Visible());
            EXPECT_EQ(Form35->Visible(), way != Way::CloseBox);
        });
        RunTravelScreen();
        GameEnded = 0;
    }
}

// A window closed by the program while the travel screen is away (a fight) leaves no labels behind
// once the travel screen draws them again.
TEST_F(FloatingWindowsInGame, NoPriceLabelsStayWithoutATradeWindow)
{
    TradeScreens().ShowTradeWindow();
    ASSERT_NE(PriceLabels(), std::vector<std::string>{});
    TravelScreens().HideForFight();
    TradeScreens().CloseTradeWindow();
    TravelScreens().ShowAfterFight();
    TradeScreens().RefreshTradeWindow();
    EXPECT_FALSE(Form33->Visible());
    EXPECT_EQ(PriceLabels(), std::vector<std::string>{});
}

} // namespace
