// The crew combat screen: a boarding fought with its buttons, what its buttons refuse, its captions
// for the visually impaired, and its screenshot.
#include "combat/CombatTurnFixture.h"
#include "combat/PlayerActions.h"
#include "crew/CrewCombat.h"
#include "crew/CrewScreenService.h"
#include "crew/Screen_CreateCrewScreens.h"
#include "crew/Screen_CrewCombat.h"
#include "platform/Image.h"
#include "platform/Screenshot.h"
#include "state/records/CrewCombatAreasRecord.h"
#include "support/Screenshots.h"

#include <functional>
#include <vector>

namespace {

// Plays the crew combat screen, Form22, by scripted clicks over the ship tables that the combat
// fixture prepares. The screen runs as a modal form, so a test cannot act on it in sequence; it
// installs an idle policy or queues a click first, then starts the fight and checks the results
// once the call returns. Message boxes are recorded by topic, and the order of topics tells which
// button led to what. The tables, CrewCombatPhase and BlindMode are globals shared by the tests
// and the screen.
constexpr int32_t Corvette = 6;

class CrewCombatScreen : public CombatTurnTest {
protected:
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        CreateCrewScreens();
        SetShips(Corvette, Corvette);
        // BlindMode is a global that outlives a test. It is cleared here and again in TearDown, so
        // a caption test that stops halfway does not change the screens of the next one.
        BlindMode = 0;
        PlayerShip[Ship::Crewmen] = 8;
        PlayerShip[Ship::Officers] = 2;
        PlayerShip[Ship::Marines] = 10;
        PlayerShip[Ship::Pirates] = 3;
        PlayerShip[Ship::BattleDroids] = 0;
        PlayerShip[Ship::Towing] = 0;
        EnemyShip[Ship::Crewmen] = 24;
        EnemyShip[Ship::Marines] = 4;
        EnemyShip[Ship::BattleDroids] = 0;
    }
    void TearDown() override { BlindMode = 0; }

    using Step = std::function<void(ScriptedEventSource&)>;

    // Shows the screen and takes one step each time it is back on top, the boxes answered between;
    // the last step closes it.
    void PlayOnScreen(std::vector<Step> steps)
    {
        // The closing step goes last, after the caller's own, so that the modal call below can
        // return. The vector is taken by value, which leaves the caller's list as it was.
        steps.push_back([](ScriptedEventSource& s) { s.Call(CloseCrewCombatScreen); });
        size_t next = 0;
        // Keeps a copy of the policy that answers boxes: the new policy asks it first, and it is
        // put back at the end because the new one refers to locals of this method.
        const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
        script.SetIdlePolicy([&](ScriptedEventSource& s) {
            // Boxes come before steps. A box on top of Form22 has to be answered before the next
            // click can reach the screen.
            if (answerBoxes(s)) return true;
            if (Application::Instance().TopModalForm() != Form22 || next == steps.size()) return false;
            // The index moves on before the step runs, so an idle call made from inside a step
            // would take the following step and not repeat this one.
            steps[next++](s);
            return true;
        });
        CrewDecisionsInForce().fightCrewCombat();
        script.SetIdlePolicy(answerBoxes);
    }

    // A fight in the corridors: the air lock secured.
    static void ShowFightInCorridors()
    {
        // Areas are indexed from 1: here 1 is the air lock, 2 the corridors and 4 the bridge, in
        // step with the ShipPosition pictures.
        CrewCombatAreas[1] = CrewArea::Secured;
        CrewCombatAreas[2] = CrewArea::HeldByEnemy;
        CrewCombatAreas[3] = CrewCombatAreas[4] = CrewArea::NotSelectable;
        EnemyShip[Ship::EnemyCrewmen] = 5;
        EnemyShip[Ship::EnemyMarines] = 2;
        EnemyShip[Ship::EnemyBattleDroids] = 1;
        EnemyShip[Ship::BoardingArea] = ShipArea::Corridors;
        CrewCombatPhase = CrewPhase::Fighting;
        // The tables are written directly, so the screen must be told to redraw. The caption and
        // screenshot tests read the labels without ever showing the form and depend on this call.
        CrewScreens().UpdateCrewCombatScreen();
    }
};

TEST_F(CrewCombatScreen, ABoardingIsFoughtToTheBridgeWithTheScreensButtons)
{
    PlayerShip[Ship::ActionPoints] = 5;
    EnemyShip[Ship::Shields] = 50;
    boxes.Answer("FMessage2", 1);  // the prize in tow
    const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
    int32_t orders = 0;
    // A policy of its own instead of PlayOnScreen, because the number of orders depends on how the
    // fight goes. It looks at the phase each time: while fighting it gives the standard attack,
    // otherwise it picks the next area.
    script.SetIdlePolicy([&](ScriptedEventSource& s) {
        if (answerBoxes(s)) return true;
        if (Application::Instance().TopModalForm() != Form22) return false;
        if (CrewCombatPhase == CrewPhase::Fighting) {
            ++orders;
            s.Click("Form22", "Interface17");
        } else {
            // The answer is set before the click, since the click is what brings up the question.
            // 1 means yes here, as in the retreat test.
            boxes.Answer("FMessage4", 1);
            // Goes to the corridors while the enemy holds them and to the bridge afterwards, so
            // area 3 is never chosen.
            s.Click("Form22", CrewCombatAreas[ShipArea::Corridors] == CrewArea::HeldByEnemy ? "ShipPosition2"
                                                                                            : "ShipPosition4");
        }
        return true;
    });
    // The predicate looks at the second of two draws, d[1]. The seed is set right before the
    // action so that no other draw comes in between.
    SeedForDraws([](const std::vector<int32_t>& d) { return d[1] < 50; }, 2);  // the boarding succeeds
    ResolvePlayerAction(Skill::BoardingShip);

    EXPECT_EQ(LastBoardingEnd, BoardingEnd::Captured);
    // The air lock, the corridors and the bridge each take at least one order, which makes three
    // the least possible.
    EXPECT_GE(orders, 3);
    EXPECT_FALSE(Form22->Visible());
    EXPECT_EQ(EnemyShip[Ship::InPlay], 0);
    // Towing holds the class of the prize, 6 for the Corvette that SetShips gave the enemy.
    EXPECT_EQ(PlayerShip[Ship::Towing], Corvette);
    // Topics are looked up by presence only, because the number of turns, and with it the number
    // of boxes, varies.
    const std::vector<std::string> topics = boxes.Topics();
    for (const char* topic : {"Area secure!", "Selected area: Corridors", "Under attack!", "Selected area: Bridge",
                              "Bridge!", "Keep enemy ship?"})
        EXPECT_NE(std::find(topics.begin(), topics.end(), topic), topics.end()) << topic;
}

TEST_F(CrewCombatScreen, TheButtonsRefuseWhatTheMomentDoesNotAllow)
{
    ShowFightInCorridors();
    const int32_t enemies = EnemyBoardingCrewTotal();
    // Five steps give five boxes, in order: the right click explains the standard attack, an area
    // click during the fight is refused, an order while choosing an area is refused, area 3 is not
    // selectable, and area 1 is already secured.
    PlayOnScreen({
        [](ScriptedEventSource& s) { s.RightClick("Form22", "Interface17"); },
        [](ScriptedEventSource& s) { s.Click("Form22", "ShipPosition3"); },
        [](ScriptedEventSource& s) {
            // Switches the phase by hand between two steps, so one showing of the screen covers
            // the refusals of both phases.
            CrewCombatPhase = CrewPhase::ChoosingArea;
            s.Click("Form22", "Interface12");
        },
        [](ScriptedEventSource& s) { s.Click("Form22", "ShipPosition3"); },
        [](ScriptedEventSource& s) { s.Click("Form22", "ShipPosition1"); },
    });
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Standard attack", "Under attack!", "Sorry!", "N/A", "Secured!"}));
    EXPECT_EQ(EnemyBoardingCrewTotal(), enemies) << "no turn was fought";
}

TEST_F(CrewCombatScreen, ARetreatEndsTheShipCombatWithTheEnemyInPlay)
{
    ShowFightInCorridors();
    boxes.Answer("FMessage4", 1);
    // The click is queued before the fight starts, because fightCrewCombat does not return until
    // the screen has closed.
    script.Click("Form22", "Interface40");
    CrewDecisionsInForce().fightCrewCombat();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Really retreat?", "You escape!"}));
    EXPECT_EQ(LastBoardingEnd, BoardingEnd::Retreated);
    EXPECT_EQ(EnemyShip[Ship::InPlay], 1);
}

TEST_F(CrewCombatScreen, CaptionsForTheVisuallyImpairedFollowTheAreas)
{
    // Must be set before ShowFightInCorridors, whose refresh writes the captions.
    BlindMode = 1;
    ShowFightInCorridors();
    // The area labels start at 16 for area 1, so the label is the area plus 15: 17 for the
    // corridors, 19 for the bridge.
    EXPECT_EQ(Form22->BlindCompatibility_Label[16]->Caption(), "Airlock (Friendly)");
    EXPECT_EQ(Form22->BlindCompatibility_Label[17]->Caption(), "Corridors (Enemy)");
    EXPECT_EQ(Form22->BlindCompatibility_Label[19]->Caption(), "Bridge (Enemy); not yet selectable)");
    EXPECT_TRUE(Form22->BlindCompatibility_Label[2]->Visible());
    BlindMode = 0;
    UpdateShipAreaCaptions();
    EXPECT_FALSE(Form22->BlindCompatibility_Label[2]->Visible());
}

// Each order and the retreat take the pointer over the whole rectangle of the screen's layout, up
// to its edge pixels, where the orders meet edge to edge.
TEST_F(CrewCombatScreen, EachButtonTakesClicksToTheEdgesOfItsPlace)
{
    ShowFightInCorridors();
    // An earlier test may have left Retreated in this global, which would spoil the last check.
    LastBoardingEnd = BoardingEnd::None;
    struct Case {
        Rect place;
        MouseButton button;
        const char* topic;
    };
    // Places are relative to the form. The orders share their borders: 297 + 140 = 437 and 437 +
    // 221 = 658, so x 436 belongs to the first and 437 to the second.
    const Case cases[] = {
        {{297, 72, 140, 233}, MouseButton::Right, "Commando assault"},
        {{437, 140, 221, 78}, MouseButton::Right, "Standard attack"},
        {{658, 51, 142, 254}, MouseButton::Right, "EMP strike"},
        {{389, 532, 317, 68}, MouseButton::Left, "Really retreat?"},
    };
    std::vector<Step> steps;
    std::vector<std::string> expected;
    // Two opposite corners per place, the last pixel being start plus size minus 1: the first case
    // clicks (297, 72) and (436, 304).
    for (const Case& c : cases)
        for (const Point corner : {Point{c.place.x, c.place.y}, Point{c.place.x + c.place.w - 1, c.place.y + c.place.h - 1}}) {
            // Copies the case and the corner, as the step runs after the loops are over. The
            // form's position is read inside the step, once the form is on the screen.
            steps.push_back([=](ScriptedEventSource& s) {
                const Rect client = Form22->ClientScreenRect();  // where the shown screen lies
                s.ClickAt(client.x + corner.x, client.y + corner.y, c.button);
            });
            expected.push_back(c.topic);
        }
    PlayOnScreen(steps);
    EXPECT_EQ(boxes.Topics(), expected);
    // The retreat was clicked at both corners with no yes prepared, so the fight has to be still
    // undecided.
    EXPECT_EQ(LastBoardingEnd, BoardingEnd::None) << "the retreat was answered no";
}

TEST_F(CrewCombatScreen, Screenshot)
{
    ShowFightInCorridors();
    // The colour in the picture name follows the area's state: blue for secured, red for held by
    // the enemy, grey for not selectable.
    EXPECT_EQ(Form22->ShipPosition[1]->PictureName(), "crewcombat_blue_airlock_normal.jpg");
    EXPECT_EQ(Form22->ShipPosition[2]->PictureName(), "crewcombat_red_corridor_normal.jpg");
    EXPECT_EQ(Form22->ShipPosition[4]->PictureName(), "crewcombat_grey_bridge_normal.jpg");
    EXPECT_EQ(Form22->Label2->Caption(), "5");
    EXPECT_EQ(Form22->Label9->Caption(), "10");
    SaveScreenshot(*Form22, "crew_combat");
}

} // namespace
