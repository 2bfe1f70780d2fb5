// Crew hiring: the auto-repeat of a held "+" on the virtual clock up to the money or the berths,
// the places where each kind is sold, dismissing, and the screenshot.
#include "crew/CareerTestSupport.h"
#include "crew/Screen_Bar.h"
#include "crew/Screen_CrewHiring.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "platform/Timer.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the hiring screen, Form21, through its button handlers and checks the ship's crew fields,
// the credits, the labels and the boxes. For the auto-repeat, Hold shows the form and lets a
// script press "+", pass time on the virtual clock, note the hires and close the form. The other
// tests call the handlers without showing it, or only watch it open from the bar. SetUp docks an
// empty ship with ample berths at a planet; each test then sets the credits it needs.
class CrewHiringTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        PlayerShip[Ship::ShipClass] = ClassWithBerths(20);
        PlayerShip[Ship::CargoUpgrade] = 0;
        // Relies on the crew fields lying next to each other, from Crewmen to BattleDroids; a
        // field added between them would be cleared too.
        for (int field = Ship::Crewmen; field <= Ship::BattleDroids; ++field) PlayerShip[field] = 0;
        DockAt(1);
    }

    // Takes the first class, counting from 1, with enough berths, or 0 if there is none.
    static int32_t ClassWithBerths(int32_t atLeast)
    {
        for (int32_t t = 1; t <= LastShipClass; ++t)
            if (GetShipClassValue(t, ShipAttr::MaxCrew) >= atLeast) return t;
        return 0;
    }

    // Puts the ship at a location of that kind (a planet for 1) and selects it.
    static void DockAt(int32_t kind)
    {
        for (int32_t s = 1; s < SystemSlots; ++s)
            for (int32_t l = 1; l <= 10; ++l) {
                TDataRow& place = Locations[s][l];
                // A kind of 1 or more accepts any location of kind 1 or more, while a lower one,
                // used for special places, must match exactly.
                const bool fits = kind >= 1 ? place[Loc::Kind] >= 1 : place[Loc::Kind] == kind;
                // Only planets must be marked as existing; special places are taken whatever that
                // field holds.
                if (place[Loc::Exists] <= 0 && kind >= 1) continue;
                if (!fits) continue;
                // Ship and selection are moved together, so the screen's rules see the same place
                // whichever of the two they read.
                PlayerShip[Ship::System] = SelectedSystem = s;
                PlayerShip[Ship::Location] = SelectedLocation = l;
                return;
            }
        // FAIL returns from the function without a value, so DockAt has to stay void.
        FAIL() << "no location of kind " << kind;
    }

    // Calls the mouse-down handler directly. The hire happens on the press itself and not on the
    // release, which is why the checkpoint at 0 ms already counts one.
    void Press(int32_t kind) { Form21->PlusButton[kind]->OnMouseDown(*Form21->PlusButton[kind], MouseButton::Left, 1, 1); }
    void Release(int32_t kind) { Form21->PlusButton[kind]->OnMouseUp(*Form21->PlusButton[kind], MouseButton::Left, 1, 1); }

    // Holds "+" of the kind on the shown screen and notes the hires at each checkpoint (ms after
    // the press; a timer due at a checkpoint fires after it), then lets go and closes the screen.
    std::vector<int32_t> Hold(int32_t kind, int field, const std::vector<uint64_t>& checkpoints)
    {
        std::vector<int32_t> counts;
        // The script is filled when the form appears, so the times count from the moment it is
        // shown.
        Form21->OnShow = [&, kind, field] {
            script.Call([&, kind] { Press(kind); });
            uint64_t at = 0;
            for (uint64_t checkpoint : checkpoints) {
                // Checkpoints are absolute but waits are relative: {0, 499, 501} becomes waits of
                // 0, 499 and 2 ms.
                script.Wait(checkpoint - at).Call([&, field] { counts.push_back(PlayerShip[field]); });
                at = checkpoint;
            }
            // Letting go and closing are one step, so no repeat can fire in between.
            script.Call([&, kind] {
                Release(kind);
                Form21->Close();
            });
        };
        ShowCrewHiring();
        // The handler refers to locals of this method and the form lives on, so it must not stay
        // attached.
        Form21->OnShow = nullptr;
        return counts;
    }
};

TEST_F(CrewHiringTest, HoldingPlusHiresFasterAndFasterUntilTheMoneyRunsOut)
{
    // A crewman costs 1000, so this pays for four and leaves 500, too little for a fifth.
    Player[PlayerF::Credits] = 4500;
    // The checkpoints lie on both sides of 500, 900 and 1200 ms: after the first hire the gaps
    // shrink from 500 to 400 to 300 ms. By 3000 ms the refused fifth hire has ended the repeat.
    const std::vector<int32_t> counts = Hold(CrewKind::Crewmen, Ship::Crewmen, {0, 499, 501, 899, 901, 1199, 1201, 3000});
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(Player[PlayerF::Credits], 500);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Not enough money!"});
    EXPECT_EQ(boxes[0].text, "Unfortunately you do not have enough money.");
    EXPECT_EQ(Form21->Label2->Caption(), "$ 500");
    EXPECT_EQ(Form21->CrewCount[CrewKind::Crewmen]->Caption(), "4");
}

TEST_F(CrewHiringTest, HoldingPlusStopsAtTheLastBerthWithOneBox)
{
    const int32_t berths = GetMaxCrew(PlayerShip[Ship::ShipClass], 0);
    // Leaves exactly three berths, and the credits are far above what they cost, so only the
    // berths can stop the repeat.
    PlayerShip[Ship::BattleDroids] = berths - 3;  // droids take berths too
    Player[PlayerF::Credits] = 1'000'000;
    const std::vector<int32_t> counts = Hold(CrewKind::Marines, Ship::Marines, {0, 501, 901, 1201, 5000});
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 3, 3}));
    EXPECT_EQ(Player[PlayerF::Credits], 1'000'000 - 3 * 5000);
    // The button is held until 5000 ms, yet one box appears: the refusal stops the repeat instead
    // of being shown again on each tick.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "Your ship cannot carry more crew members!");
    // The label counts the whole crew: berths - 3 droids plus 3 marines.
    EXPECT_EQ(Form21->Label30->Caption(), std::to_string(berths));
}

TEST_F(CrewHiringTest, APressAfterAStoppedRepeatStartsAtTheSlowPace)
{
    Player[PlayerF::Credits] = 3000;
    // Three hires use up the 3000 credits and the fourth is refused, so this repeat ends by
    // refusal while the button is still down.
    Hold(CrewKind::Crewmen, Ship::Crewmen, {3000});
    ASSERT_EQ(PlayerShip[Ship::Crewmen], 3);
    Player[PlayerF::Credits] = 2000;
    // The new press hires the fourth at once and the fifth only after 500 ms. Had the shortened
    // gap been kept, the count at 499 would already be 5.
    const std::vector<int32_t> counts = Hold(CrewKind::Crewmen, Ship::Crewmen, {0, 499, 501});
    EXPECT_EQ(counts, (std::vector<int32_t>{4, 4, 5}));
}

TEST_F(CrewHiringTest, AShipWithoutBerthsRefusesTheFirstHireAndDoesNotRepeat)
{
    int32_t noBerths = 0;
    for (int32_t t = 1; t <= LastShipClass && noBerths == 0; ++t)
        if (GetMaxCrew(t, 0) == 0) noBerths = t;
    // Whether such a class exists depends on the game data, so the test is skipped rather than
    // failed without one.
    if (noBerths == 0) GTEST_SKIP() << "every class of the data carries a crew";
    PlayerShip[Ship::ShipClass] = noBerths;
    Player[PlayerF::Credits] = 100'000;
    // 2000 ms reaches well past the times of the first repeats, so a repeat that kept running
    // would show up as further boxes.
    Hold(CrewKind::Officers, Ship::Officers, {2000});
    EXPECT_EQ(PlayerShip[Ship::Officers], 0);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"No crew space!"});
    EXPECT_EQ(boxes[0].text, "This kind of ship cannot carry a crew. Buy a bigger one!");
}

TEST_F(CrewHiringTest, EachKindIsSoldOnlyWhereItBelongs)
{
    Player[PlayerF::Credits] = 100'000;
    RefreshCrewHiring();
    Press(CrewKind::Pirates);
    Release(CrewKind::Pirates);
    // The droids' "+" is tried through OnClick, unlike the other kinds, which hire on mouse-down.
    Form21->PlusButton[CrewKind::BattleDroids]->OnClick(*Form21->PlusButton[CrewKind::BattleDroids]);
    DockAt(Loc::KindPirateHideout);
    Press(CrewKind::Marines);
    Release(CrewKind::Marines);
    Press(CrewKind::Pirates);
    Release(CrewKind::Pirates);
    // Four attempts, three refusals: only the pirate at the hideout is hired, for 2000 credits,
    // which leaves 98,000.
    ASSERT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(boxes[0].text, "You can only hire pirates at pirate hideouts - not at common planets.");
    EXPECT_EQ(boxes[1].text, "Battle droids are very dangerous weapons and are not available on the free market. You "
                             "will have to seize some on enemy ships.");
    EXPECT_EQ(boxes[2].text, "You can only hire marines at normal planets. Only pirates are available at pirate "
                             "hideouts.");
    EXPECT_EQ(PlayerShip[Ship::Pirates], 1);
    EXPECT_EQ(PlayerShip[Ship::Marines], 0);
    EXPECT_EQ(Player[PlayerF::Credits], 98'000);
}

TEST_F(CrewHiringTest, DismissingGivesNothingBackAndRefusesWhenNobodyIsLeft)
{
    PlayerShip[Ship::Officers] = 1;
    // Any refund would show against so small a sum.
    Player[PlayerF::Credits] = 7;
    RefreshCrewHiring();
    Image& minus = *Form21->MinusButton[CrewKind::Officers];
    minus.OnClick(minus);
    EXPECT_EQ(PlayerShip[Ship::Officers], 0);
    EXPECT_EQ(Player[PlayerF::Credits], 7);
    EXPECT_EQ(Form21->CrewCount[CrewKind::Officers]->Caption(), "0");
    // The second click finds nobody left; the count must stay at 0 and not turn negative.
    minus.OnClick(minus);
    EXPECT_EQ(PlayerShip[Ship::Officers], 0);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"No crew!"});
}

TEST_F(CrewHiringTest, TheBarsHireCrewmenOpensTheScreen)
{
    int shown = 0;
    // Closes the form as soon as it is shown, since the click would otherwise wait in the modal
    // screen.
    Form21->OnShow = [&] {
        ++shown;
        Form21->Close();
    };
    Control& hire = *Form20->FindControl("Interface5");
    hire.OnClick(hire);
    Form21->OnShow = nullptr;
    EXPECT_EQ(shown, 1);
}

TEST_F(CrewHiringTest, ScreenshotAtAPlanet)
{
    Player[PlayerF::Credits] = 123'456;
    PlayerShip[Ship::Crewmen] = 6;
    PlayerShip[Ship::Officers] = 2;
    PlayerShip[Ship::BattleDroids] = 1;
    RefreshCrewHiring();
    EXPECT_EQ(Form21->CrewPrice[CrewKind::Officers]->Caption(), "$C 5000");
    EXPECT_EQ(Form21->CrewPrice[CrewKind::BattleDroids]->Caption(), "N/A");
    EXPECT_EQ(Form21->Label4->Caption(), GetShipClassName(PlayerShip[Ship::ShipClass]) + " class ship.");
    // 6 crewmen, 2 officers and 1 droid make 9.
    EXPECT_EQ(Form21->Label30->Caption(), "9");
    SaveScreenshot(*Form21, "crew_hiring");
}

} // namespace
