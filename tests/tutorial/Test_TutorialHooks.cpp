// When the tutorial's hooks move it on: before the screen or box of the action they belong to,
// only for the actions the step asks for, and only at the places the lesson knows.
#include "shell/ShellTestSupport.h"

#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Label.h"
#include "audio/SoundService.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_Message1.h"
#include "shell/ServiceSlot.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeActions.h"
#include "travel/Screen_Radar.h"
#include "travel/Screen_Travel.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int32_t Supplies = 1;
constexpr int32_t Medicals = 2;
// The travel screen's icons, 1..7.
constexpr int TradeIcon = 3, SensorIcon = 5, GalaxyMapIcon = 6;

// Each test sets TutorialStep by hand and then fires one action, so no earlier step has to be
// played first. What an action needs besides the step, such as cargo, a contact or an offer, the
// test arranges itself.
class TutorialHooks : public ShellTest {
protected:
    BoxRecorder boxes{script};

    void SetUp() override
    {
        ShellTest::SetUp();
        // A fatal failure here makes the test framework skip the test body, but TearDown still
        // runs.
        ASSERT_TRUE(StartNewGameHeadless({}).Ok());
        PlaySoundEffects = 0;
        TutorialActive = 1;
    }

    void TearDown() override
    {
        // The tutorial ends first, while the base fixture's set-up still stands.
        EndTutorial();
        ShellTest::TearDown();
    }

    // Calls the icon's mouse handler directly instead of clicking through the script, so the
    // handler's work is done when this returns. The icon number is used unchanged as the index:
    // TradeIcon presses TravelIcon[3].
    static void PressIcon(int icon)
    {
        Image& picture = *TravelScreenInUse().TravelIcon[size_t(icon)];
        picture.OnMouseDown(picture, MouseButton::Left, 1, 1);
    }

    // Returns the live record, looked up anew at each call. Writing through it changes the game's
    // data, and a ship moved in between gives another record.
    static TDataRow& ShipsPlace() { return Locations[PlayerShip[Ship::System]][PlayerShip[Ship::Location]]; }
};

TEST_F(TutorialHooks, TheStepMovesOnBeforeTheScreenOfItsActionOpens)
{
    struct Case {
        const char* name;
        int32_t step;
        // A function rather than a pointer, so the global form pointer is read when the row runs
        // and not when the table is built.
        Form* (*screen)();
        std::function<void()> act;
        int32_t next;
    };
    const Case cases[] = {
        {"the trade icon", 4, []() -> Form* { return Form33; }, [] { PressIcon(TradeIcon); }, 5},
        {"the galaxy map icon", 25, []() -> Form* { return Form7_Expansion; }, [] { PressIcon(GalaxyMapIcon); }, 26},
        {"the sensor icon", 23, []() -> Form* { return Form14; },
         [] {
             TDataRow& contact = RadarContacts[1];
             contact[Radar::Present] = 1;
             contact[Radar::Kind] = 1;
             contact[Radar::ShipClass] = 1;
             contact[Radar::DaysLeft] = 5;
             PressIcon(SensorIcon);
         },
         24},
        {"accepting the lesson's mission", 11, []() -> Form* { return FMessage1; },
         [] {
             BeginTutorialStep10();  // the lesson's offer in the second slot
             // Set again because BeginTutorialStep10 runs after the loop has set the row's step;
             // the click must find step 11.
             TutorialStep = 11;
             // The tag names the slot of the offer placed above, and the handler gets this label
             // as its sender.
             Form13->Label22->Tag = 2;
             Form13->SpeedButton3Click(*Form13->Label22);
         },
         -11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialStep = c.step;
        Form& screen = *c.screen();
        // No row expects 0, so a screen that never shows fails the first expectation below.
        int32_t stepWhenShown = 0;
        const std::function<void()> ownShow = screen.OnShow;
        // The screen's own handler runs first, so the step is read after it. A modal screen has to
        // close itself here, or the action would wait inside it and never return; FMessage1 is
        // exempt from this.
        screen.OnShow = [&] {
            if (ownShow) ownShow();
            stepWhenShown = TutorialStep;
            if (screen.Modal() && &screen != FMessage1) screen.Close();
        };
        c.act();
        // The replacement refers to variables of this pass of the loop, so it must be gone before
        // the pass ends.
        screen.OnShow = ownShow;
        EXPECT_EQ(stepWhenShown, c.next);
        EXPECT_EQ(TutorialStep, c.next);
    }
}

// The map's "Close" at the map's step: the step moves on first, then the closing sound, then the
// window closes.
TEST_F(TutorialHooks, TheGalaxyMapsCloseMovesTheStepOnBeforeItsSoundAndItsClosing)
{
    // Sound and closing write into the same list, which is what makes their order comparable.
    struct HeardClosing : SoundView {
        std::vector<std::string> moments;
        void PlayCloseWindowSound() override
        {
            moments.push_back("sound at step " + std::to_string(TutorialStep) +
                              (Form7_Expansion->Visible() ? ", map open" : ", map closed"));
        }
    } heard;
    const ViewStandIn<SoundView, InstallSoundView> listening(&heard);
    OpenGalaxyMap();
    BeginTutorialStep26();
    TForm7_Expansion& map = *Form7_Expansion;
    const std::function<void()> ownClose = map.OnClose;
    // Notes the step before the form's own handler runs. That handler is called without a check,
    // so the form must have one.
    map.OnClose = [&] {
        heard.moments.push_back("closed at step " + std::to_string(TutorialStep));
        ownClose();
    };
    map.Interface5Click(*map.FindControl("Interface5"));
    map.OnClose = ownClose;
    // Comparing the whole list also proves that the sound and the closing each happened exactly
    // once.
    EXPECT_EQ(heard.moments, (std::vector<std::string>{"sound at step 27, map open", "closed at step 27"}));
    EXPECT_FALSE(map.Visible());
    EXPECT_FALSE(map.Tutorial.TutorialMessage_Panel->Visible()) << "the map's panel goes with its step";
}

TEST_F(TutorialHooks, TheTradingStepsFollowTheActionsTheLessonAsksFor)
{
    // War takes both records: the place gets a Coalition owner, and the player's faction gets its
    // flag against the Coalition.
    auto atWar = [] {
        ShipsPlace()[Loc::Owner] = Fac::Coalition;
        Factions[Player[PlayerF::Faction]][Fac::AtWar(Fac::Coalition)] = 1;
    };
    struct Case {
        const char* name;
        int32_t step;
        std::function<void()> arrange;
        void (*action)();
        int32_t expected;
    };
    // This and the next line are copies, not references: rows overwrite both records, and each
    // pass puts them back from here.
    const TDataRow place = ShipsPlace();
    const TDataRow ownFaction = Factions[Player[PlayerF::Faction]];
    // The second and third rows differ only in the action. With Supplies aboard, BuyGoods on
    // Medicals moves on to step 6, while BuyAllGoods on Medicals stays at 5.
    const Case cases[] = {
        {"buy all of the supplies", 5, [] { SelectedGood = Supplies; }, BuyAllGoods, 6},
        {"buy all of another good, supplies already aboard", 5, [] { SelectedGood = Medicals; }, BuyAllGoods, 5},
        {"buy another good, supplies already aboard", 5, [] { SelectedGood = Medicals; }, BuyGoods, 6},
        {"buy all of the supplies at war", 5, atWar, BuyAllGoods, 5},
        {"sell all at war", 7, atWar, SellAllGoods, 7},
        {"sell all where nothing is bought", 7, [] { ShipsPlace()[Loc::Kind] = Loc::KindSun; }, SellAllGoods, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipsPlace() = place;
        Factions[Player[PlayerF::Faction]] = ownFaction;
        // The buying step puts cheap Supplies on sale here.
        if (c.step == 5) BeginTutorialStep5();
        TutorialStep = c.step;
        // One unit gives the selling rows something to sell and makes the buying rows start with
        // Supplies aboard.
        PlayerCargo[Supplies] = 1;
        SelectedGood = Supplies;
        // Runs after the defaults and after the step's own preparation, so a row can override the
        // chosen good, the place or the faction.
        c.arrange();
        c.action();
        EXPECT_EQ(TutorialStep, c.expected);
    }
}

TEST_F(TutorialHooks, TheSellingPlaceEndsTheFlightLessonOnlyInTheSystemsItKnows)
{
    // System and location count only as a pair: 13/6 ends the lesson but 13/3 does not, and 5/3
    // fails although location 3 is right in systems 1, 16 and 30.
    const struct {
        int32_t system, location;
        bool ends;
    } cases[] = {{1, 3, true}, {12, 7, true}, {13, 6, true}, {16, 3, true}, {30, 3, true},
                 {13, 3, false}, {12, 3, false}, {5, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.system) + "/" + std::to_string(c.location));
        // Reset for each row, because a matching row leaves the step at 7.
        TutorialStep = 6;
        PlayerShip[Ship::System] = c.system;
        PlayerShip[Ship::Location] = c.location;
        TutorialFlightArrived();
        EXPECT_EQ(TutorialStep, c.ends ? 7 : 6);
    }
}

} // namespace
