// The tutorial played from "Start tutorial" on the start menu to its last congratulations, each
// step by clicking where its marker points, and the game going on normally afterwards.
#include "tutorial/TutorialPlay.h"

#include "combat/Screen_ShipCombat.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/ScreenSize.h"
#include "shell/Screen_SelectStory.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Screen_Startup.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/Screen_Travel.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

constexpr int32_t TraderProfession = 1;
constexpr int32_t TargetLock = 6;
constexpr int32_t Supplies = 1;
constexpr int32_t Medicals = 2;
// Fixes the game's dice, so that a failure can be played again.
constexpr uint64_t PlaySeed = 48;

// The lessons line up clicks and checks, which are played once the test shows Form1 at its end.
// Each lesson expects the step on which the previous one stopped, so their order is fixed. Values
// known only during play must be read inside Then.
class TutorialPlayThrough : public TutorialPlay {
protected:
    // The new captain's screens, guided by the tutorial's panels; they carry no marker.
    void CaptainScreens()
    {
        ExpectStep(1);
        Click("Form11", "Interface4").Click("Form11", "Image4");
        ExpectStep(2);
        Click("Form5", "Edit1")
            .Then([this] { script.Type(" Tutee"); })
            .Click("Form5", "Label2");
        ExpectStep(3);
        // With TraderProfession 1 this is Interface15.
        Click("Form10", "Interface" + std::to_string(14 + TraderProfession))
            .Click("Form10", "Interface23")
            .Then([] { Form47->ListBox1->SetItemIndex(0); })
            .Click("Form47", "Button");
    }

    void TradeLesson()
    {
        // The tour's last step checks that this skill is back at 0.
        ExpectStep(4).Then([] { EXPECT_EQ(PlayerCombatSkills[TargetLock], 1) << "lent for the lesson"; });
        ClickMarker().ExpectStep(5);
        // Two clicks for one step: the first chooses the good and stays at step 5 while the arrow
        // moves to "Buy all", and the second buys and moves on to 6.
        ClickMarker().ExpectStep(5).ClickMarker().ExpectStep(6);
        Then([] { EXPECT_GT(PlayerCargo[Supplies], 0); });
        DoubleClickMarker().ExpectStep(7);
        ClickMarker().ExpectStep(8).Then([] { EXPECT_EQ(PlayerCargo[Supplies], 0); });
        ClickMarker().ExpectStep(9);
    }

    void MissionLesson()
    {
        ClickMarker().ExpectStep(10);
        ClickMarker().ExpectStep(11);
        // Step -11 lies between 11 and 12: the mission is accepted, and the next click opens the
        // missions again.
        ClickMarker().ExpectStep(-11);
        ClickMarker().ExpectStep(12);
        // The mission status window that opened lies over the map; the player closes it.
        Click("Form40", "Popup_Mission_Interface7");
        DoubleClickMarker().ExpectStep(13);
    }

    // Starts at step 13 and advances one step per click up to 19. From there the fight itself has
    // to be played out before step 20 comes.
    void CombatLesson()
    {
        ClickMarker().ExpectStep(14);
        ClickMarker().ExpectStep(15);
        ClickMarker().ExpectStep(16);
        ClickMarker().ExpectStep(17);
        ClickMarker().ExpectStep(18);
        ClickMarker().ExpectStep(19);
        FightToTheEnd().ExpectStep(20);
    }

    void Tour()
    {
        // Step 20 takes two double clicks: the first brings the ship to location 2, and only the
        // second leads on to step 22.
        DoubleClickMarker().Then([] { EXPECT_EQ(PlayerShip[Ship::Location], 2); });
        DoubleClickMarker().ExpectStep(22);
        // Steps 22, 24, 26, 33, 35 and 37 show no arrow, so the tour leaves those screens through
        // their own buttons, named here.
        Click("Form6", "Interface12");
        ExpectStep(23);
        ClickMarker().ExpectStep(24);
        Click("Form14", "Interface8");
        ExpectStep(25);
        ClickMarker().ExpectStep(26);
        Click("Form7_Expansion", "Interface5");
        ExpectStep(27);
        ClickMarker().ExpectStep(28);
        // The typed word leaves the step at 28, so the next check expects the same number again.
        ClickMarker().Then([this] { script.Type("tutorial").Key(Keys::Return); });
        ExpectStep(28);
        // The large layout shows no marker for "Return to game".
        if (LargeLayout == 1)
            Click(*TravelScreenInUse().FindControl("OptionsInterface8"));
        else
            ClickMarker();
        ExpectStep(32);
        ClickMarker().ExpectStep(33);
        Click("Form39", "Interface8");
        ExpectStep(34);
        ClickMarker().ExpectStep(35);
        Click("Form26", "Interface10");
        ExpectStep(37);
        Click("Form26", "Interface12");
        ExpectStep(38);
        ClickMarker().Then([] {
            EXPECT_EQ(TutorialActive, 0);
            EXPECT_EQ(PlayerCombatSkills[TargetLock], 0) << "a trader gives the lent \"Target lock\" back";
            EXPECT_FALSE(TravelScreenInUse().Tutorial.TutorialMessage_Panel->Visible());
            // ShownClickMarker throws when no arrow is shown, so here the exception is the wanted
            // result.
            EXPECT_THROW(ShownClickMarker(), std::runtime_error) << "no marker is left blinking";
        });
    }

    // After the tutorial: a flight to another market takes its days, and there any good trades at
    // the market's price (the lesson allowed only Supplies at its own prices).
    void GameGoesOn()
    {
        Then([this] {
            // The handler takes encounter announcements and does nothing with them.
            encounters.emplace([](const EncounterAnnouncement&) {});
            const int32_t system = PlayerShip[Ship::System];
            // Searches from the highest location down and stops at the first hit. With markets at
            // 2, 3 and 5 and the ship at 5, it picks 3.
            for (int32_t l = LastLocation; l >= 1 && market_ == 0; --l)
                if (IsMarket(system, l) && l != PlayerShip[Ship::Location]) market_ = l;
            // Leaves only this lambda, but in time to keep 0 from being used as a planet's index.
            ASSERT_GT(market_, 0);
            dayBefore_ = GameDate;
            script.DoubleClick(*TravelScreenInUse().Pic_Planet[size_t(market_)]);
        });
        // A step of its own, so that it looks at the ship after the double click has been played.
        Then([this] {
            EXPECT_EQ(PlayerShip[Ship::Location], market_);
            EXPECT_GT(GameDate, dayBefore_);
            // Taken after the arrival, so that only the purchase counts in the comparison below.
            creditsBefore_ = Player[PlayerF::Credits];
            script.Click(*TravelScreenInUse().TravelIcon[TravelIconTrade]);
        });
        Click("Form33", "GoodPrice" + std::to_string(Medicals)).Click("Form33", "BuyLabel").Then([this] {
            // The price comes from the market's own table. Three units at 50 must turn 1000
            // credits into exactly 850.
            const int32_t price = LocationPrices[PlayerShip[Ship::System]][market_][Medicals];
            EXPECT_GT(PlayerCargo[Medicals], 0);
            EXPECT_EQ(Player[PlayerF::Credits], creditsBefore_ - PlayerCargo[Medicals] * price);
        });
        Click("Form33", "CloseLabel");
    }

private:
    // These carry values from one Then to a later one, where local variables of the lambdas would
    // be gone. In market_, 0 means none found, as the search covers locations from 1 up.
    int32_t market_ = 0;
    int32_t dayBefore_ = 0;
    int32_t creditsBefore_ = 0;

    // Asks for an existing place with a kind of at least 1 that is not marked as an asteroid
    // field.
    static bool IsMarket(int32_t system, int32_t location)
    {
        const TDataRow& place = Locations[system][location];
        return place[Loc::Exists] > 0 && place[Loc::Kind] >= 1 && place[Loc::AsteroidField] == 0;
    }
};

// The desktops of both layouts; the large one also moves the markers with its controls.
struct Desktop {
    const char* name;
    int width;
    int height;
    // The expected outcome, not a setting: the test compares it with what StartUp chose for this
    // screen size.
    uint8_t largeLayout;
};

// Must stay in the namespace of Desktop, where the test framework finds it by argument lookup when
// it prints a parameter.
void PrintTo(const Desktop& desktop, std::ostream* out)
{
    *out << desktop.name << " " << desktop.width << "x" << desktop.height;
}

class TutorialOnDesktop : public TutorialPlayThrough, public ::testing::WithParamInterface<Desktop> {};

TEST_P(TutorialOnDesktop, FromTheStartMenuToTheLastCongratulationsByTheMarkers)
{
    // Comes before StartUp, because the layout asserted below has to result from this size.
    OverrideScreenSize(GetParam().width, GetParam().height);
    StartUp();
    ASSERT_EQ(LargeLayout, GetParam().largeLayout);
    // Seeded after StartUp, so the dice of the play do not depend on numbers drawn while starting.
    SeedRandom(PlaySeed);
    Click("Form1", "Interface5");
    CaptainScreens();
    TradeLesson();
    MissionLesson();
    CombatLesson();
    Tour();
    GameGoesOn();
    Then([this] { script.CloseWindow(); });
    // Unlike the lines around it, this takes effect at once, so the answer is ready before the
    // play begins.
    boxes.Answer("FMessage4", 1);
    Then([] { Form1->Close(); });
    // Plays everything lined up above and returns when the last step closes the form.
    Form1->ShowModal();
}

// The generator's result becomes part of the test's name, so each desktop name must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(BothLayouts, TutorialOnDesktop,
                         ::testing::Values(Desktop{"Normal", 1024, 768, 0}, Desktop{"Large", 1600, 1000, 1}),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(info.param.name); });

} // namespace
