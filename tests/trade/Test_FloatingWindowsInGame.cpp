// The trade, info and mission status windows beside the travel screen in a running game: the
// mission board stands over the trade window while it runs and the keys come back to it after;
// "Close" and Escape close a window with the button's sounds and steps, its close box closes it
// as the program does (the trade window with the travel screen's price labels either way, also
// after a box shown over it).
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
#include "support/WindowSoundsHeard.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int MissionsIcon = 4;

enum class Way { CloseButton, CloseBox, EscapeKey, EscapeAfterABox };

class FloatingWindowsInGame : public TravelScreenTest {
protected:
    TForm2* travel = nullptr;
    // Listening once start-up has put the sound player in place.
    std::optional<WindowSoundsHeard> sounds;

    void SetUp() override
    {
        TravelScreenTest::SetUp();
        travel = &StartOn(1024, 768);
        sounds.emplace();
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

    // Queues the player's closing of a floating window one way, the sounds heard before it
    // forgotten; after a box is the trade window's own.
    void QueueClose(Way way, const Form& window, const std::string& closeButton)
    {
        if (way == Way::EscapeAfterABox) {
            script.Click("Form33", "BuyLabel")
                .Call([] {
                    EXPECT_EQ(Application::Instance().TopModalForm(), FMessage3);
                    EXPECT_EQ(FMessage3->Topic->Caption(), "Not enough credits");
                })
                .Click(FMessage3->Name, FMessage3->ButtonPicture(1).Name);
        }
        script.Call([this] { sounds->Take(); });
        switch (way) {
        case Way::CloseButton: script.Click(window.Name, closeButton); break;
        case Way::CloseBox: script.ClickCloseBox(window.Name); break;
        case Way::EscapeKey:
        case Way::EscapeAfterABox: script.Key(Keys::Escape); break;
        }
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

// However the player closes the trade window, the window and its panel go, and with them the price
// labels under the planets. "Close" (and Escape, which presses it) clicks and sounds the close,
// keeps the window while the tutorial still needs it and moves the tutorial on at its step; the
// close box closes the window silently and leaves the tutorial where it is.
TEST_F(FloatingWindowsInGame, TheTradeWindowsCloseBoxClosesItSilentlyOutsideTheTutorialsSteps)
{
    using Sounds = std::vector<std::string>;
    const Sounds clickAndClose{"button", "close"};
    struct Case {
        const char* name;
        Way way;
        int32_t tutorialStep;  // 0: no tutorial
        bool closes;
        Sounds heard;
        int32_t stepAfter;
    };
    const Case cases[] = {
        {"Close", Way::CloseButton, 0, true, clickAndClose, 0},
        {"close box", Way::CloseBox, 0, true, {}, 0},
        {"Escape", Way::EscapeKey, 0, true, clickAndClose, 0},
        {"Escape after a box", Way::EscapeAfterABox, 0, true, clickAndClose, 0},
        {"Close while the tutorial needs the window", Way::CloseButton, 5, false, {"button"}, 5},
        {"the close box while the tutorial needs the window", Way::CloseBox, 5, true, {}, 5},
        {"Close at the tutorial's closing step", Way::CloseButton, 8, true, clickAndClose, 9},
        {"the close box at the tutorial's closing step", Way::CloseBox, 8, true, {}, 8},
    };
    TForm33& trade = *Form33;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player[PlayerF::Credits] = 0;
        TutorialActive = c.tutorialStep > 0 ? 1 : 0;
        TutorialStep = c.tutorialStep;
        boxes.Clear();
        script.Click("Form2", "Interface14").Call([&] {
            ASSERT_TRUE(trade.Visible());
            EXPECT_NE(PriceLabels(), std::vector<std::string>{});
            // The trade window lies over the tutorial's panel, which must not take the close box's click.
            trade.BringToFront();
        });
        QueueClose(c.way, trade, "CloseLabel");
        // Before the travel screen's own closing closes the window too.
        script.Call([&] {
            const std::vector<std::string> heard = sounds->Take();
            EXPECT_EQ(heard, c.heard);
            EXPECT_EQ(trade.Visible(), !c.closes);
            EXPECT_EQ(trade.TradePanel->Visible(), !c.closes);
            EXPECT_EQ(PriceLabels().empty(), c.closes);
        });
        RunTravelScreen();
        EXPECT_EQ(TutorialStep, c.stepAfter);
        const bool refused = std::any_of(boxes.Boxes().begin(), boxes.Boxes().end(), [](const ShownBox& box) {
            return box.text == "Please do not close this window yet - we still need it!";
        });
        EXPECT_EQ(refused, !c.closes);
        GameEnded = 0;
    }
}

// The info window's "Close" (and Escape) clicks and sounds the close twice, once itself and once as
// the window closes; its close box only closes it, with the one close sound. Either way the panel
// goes with the window.
TEST_F(FloatingWindowsInGame, TheInfoWindowsCloseBoxSoundsOnlyItsClosing)
{
    const std::pair<Way, std::vector<std::string>> cases[] = {
        {Way::CloseButton, {"button", "close", "close"}},
        {Way::CloseBox, {"close"}},
        {Way::EscapeKey, {"button", "close", "close"}},
    };
    for (const auto& [way, expected] : cases) {
        SCOPED_TRACE(int(way));
        const std::vector<std::string>& heard = expected;
        script.Click("Form2", "Interface13").Call([&] { ASSERT_TRUE(Form35->Visible()); });
        QueueClose(way, *Form35, "Label36");
        script.Call([&] {
            EXPECT_EQ(sounds->Take(), heard);
            EXPECT_FALSE(Form35->Visible());
            EXPECT_FALSE(Form35->TargetDescriptionPanel->Visible());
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
        QueueClose(way, status, "Label13");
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
