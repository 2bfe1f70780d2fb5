// Where every tutorial step's blinking arrow points, in both layouts: its tip must touch the
// control that the step's instruction asks the player to click, and the arrow must leave that
// control, and whatever it lies on, free to be clicked.
#include "shell/ShellTestSupport.h"

#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/Screen_ShipCombat.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_TutorialPanel.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// How far the tip may stop short of the control's edge.
constexpr int TipSlack = 4;
constexpr int32_t Supplies = 1;
constexpr int32_t PreparedEnemyType = 24;
constexpr int32_t Pirates = 0;
// The travel screen's icons, 1..7.
constexpr int TradeIcon = 3, MissionIcon = 4, SensorIcon = 5, GalaxyMapIcon = 6, OptionsIcon = 7;

// What a row's look returns. The target may be null when a control was not found; the test checks
// that before using it.
struct Marked {
    Form* screen;
    Image* marker;
    const Control* target;
};

// begin brings the step up and look then finds its arrow and target. look runs after begin and
// once per layout, so it gets the controls of the screen in use at that moment.
struct Case {
    const char* step;
    std::function<void()> begin;
    std::function<Marked()> look;
    bool normalLayoutOnly = false;
};

// Only marker 2 selects the second arrow; any other number gives the first.
Marked OnTravel(int marker, const Control& target)
{
    TForm2& travel = TravelScreenInUse();
    return {&travel, marker == 2 ? travel.TutorialClick_Panel2 : travel.TutorialClick_Panel, &target};
}

// The control must exist on the travel screen in use, since it is dereferenced here, ahead of the
// test's own null check.
Marked OnTravel(int marker, const std::string& target)
{
    return OnTravel(marker, *TravelScreenInUse().FindControl(target));
}

// Hands on the result of the search as it is, so a wrong name shows up in the test's null check.
Marked OnTrade(const std::string& target)
{
    return {Form33, Form33->TutorialClick_Panel, Form33->FindControl(target)};
}

// Needs a combat screen in use, which is why the combat rows call fight before they begin their
// step.
Marked OnCombat(const Control& target)
{
    TForm15& combat = *CombatScreenInUse();
    return {&combat, combat.TutorialClick_Panel, &target};
}

// All four edges count as inside, and slack widens the rectangle on every side. With x 100, w 50
// and slack 4, every x from 96 to 154 passes.
bool Contains(const Rect& r, Point p, int slack = 0)
{
    return p.x >= r.x - slack && p.x <= r.x + r.w + slack && p.y >= r.y - slack && p.y <= r.y + r.h + slack;
}

// The explanations and instructions of the shown tutorial panels that run out of their boxes.
std::vector<std::string> OverflowingTexts()
{
    // Goes through all forms, not just the one under test, so a panel shown on another screen is
    // measured too.
    std::vector<std::string> overflowing;
    for (const Form* form : Application::Instance().Forms())
        for (const char* name : {"PlayerMessage1_Text", "Label10"}) {
            auto* text = dynamic_cast<Label*>(form->FindControl(name));
            // Forms without such a label are passed over, and so are labels whose direct parent is
            // hidden, because the text of a hidden panel may be stale.
            if (text == nullptr || text->Parent() == nullptr || !text->Parent()->Visible()) continue;
            // Only the height is compared. Five lines of 16 need 80: a label 80 high holds them,
            // one 79 high is reported.
            if (static_cast<int>(text->Lines().size()) * text->LineHeight() > text->Height())
                overflowing.push_back(form->Name + "." + name + ": " + text->Caption());
        }
    return overflowing;
}

class TutorialMarkers : public ShellTest {
protected:
    BoxRecorder boxes{script};

    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartNewGameHeadless({}).Ok());
        TutorialActive = 1;
    }

    void TearDown() override
    {
        EndTutorial();
        // The arrow test finishes with the large layout switched on, and the next test should not
        // start with it.
        LargeLayout = 0;
        ShellTest::TearDown();
    }
};

TEST_F(TutorialMarkers, EachStepsArrowPointsAtTheControlItAsksFor)
{
    // These helpers look the control up when called, not when the table is built. The references
    // they return belong to the travel or combat screen in use then.
    auto icon = [](int n) -> const Control& { return *TravelScreenInUse().TravelIcon[size_t(n)]; };
    auto place = [](int l) -> const Control& { return *TravelScreenInUse().Pic_Planet[size_t(l)]; };
    auto bar = [](int slot) -> const Control& { return *CombatScreenInUse()->AbilityButton[size_t(slot)]; };
    // Starts a new fight for each combat row, so no row depends on what an earlier one left
    // behind.
    auto fight = [] { StartShipCombat(PreparedEnemyType, Pirates, EnemyKind::Military, 1); };
    const Case cases[] = {
        {"4", BeginTutorialStep4, [&] { return OnTravel(1, icon(TradeIcon)); }},
        {"5", [] { SelectedGood = 2; BeginTutorialStep5(); }, [] { return OnTrade("GoodLabel1"); }},
        {"5, Supplies chosen", [] { BeginTutorialStep5(); Form33->GoodLabelClick(Supplies); },
         [] { return OnTrade("BuyAllLabel"); }},
        {"6", BeginTutorialStep6, [&] { return OnTravel(1, place(3)); }},
        {"7", BeginTutorialStep7, [] { return OnTrade("SellAllLabel"); }},
        {"8", BeginTutorialStep8, [] { return OnTrade("CloseLabel"); }},
        {"9", BeginTutorialStep9, [&] { return OnTravel(1, icon(MissionIcon)); }},
        {"10", BeginTutorialStep10, [] { return Marked{Form13, Form13->TutorialClick_Panel, Form13->PicMission[2]}; }},
        {"11", BeginTutorialStep11,
         [] { return Marked{Form13, Form13->TutorialClick_Panel, Form13->FindControl("Label2")}; }},
        {"-11", BeginTutorialMissionAccepted, [&] { return OnTravel(1, icon(MissionIcon)); }},
        {"12", BeginTutorialStep12, [&] { return OnTravel(1, place(1)); }},
        {"13", [&] { fight(); BeginTutorialStep13(); }, [&] { return OnCombat(bar(BarSlot::Missiles)); }},
        {"14", [&] { fight(); BeginTutorialStep14(); }, [&] { return OnCombat(bar(5)); }},
        {"15", [&] { fight(); BeginTutorialStep15(); }, [] { return OnCombat(*CombatScreenInUse()->Label1); }},
        {"16", [&] { fight(); BeginTutorialStep16(); }, [&] { return OnCombat(bar(BarSlot::Ecm)); }},
        {"17", [&] { fight(); BeginTutorialStep17(); }, [&] { return OnCombat(bar(BarSlot::Guns)); }},
        {"18", [&] { fight(); BeginTutorialStep18(); }, [] { return OnCombat(*CombatScreenInUse()->Label1); }},
        {"20", BeginTutorialStep20, [&] { return OnTravel(1, place(2)); }},
        {"23", BeginTutorialStep23, [&] { return OnTravel(1, icon(SensorIcon)); }},
        {"25", BeginTutorialStep25, [&] { return OnTravel(2, icon(GalaxyMapIcon)); }},
        {"27", BeginTutorialStep27, [&] { return OnTravel(2, icon(OptionsIcon)); }},
        {"28", BeginTutorialStep28, [] { return OnTravel(1, "Label30"); }},
        {"28, return to game", BeginTutorialReturnToGame, [] { return OnTravel(1, "Label37"); }, true},
        {"32", BeginTutorialStep32, [] { return OnTravel(1, "Interface6"); }},
        {"34", BeginTutorialStep34, [] { return OnTravel(2, "Interface3"); }},
        {"38", BeginTutorialStep38, [] { return OnTravel(2, "SpeedButton5"); }},
    };
    for (int32_t layout : {0, 1}) {
        LargeLayout = layout;
        // The view is drawn after the layout is chosen, so the rectangles measured below belong to
        // that layout.
        DrawSystemView(1, PlayerShip[Ship::System]);
        for (const Case& c : cases) {
            if (c.normalLayoutOnly && layout == 1) continue;
            SCOPED_TRACE(std::string("step ") + c.step + (layout == 1 ? ", large layout" : ""));
            // Without this, an arrow left over from the previous row could satisfy the visibility
            // check.
            HideTutorialPanels();
            c.begin();
            const Marked m = c.look();
            // Fatal, because everything below dereferences the target; the rows after it are then
            // not tried.
            ASSERT_NE(m.target, nullptr);
            ASSERT_TRUE(m.marker->Visible());
            const Rect target = m.target->ScreenRect();
            const Rect arrow = m.marker->ScreenRect();
            // The tip is compared with the target's screen rectangle, so it has to be in screen
            // coordinates as well.
            const Point tip = ClickMarkerTip(*m.marker);
            EXPECT_TRUE(Contains(target, tip, TipSlack))
                << m.target->Name << " at " << target.x << "," << target.y << " " << target.w << "x" << target.h
                << ", tip at " << tip.x << "," << tip.y;
            // A target at 100,200 of size 40x20 has its middle at 120,210, and that point must lie
            // outside the arrow's rectangle. Overlapping the target's edge is allowed.
            EXPECT_FALSE(Contains(arrow, {target.x + target.w / 2, target.y + target.h / 2}))
                << "the arrow covers the middle of " << m.target->Name;
            // Asks the form which control a click on the arrow's middle would reach. It may be
            // anything, even none, except the arrow itself.
            EXPECT_NE(m.screen->ControlAt(arrow.x + arrow.w / 2, arrow.y + arrow.h / 2), m.marker)
                << "the arrow takes the clicks meant for what lies beneath it";
            EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{});
            // Uses the arrow's own bounds, not its screen rectangle, because they are held against
            // the client size, which begins at 0,0.
            const Rect& inForm = m.marker->Bounds();
            EXPECT_TRUE(inForm.x >= 0 && inForm.y >= 0 && inForm.x + inForm.w <= m.screen->ClientWidth() &&
                        inForm.y + inForm.h <= m.screen->ClientHeight())
                << "the arrow lies off its screen";
        }
    }
}

// Steps that explain a screen point at nothing: no arrow shows anywhere.
TEST_F(TutorialMarkers, StepsWithoutAClickShowNoArrow)
{
    // All entries must have the same function type, or auto could not deduce the list.
    for (auto begin : {BeginTutorialStep1, BeginTutorialStep2, BeginTutorialStep3, BeginTutorialStep22, BeginTutorialStep24, BeginTutorialStep26, BeginTutorialStep33,
                       BeginTutorialStep35, BeginTutorialStep37}) {
        HideTutorialPanels();
        begin();
        EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{});
        // Looks for both arrow names on every form and skips forms that have neither, so an arrow
        // on an unrelated screen also fails.
        for (const Form* form : Application::Instance().Forms())
            for (const char* name : {"TutorialClick_Panel", "TutorialClick_Panel2"})
                if (const Control* marker = form->FindControl(name)) {
                    EXPECT_FALSE(marker->Visible()) << form->Name;
                }
    }
}

} // namespace
