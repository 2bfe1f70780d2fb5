#include "combat/CombatScreenService.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "combat/Screen_ShipCombat.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "state/Variables.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_CreateTravelScreens.h"
#include "travel/Screen_FlyTo.h"
#include "travel/Screen_Travel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Box = EncounterAnnouncement::Box;

// The travel screen, the flight window and the combat screen of the normal layout; the script
// continues the announcement and ends the fight from inside the combat screen.
class EncounterCombat : public ::testing::Test {
protected:
    ScriptedEventSource script;
    // The screens as start-up creates them, so that they stand behind the rules' calls.
    TForm2& travel = (CreateTravelScreens(), *Form2);
    TForm4& flight = *Form4;
    TForm15& combat = (CreateCombatScreens(), *Form15);

    struct OnScreen {
        bool travel = true, flight = true, combat = false;
    } inFight;

    void SetUp() override
    {
        CreateMessageBoxes();
        LargeLayout = 0;
        PlaySoundEffects = 0;
    }

    void ContinueAndFight(const MessageBoxForm& box)
    {
        script.Click(box.Name, box.ButtonPicture(1).Name).Call([this] {
            inFight = {travel.Visible(), flight.Visible(), combat.Visible()};
            CloseCombatScreen();
        });
    }
};

TEST_F(EncounterCombat, AnnouncesTheEnemyAndShowsTheFightInPlaceOfTheTravelScreens)
{
    struct Case {
        const char* name;
        Box box;
        bool flightUnderway;
        const MessageBoxForm* shown;
        const char* secondTitle;
    };
    const Case cases[] = {
        {"travel encounter", Box::Encounter, true, FMessage5, "Pirate Corvette"},
        // A mission fight comes after the flight window has gone: it stays away.
        {"mission encounter", Box::PictureMessage, false, FMessage1, ""},
    };
    for (const Case& c : cases) {
        travel.Show();
        if (c.flightUnderway)
            flight.Show();
        else
            flight.Hide();
        ContinueAndFight(*c.shown);
        CombatDecisionsInForce().fightEncounter(
            {c.box, "Enemy_Scene.jpg", "Hostile encounter!", "Pirate Corvette", "Engage!"});

        const BoxContent told = c.shown->Content();
        EXPECT_EQ(told.picture, "Enemy_Scene.jpg") << c.name;
        EXPECT_EQ(told.topic, "Hostile encounter!") << c.name;
        EXPECT_EQ(told.topic2, c.secondTitle) << c.name;
        EXPECT_EQ(told.text, "Engage!") << c.name;
        EXPECT_TRUE(inFight.combat) << c.name;
        EXPECT_FALSE(inFight.travel) << c.name;
        EXPECT_FALSE(inFight.flight) << c.name;
        EXPECT_TRUE(travel.Visible()) << c.name;
        EXPECT_EQ(flight.Visible(), c.flightUnderway) << c.name;
        EXPECT_FALSE(combat.Visible()) << c.name;
        EXPECT_TRUE(script.Finished()) << c.name;
    }
}

// A fight started from a screen over the travel screen returns to that screen, in front of the
// travel screen. The ship sensors make the travel screen give way to the fight as every fight does;
// the fleet battle's own fight opens over the battle and the travel screen behind it.
TEST_F(EncounterCombat, AFightFromAScreenOverTheTravelScreenReturnsToThatScreen)
{
    struct Case {
        const char* name;
        bool travelScreenMakesWay;
    };
    for (const Case c : {Case{"sensors", true}, Case{"fleet battle", false}}) {
        Form over("Over", 800, 600);
        travel.Show();
        flight.Hide();
        bool overInFront = false;
        script.Call([&] {
            EncounterAnnouncement announcement{Box::Encounter, "Enemy_Scene.jpg", "Hostile encounter!",
                                               "Pirate Corvette", "Engage!"};
            announcement.travelScreenMakesWay = c.travelScreenMakesWay;
            CombatDecisionsInForce().fightEncounter(announcement);
            const auto& forms = Application::Instance().Forms();
            overInFront = std::find(forms.begin(), forms.end(), &over) > std::find(forms.begin(), forms.end(), &travel);
            over.Close();
        });
        ContinueAndFight(*FMessage5);
        over.ShowModal();
        EXPECT_TRUE(inFight.combat) << c.name;
        EXPECT_EQ(inFight.travel, !c.travelScreenMakesWay) << c.name;
        EXPECT_TRUE(travel.Visible()) << c.name;
        EXPECT_TRUE(overInFront) << c.name;
        EXPECT_TRUE(script.Finished()) << c.name;
    }
}

// The trade and mission status windows, left open on the travel screen, stand under the fight
// rather than over its gauges and bars, and are back on top of the travel screen afterwards.
TEST_F(EncounterCombat, TheFloatingWindowsStandUnderTheFightAndComeBackAfter)
{
    CreateTradeScreens();
    const std::vector<const Form*> floating = {Form33, Form40};
    travel.Show();
    TradeScreens().ShowTradeWindow();
    Form40->Show();
    std::vector<std::string> overTheFight;
    script.Click(FMessage1->Name, FMessage1->ButtonPicture(1).Name).Call([&] {
        const auto& forms = Application::Instance().Forms();
        for (auto above = std::find(forms.begin(), forms.end(), &combat) + 1; above != forms.end(); ++above)
            if ((*above)->Visible()) overTheFight.push_back((*above)->Name);
        CloseCombatScreen();
    });
    CombatDecisionsInForce().fightEncounter({Box::PictureMessage, "Enemy_Scene.jpg", "Mission target!", "", "Engage!"});
    EXPECT_EQ(overTheFight, std::vector<std::string>{});

    const auto& forms = Application::Instance().Forms();
    for (const Form* window : floating) {
        SCOPED_TRACE(window->Name);
        EXPECT_TRUE(window->Visible());
        EXPECT_TRUE(window->Enabled());
        EXPECT_GT(std::find(forms.begin(), forms.end(), window), std::find(forms.begin(), forms.end(), &travel));
    }
}

} // namespace
