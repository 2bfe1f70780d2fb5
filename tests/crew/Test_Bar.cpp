/*
 * Exercises the bar, from the drink's random events to the buttons of its screen. Two random draws
 * decide a drink: the first sets a countdown before the next one is served, the second picks the
 * event. Tests that need a certain event therefore look for a fitting seed just before they order,
 * and tests that order repeatedly clear the countdown in between. The remaining tests cover the
 * price of the age drug, the question before retiring and the lighting of the buttons.
 */
#include "crew/BarDrink.h"
#include "crew/CareerTestSupport.h"
#include "crew/Screen_Bar.h"
#include "platform/Image.h"
#include "platform/Screenshot.h"
#include "simulation/MissionKinds.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t HideoutA = 9, HideoutB = 10;

class Bar : public CareerTest {
protected:
    int32_t s = 0, l = 0;

    void SetUp() override
    {
        CareerTest::SetUp();
        // Read after the base setup, which builds the galaxy that these two indices point into.
        s = PlayerShip[Ship::System];
        l = PlayerShip[Ship::Location];
        // With a countdown left over, the first drink of a test would be refused.
        Locations[s][l][Loc::BarWait] = 0;
        // Existing hideouts are wiped so that a tip has something to reveal only where a test
        // hides one.
        for (int32_t loc = 1; loc <= 10; ++loc)
            if (Locations[s][loc][Loc::Kind] == Loc::KindPirateHideout) Locations[s][loc].fill(0);
        ActiveMission.fill(0);
        Player[PlayerF::TreasureFleetSystem] = 0;
    }

    void HideHideout(int32_t loc)
    {
        // Everything but the kind stays 0, including the fields for existing and being revealed,
        // and that makes the hideout one that a tip can still uncover.
        Locations[s][loc].fill(0);
        Locations[s][loc][Loc::Kind] = Loc::KindPirateHideout;
    }

    // Seeds the generator so that the drink's event draw (after the countdown's) falls in lo..hi.
    static void SeedEventDraw(int32_t lo, int32_t hi)
    {
        // Repeats the drink's own draws, Random(3) and then Random(70), until the second falls in
        // the range. The seed is then set again because the trial used up both draws. Another draw
        // made before the order would shift the event, and a range outside 0 to 69 would never be
        // met.
        for (uint64_t seed = 1;; ++seed) {
            SeedRandom(seed);
            Random(3);
            const int32_t e = Random(70);
            if (e < lo || e > hi) continue;
            SeedRandom(seed);
            return;
        }
    }

    // Makes the captain `years` old by aging the game date.
    static void MakeAged(int32_t years)
    {
        // Doses make the captain younger, so they are cleared before the date alone decides the
        // age.
        Player[PlayerF::AgeDrugDoses] = 0;
        // Steps of 30 days reach the age quickly, with the guard as a limit. The second loop goes
        // back day by day when the captain is too old, also when that was so from the start.
        for (int guard = 0; GetPlayerAge() < years && guard < 100000; ++guard) GameDate += 30;
        while (GetPlayerAge() > years) --GameDate;
    }
};

TEST_F(Bar, EachBandOfTheDrawBringsItsEvent)
{
    struct Case {
        int32_t lo, hi;
        BarEvent event;
        bool passesDay;
    };
    HideHideout(HideoutA);
    // At 70 the age drug is on offer; the next test stays at 69 and gets small talk from the same
    // draw.
    MakeAged(70);
    Player[PlayerF::TreasureFleetSystem] = 3;
    // The bands cover 0 to 69 without a gap. The setup above meets the needs of all of them at
    // once: a hidden hideout, the captain's age and a system for the treasure fleet.
    const Case cases[] = {
        {0, 30, BarEvent::Hideout, true},        {31, 40, BarEvent::AgeDrugOffer, true},
        {41, 45, BarEvent::TreasureFleet, true}, {46, 50, BarEvent::Treasure, false},
        {51, 60, BarEvent::SecretData, false},   {61, 69, BarEvent::SmallTalk, true},
    };
    for (const Case& c : cases) {
        // The drink before has set the countdown to at least 2, which would refuse this one.
        Locations[s][l][Loc::BarWait] = 0;
        SeedEventDraw(c.lo, c.hi);
        const BarDrinkOutcome drink = OrderBarDrink();
        EXPECT_EQ(drink.event, c.event) << c.lo;
        EXPECT_EQ(drink.passesDay, c.passesDay) << c.lo;
        EXPECT_FALSE(drink.text.empty()) << c.lo;
        EXPECT_GE(Locations[s][l][Loc::BarWait], 2) << c.lo;
        EXPECT_LE(Locations[s][l][Loc::BarWait], 4) << c.lo;
    }
}

TEST_F(Bar, WithoutWhatATipNeedsTheDrinkIsSmallTalk)
{
    MakeAged(69);
    // No hideout is hidden, the captain is a year too young and no treasure fleet is about, so
    // each of these draws falls back to small talk.
    for (auto [lo, hi] : {std::pair{0, 30}, {31, 40}, {41, 45}}) {
        Locations[s][l][Loc::BarWait] = 0;
        SeedEventDraw(lo, hi);
        const BarDrinkOutcome drink = OrderBarDrink();
        EXPECT_EQ(drink.event, BarEvent::SmallTalk) << lo;
        EXPECT_EQ(drink.topic, "Smalltalk");
        EXPECT_TRUE(drink.passesDay);
    }
}

TEST_F(Bar, ASecondDrinkTooSoonIsRefusedAndKeepsTheCountdown)
{
    Locations[s][l][Loc::BarWait] = 3;
    const BarDrinkOutcome drink = OrderBarDrink();
    EXPECT_EQ(drink.event, BarEvent::Refused);
    EXPECT_FALSE(drink.passesDay);
    EXPECT_EQ(Locations[s][l][Loc::BarWait], 3);
}

TEST_F(Bar, AHideoutTipRevealsEveryHiddenHideoutOfTheSystem)
{
    HideHideout(HideoutA);
    HideHideout(HideoutB);
    // Starting from 2 shows that the tip adds to the count instead of setting it.
    Player[PlayerF::HideoutTips] = 2;
    SeedEventDraw(0, 30);
    const BarDrinkOutcome drink = OrderBarDrink();
    EXPECT_EQ(drink.event, BarEvent::Hideout);
    EXPECT_EQ(drink.topic, "Hideout");
    for (int32_t loc : {HideoutA, HideoutB}) {
        EXPECT_EQ(Locations[s][loc][Loc::Exists], 1) << loc;
        EXPECT_EQ(Locations[s][loc][Loc::HideoutRevealed], 1) << loc;
    }
    EXPECT_EQ(Player[PlayerF::HideoutTips], 3) << "one tip, however many hideouts";
}

TEST_F(Bar, TheBountyTargetsSystemGivesCluesOnlyToIntelligence)
{
    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::Kind] = MissionKind::Bounty;
    ActiveMission[Mission::TargetSystem] = s;
    // One short of the ten clues there are, so a single clue reaches the limit and the last order
    // can test it.
    ActiveMission[Mission::Clues] = 9;
    PlayerAbilities[Ability::Intelligence] = 0;
    SeedEventDraw(46, 50);
    EXPECT_EQ(OrderBarDrink().event, BarEvent::BountyNoHelp);
    EXPECT_EQ(ActiveMission[Mission::Clues], 9);

    PlayerAbilities[Ability::Intelligence] = 1;
    Locations[s][l][Loc::BarWait] = 0;
    const BarDrinkOutcome clue = OrderBarDrink();
    EXPECT_EQ(clue.event, BarEvent::BountyClue);
    EXPECT_EQ(clue.topic, "Wanted!");
    EXPECT_EQ(ActiveMission[Mission::Clues], 10);

    Locations[s][l][Loc::BarWait] = 0;
    EXPECT_NE(OrderBarDrink().event, BarEvent::BountyClue) << "ten clues are all there is";
}

TEST_F(Bar, TreasureAndSecretDataTakeTheirSpawnSlot)
{
    // All four slots are occupied, which shows that the finds overwrite their fixed slots, 1 for
    // treasure and 4 for secret data, and do not look for a free one.
    for (int32_t slot = 1; slot <= 4; ++slot) {
        Spawns[s][slot][Spawn::Present] = 1;
        Spawns[s][slot][Spawn::Type] = Spawn::Lifepod;
    }
    SeedEventDraw(46, 50);
    OrderBarDrink();
    EXPECT_EQ(Spawns[s][1][Spawn::Present], 1);
    EXPECT_EQ(Spawns[s][1][Spawn::Type], Spawn::Treasure);

    Locations[s][l][Loc::BarWait] = 0;
    SeedEventDraw(51, 60);
    OrderBarDrink();
    EXPECT_EQ(Spawns[s][4][Spawn::Present], 1);
    EXPECT_EQ(Spawns[s][4][Spawn::Type], Spawn::SpyData);
}

TEST_F(Bar, TheAgeDrugCostsAMillionAndMakesTheCaptainYounger)
{
    MakeAged(75);
    // One credit short of the price: the purchase fails and no dose is counted.
    Player[PlayerF::Credits] = 999'999;
    EXPECT_FALSE(BuyAgeDrug());
    EXPECT_EQ(Player[PlayerF::AgeDrugDoses], 0);

    Player[PlayerF::Credits] = 1'500'000;
    EXPECT_TRUE(BuyAgeDrug());
    EXPECT_EQ(Player[PlayerF::Credits], 500'000);
    EXPECT_EQ(Player[PlayerF::AgeDrugDoses], 1);
    EXPECT_LT(GetPlayerAge(), 75);
}

TEST_F(Bar, SmallTalkAtTheScreenPassesADayAndARefusalDoesNot)
{
    SeedEventDraw(61, 69);
    const int32_t date = GameDate;
    Form20->Interface4Click(*Form20->Interface3);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Smalltalk");
    EXPECT_EQ(GameDate, date + 1);

    // The first drink left a countdown of at least 2, so a day later the bar still refuses.
    Form20->Interface4Click(*Form20->Interface3);
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[1].box, "FMessage3");
    EXPECT_EQ(boxes[1].topic, "N/A");
    EXPECT_EQ(GameDate, date + 1);
}

TEST_F(Bar, RetiringFromTheBarEndsTheGame)
{
    Form20->Show();
    Control& retire = *Form20->FindControl("Interface6");
    retire.OnClick(retire);
    // No answer was queued, so the question got its default, "no".
    EXPECT_EQ(GameEnded, 0) << "\"no\" keeps the career going";
    EXPECT_TRUE(Form20->Visible());

    boxes.Answer("FMessage4", 1);
    retire.OnClick(retire);
    EXPECT_EQ(GameEnded, 1);
    EXPECT_FALSE(Form20->Visible());
    // Index 1, because the declined question was recorded first.
    EXPECT_EQ(boxes[1].topic, "Retire?");
}

TEST_F(Bar, PointingAtAButtonLightsItAndTheBackgroundPutsItOut)
{
    auto picture = [](const char* name) { return static_cast<Image*>(Form20->FindControl(name))->PictureName(); };
    Form20->Show();
    Control& hireCaption = *Form20->FindControl("Label1");
    // Pointing at the caption lights the button it belongs to, Interface5.
    hireCaption.OnMouseMove(hireCaption, 5, 5);
    EXPECT_EQ(BarHoverState, 2);
    EXPECT_EQ(picture("Interface5"), "SpacePortBarScreenHIGHLIGHT_05.jpg");

    Control& close = *Form20->FindControl("Interface7");
    close.OnMouseMove(close, 5, 5);
    EXPECT_EQ(BarHoverState, 4);
    // Moving straight on to another button must put out the one lit before.
    EXPECT_EQ(picture("Interface5"), "SpacePortBarScreen_05.jpg");
    EXPECT_EQ(picture("Interface7"), "SpacePortBarScreenHIGHLIGHT_07.jpg");

    Control& background = *Form20->FindControl("Image2");
    background.OnMouseMove(background, 5, 5);
    EXPECT_EQ(BarHoverState, 0);
    EXPECT_EQ(picture("Interface7"), "SpacePortBarScreen_07.jpg");

    close.OnClick(close);
    EXPECT_FALSE(Form20->Visible());
}

TEST_F(Bar, Screenshot)
{
    Form20->Interface3->SetPicture("Barr.jpg");
    SaveScreenshot(*Form20, "bar");
}

} // namespace
