/*
 * Checks what losing the ship or failing a mission does to the global game state and to the open
 * windows. The tests put lives, the InPlay flag or the active mission into the global tables, call
 * OfferNewChance or ShowMissionFailed, and read the tables back. A BoxRecorder built on the
 * fixture's script collects the message boxes opened on the way, so it must exist before the call
 * under test.
 */
#include "headless/BoxRecorder.h"
#include "shell/MessageBoxTestSupport.h"

#include "platform/Label.h"
#include "platform/Timer.h"
#include "simulation/ShipLoss.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "travel/Screen_CreateTravelScreens.h"
#include "travel/Screen_FlyTo.h"

namespace {

constexpr int32_t Corvette = 5;

class ShipLoss : public MessageBoxTest {
protected:
    // The comma operator creates the screens before the global pointer is dereferenced. Both
    // references are bound while the fixture is constructed, so the windows exist before SetUp
    // clears the state.
    TForm4& flight = (CreateTravelScreens(), *Form4);
    TForm40& missionWindow = (CreateTradeScreens(), *Form40);

    void SetUp() override
    {
        MessageBoxTest::SetUp();
        ClearGameState();
        PlayerShip[Ship::ShipClass] = Corvette;
        // Starting from zero makes a refill visible, and equally shows that nothing was refilled
        // when the ship was still in play.
        PlayerShip[Ship::Shields] = 0;
    }
};

TEST_F(ShipLoss, ALostShipWithLivesLeftGetsANewChanceWithFullShields)
{
    BoxRecorder boxes(script);
    Player[PlayerF::Lives] = 3;
    // A cleared InPlay flag is what makes OfferNewChance act; with the flag at 1 it spends no
    // life.
    PlayerShip[Ship::InPlay] = 0;
    OfferNewChance();

    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].box, "FMessage8");
    EXPECT_EQ(boxes[0].topic, "New chance");
    EXPECT_EQ(boxes[0].topic2, "What happened? You got killed...");
    EXPECT_EQ(boxes[0].picture, "ghostshipr.jpg");
    EXPECT_EQ(boxes[0].text.substr(0, 37), "Even the best fail sometimes. Do not ");
    EXPECT_EQ(FMessage8->RetirementScreen_ScoreText->Caption(), "Lifepoints: 2");
    EXPECT_FALSE(FMessage8->RetirementScreen_ScoreText->Visible()) << "hidden again after the box";
    EXPECT_EQ(Player[PlayerF::Lives], 2);
    EXPECT_EQ(PlayerShip[Ship::InPlay], 1);
    EXPECT_EQ(PlayerShip[Ship::Shields], GetShipMaxShields(Corvette, PlayerSide));
}

TEST_F(ShipLoss, TheLastLifeEndsTheGameWithoutABoxAndAShipInPlaySpendsNothing)
{
    BoxRecorder boxes(script);
    struct Case {
        int32_t lives, left;
    };
    // A life is taken even when none can be granted: 1 becomes 0 and 0 becomes -1. MinInt32 stays
    // put because the subtraction saturates instead of wrapping to a large positive count.
    for (const Case c : {Case{1, 0}, Case{0, -1}, Case{MinInt32, MinInt32}}) {
        Player[PlayerF::Lives] = c.lives;
        PlayerShip[Ship::InPlay] = 0;
        OfferNewChance();
        EXPECT_EQ(PlayerShip[Ship::InPlay], 0) << "the caller ends the game";
        EXPECT_EQ(Player[PlayerF::Lives], c.left);
    }

    Player[PlayerF::Lives] = 2;
    PlayerShip[Ship::InPlay] = 1;
    OfferNewChance();
    EXPECT_EQ(Player[PlayerF::Lives], 2);
    EXPECT_EQ(PlayerShip[Ship::Shields], 0);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(ShipLoss, ANewChanceDuringAFlightEndsItAtOnce)
{
    BoxRecorder boxes(script);
    Player[PlayerF::Lives] = 3;
    int days = 0;
    // Five days remain. The first tick lowers Tag to 4, then OfferNewChance sets it to 0 and stops
    // the timer, so ShowModal returns after one day instead of five.
    flight.Timer1->Tag = 5;
    flight.Timer1->OnTimer = [&](Timer& timer) {
        ++days;
        timer.Tag -= 1;
        PlayerShip[Ship::InPlay] = 0;  // lost in an encounter on the way
        OfferNewChance();
    };
    flight.Timer1->SetEnabled(true);
    flight.ShowModal();

    EXPECT_EQ(days, 1) << "no further day of that flight runs";
    EXPECT_EQ(flight.Timer1->Tag, 0);
    EXPECT_FALSE(flight.Timer1->Enabled());
    EXPECT_FALSE(flight.Visible());
    EXPECT_EQ(FlyToCloseAllowed, 0) << "the lock closes again with the window";
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"New chance"});
}

TEST_F(ShipLoss, AFailedMissionIsClearedAndReported)
{
    BoxRecorder boxes(script);
    // The second round has no active mission, yet the window is still closed and the box still
    // shown, which is why two boxes are expected below.
    for (bool active : {true, false}) {
        missionWindow.Show();
        ActiveMission[Mission::Present] = active ? 1 : 0;
        ActiveMission[Mission::Kind] = 4;
        ShowMissionFailed();
        EXPECT_FALSE(missionWindow.Visible());
        EXPECT_EQ(ActiveMission[Mission::Present], 0);
    }
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[1].box, "FMessage1");
    EXPECT_EQ(boxes[1].topic, "Mission failed...!");
    EXPECT_EQ(boxes[1].text, "You were not able to complete this mission successfully.");
    EXPECT_EQ(boxes[1].picture, "GeneralMissionPic.jpg");
}

} // namespace
