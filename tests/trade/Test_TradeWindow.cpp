// The trade window: what it shows of the selected location's market, its buttons and keys as the
// player uses them, its dragging, its use while a modal screen runs, and a screenshot.
#include "headless/BoxRecorder.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "simulation/GalaxyFixture.h"
#include "state/records/LocationRecord.h"
#include "state/records/SystemRecord.h"
#include "support/Screenshots.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeDisplay.h"
#include "trade/TradeScreensService.h"

#include <gtest/gtest.h>


namespace {

// Checks the trade window Form33 against a small system whose locations are set one by one. What
// it shows comes from the globals for location, good, quantity and cargo; after changing these
// directly, a test calls RefreshTradeWindow to bring the labels up to date. Player input is queued
// on the script and takes effect when an event loop runs, either RunUntil on the application or
// the loop of a modal form. Opening goes two ways: ShowTradeWindow shows the window at once,
// OpenTradeWindow first asks whether the place will trade.
constexpr int32_t Home = 1;
constexpr int32_t Here = 3;
constexpr int32_t Unpriced = 4;
constexpr int32_t Medicals = 2;
// The digits are blue, green, red: blue 00 with green FF and red FF gives yellow.
const Color Yellow = Color::FromBgr(0x00FFFF);
const Color White = Color::FromBgr(0xFFFFFF);

class TradeWindow : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    ScriptedEventSource script;
    BoxRecorder boxes{script};
    // The comma operator makes sure the screens are created before Form33 is dereferenced. Being
    // declared last, the reference is bound after the script and the boxes are constructed.
    TForm33& window = (CreateTradeScreens(), *Form33);

    void SetUp() override
    {
        SetUpTestGalaxy(5);
        PlaySoundEffects = 0;
        Player[PlayerF::Credits] = 10'000;
        PlayerShip[Ship::System] = Home;
        PlayerShip[Ship::Location] = Here;
        PlayerShip[Ship::CargoCapacity] = 50;
        for (int32_t g = 1; g <= LastGood; ++g) PlayerCargo[g] = 0;
        // With 40 of 50 units taken there is room for ten more, which limits the purchases in the
        // tests below.
        PlayerCargo[1] = 40;
        // Empties all locations of the system, so that those not in the table below, such as 7,
        // count as missing.
        for (int32_t l = 1; l <= LastLocation; ++l) {
            Locations[Home][l] = {};
            PricesKnownLocations[l] = 0;
        }
        const std::pair<int32_t, int32_t> kinds[] = {
            {1, Loc::KindSun}, {2, Loc::KindWormhole}, {Here, 2}, {Unpriced, 1}, {5, Loc::KindPirateHideout}, {6, 4}};
        for (const auto& [location, kind] : kinds) {
            Locations[Home][location][Loc::Exists] = 1;
            Locations[Home][location][Loc::Owner] = Player[PlayerF::Faction];
            Locations[Home][location][Loc::Kind] = kind;
        }
        Locations[Home][6][Loc::AsteroidField] = 1;
        PricesKnownLocations[Here] = 1;
        LocationPrices[Home][Here][Medicals] = 300;
        LocationStock[Home][Here][Medicals] = 50;
        // The price exists but isn't marked as known. A "$ ?" for this place therefore shows that
        // the price is being withheld, not that there is none.
        LocationPrices[Home][Unpriced][Medicals] = 280;
        LocationStock[Home][Unpriced][Medicals] = 7;
        SelectedLocation = Here;
        SelectedGood = Medicals;
        TradeQuantity = 10;
        BlindMode = 0;
        TutorialActive = 0;
    }
};

} // namespace

TEST_F(TradeWindow, ShowsTheSelectedLocationsMarketTheHoldAndTheQuantityStep)
{
    TradeScreens().ShowTradeWindow();
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(window.TradePanel->Visible());
    EXPECT_EQ(window.GoodLabel[Medicals]->Caption(), "Medicals");
    EXPECT_EQ(window.GoodPrice[Medicals]->Caption(), "$ 300");
    EXPECT_EQ(window.GoodStock[Medicals]->Caption(), "50");
    EXPECT_EQ(window.GoodCargo[1]->Caption(), "40");
    EXPECT_EQ(window.Label23->Caption(), "40/50");
    EXPECT_EQ(window.GoodStock[Medicals]->FontColor(), Yellow);
    EXPECT_EQ(window.GoodLabel[1]->FontColor(), White);
    // The steps are indexed from 0 as x 1, x 10 and x 25, so the quantity of 10 lights index 1.
    EXPECT_EQ(window.StepCaption[1]->FontColor(), Yellow);
    EXPECT_EQ(window.StepPicture[1]->PictureName(), "TradeScreenON_06.jpg");
    EXPECT_EQ(window.StepPicture[2]->PictureName(), "TradeScreen_07.jpg");

    // Changes everything at once: a place with unknown prices, the step of 25, no good selected
    // and blind mode, which marks the chosen step with a star because colour alone wouldn't tell.
    SelectedLocation = Unpriced;
    TradeQuantity = 25;
    BlindMode = 1;
    SelectedGood = 0;
    TradeScreens().RefreshTradeWindow();
    EXPECT_EQ(window.GoodPrice[Medicals]->Caption(), "$ ?") << "today's prices there are not known";
    EXPECT_EQ(window.GoodStock[Medicals]->Caption(), "7");
    EXPECT_EQ(window.GoodStock[Medicals]->FontColor(), White);
    EXPECT_EQ(window.StepCaption[2]->Caption(), "x 25*");
    EXPECT_EQ(window.StepCaption[0]->Caption(), "x 1");
    EXPECT_EQ(window.StepPicture[2]->PictureName(), "TradeScreenON_07.jpg");

    SelectedLocation = -1;
    TradeScreens().RefreshTradeWindow();
    EXPECT_EQ(window.GoodPrice[Medicals]->Caption(), "$ ?") << "a hidden place has no market";
    EXPECT_EQ(window.GoodStock[Medicals]->Caption(), "0");
}

TEST_F(TradeWindow, PriceLabelsGoUnderPlanetsAndAsteroidFieldsOnly)
{
    const LocationPriceTexts prices = DescribeLocationPrices(Medicals);
    EXPECT_EQ(prices[1], "") << "sun";
    EXPECT_EQ(prices[2], "") << "wormhole";
    EXPECT_EQ(prices[Here], "$ 300");
    EXPECT_EQ(prices[Unpriced], "$ ?");
    EXPECT_EQ(prices[5], "") << "pirate hideout";
    // The texts are a snapshot, so the asteroid field needs a fresh call after its prices become
    // known. It has no price for medicals and shows "$ 0", not an empty text.
    PricesKnownLocations[6] = 1;
    EXPECT_EQ(DescribeLocationPrices(Medicals)[6], "$ 0") << "asteroid field";
    EXPECT_EQ(prices[7], "") << "no location";
}

TEST_F(TradeWindow, ThePlayerPicksAGoodAndAStepBuysAndSells)
{
    TradeScreens().ShowTradeWindow();
    // Picks medicals and the step of 25, then buys. The hold has room for ten, so ten are bought
    // for 3,000. Selling all returns that sum and also empties the 40 units of good 1, which bring
    // nothing, so the credits end at 10,000 again. The keys then go from good 2 up to 1, up to the
    // last and down to 1.
    script.Click("Form33", "GoodPrice2")
        .Click("Form33", "Label21")
        .Click("Form33", "Popup_Trade_Interface11")
        .Call([&] {
            EXPECT_EQ(TradeQuantity, 25);
            EXPECT_EQ(PlayerCargo[Medicals], 10) << "25 asked, 10 free";
            EXPECT_EQ(window.GoodCargo[Medicals]->Caption(), "10");
            EXPECT_EQ(window.GoodStock[Medicals]->Caption(), "40");
            EXPECT_EQ(window.Label23->Caption(), "50/50");
        })
        .Click("Form33", "SellAllLabel")
        .Key(Keys::Up)
        .Key(Keys::Up)
        .Call([] { EXPECT_EQ(SelectedGood, LastTradeGood) << "up from the first good wraps to the last"; })
        .Key(Keys::Down);
    // The queued input is handled here; the checks after it need the whole script to be done.
    Application::Instance().RunUntil([&] { return script.Finished(); });
    EXPECT_EQ(Player[PlayerF::Credits], 10'000);
    EXPECT_EQ(PlayerCargo[Medicals], 0);
    EXPECT_EQ(PlayerCargo[1], 0);
    EXPECT_EQ(SelectedGood, 1) << "down from the last good wraps to the first";

    script.Click("Form33", "Popup_Trade_Interface13");
    Application::Instance().RunUntil([&] { return script.Finished(); });
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(window.TradePanel->Visible());
}

TEST_F(TradeWindow, TheTutorialKeepsTheWindowOpenUntilItsTradingStepsAreDone)
{
    TradeScreens().ShowTradeWindow();
    // Turned on after the window is open, so that the test concerns closing alone. At step 7 the
    // click brings a message and the window stays.
    TutorialActive = 1;
    TutorialStep = 7;
    script.Click("Form33", "CloseLabel");
    Application::Instance().RunUntil([&] { return script.Finished(); });
    EXPECT_TRUE(window.Visible());
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "Please do not close this window yet - we still need it!");
}

TEST_F(TradeWindow, ItIsDraggedByItsTitleBarAndStaysUsableOverAModalScreen)
{
    Form planet("Planet", 600, 500);
    planet.SetPosition(0, 0);
    TradeScreens().ShowTradeWindow();
    window.SetPosition(300, 100);
    // Closing and showing must happen inside the modal loop, hence the script. The position set
    // above has to survive it, as the drag is reckoned from there.
    script.Call([] { TradeScreens().CloseTradeWindow(); })
        .Call([] { TradeScreens().ShowTradeWindow(); })  // shown again once the modal screen runs, as the planet screen does
        .MoveToPoint(400, 110)
        .Press(400, 110)
        .MoveToPoint(350, 180)
        .Release(350, 180)
        .Call([&] {
            // The pointer moves from (400, 110) to (350, 180), 50 to the left and 70 down, which
            // takes the window from (300, 100) to (250, 170).
            EXPECT_EQ(window.Left(), 250);
            EXPECT_EQ(window.Top(), 170);
        })
        .Click("Form33", "Popup_Trade_Interface11")
        .Call([&] { planet.Close(); });
    // Blocks until the last script step closes the form, so the purchase is made while it is
    // modal.
    planet.ShowModal();
    EXPECT_EQ(PlayerCargo[Medicals], 10) << "bought while the modal screen ran";
}

TEST_F(TradeWindow, Screenshot)
{
    PlayerCargo[Medicals] = 12;
    PlayerCargo[15] = 3;
    TradeScreens().ShowTradeWindow();
    SaveScreenshot(CaptureForm(window), "trade_window");
}

TEST_F(TradeWindow, TheTravelScreenOpensItUnlessThePlaceRefusesToTrade)
{
    // A quantity of 0 is no valid step; opening replaces it with 10.
    TradeQuantity = 0;
    TradeScreens().OpenTradeWindow();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(TradeQuantity, 10);
    EXPECT_EQ(boxes.Count(), 0u);

    const int32_t owner = StarSystems[Home][Sys::Owner];
    // The coalition takes over the system further down. If it owned the system already, the two
    // refusals couldn't be told apart.
    ASSERT_NE(owner, Fac::Coalition);
    Factions[owner][Fac::CriminalFlag] = 3;
    Locations[Home][Here][Loc::Owner] = owner;
    TradeScreens().OpenTradeWindow();
    EXPECT_FALSE(window.Visible()) << "an open window is closed first";
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "You have been flagged criminal and cannot trade as long as the flag has not weared off!");

    Factions[owner][Fac::CriminalFlag] = 0;
    // The location keeps its former owner, so this refusal comes from the owner of the system. The
    // war flag is set in the coalition's row, towards the player's faction.
    StarSystems[Home][Sys::Owner] = Fac::Coalition;
    Factions[Fac::Coalition][Fac::AtWar(Player[PlayerF::Faction])] = 1;
    TradeScreens().OpenTradeWindow();
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[1].text, "This system is owned by the " + FactionNames[Fac::Coalition][Fac::TextShortName] +
                                 ". Your faction is at war with this faction and you cannot trade with them.");

    // War and system owner stay as they were; the change of kind alone lifts the refusal, and no
    // further box appears.
    Locations[Home][Here][Loc::Kind] = Loc::KindPirateHideout;
    TradeScreens().OpenTradeWindow();
    EXPECT_TRUE(window.Visible()) << "a pirate hideout trades with anyone";
    EXPECT_EQ(boxes.Count(), 2u);
}
