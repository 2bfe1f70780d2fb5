// The special event's intro before a fight: the story screen with the event's icon and narration,
// also in a fight that nobody watches.
#include "combat/CombatEventNarration.h"
#include "combat/CombatSetup.h"
#include "combat/CombatTurnFixture.h"
#include "platform/Image.h"
#include "platform/Screenshot.h"
#include "state/records/CombatEventRecord.h"
#include "story/Screen_CreateStoryScreens.h"
#include "story/Screen_Story.h"
#include "support/Screenshots.h"


namespace {

// Adds the story screens to the combat screens and message boxes, since the intro is shown on a
// story form.
class CombatEventIntro : public CombatTurnTest {
protected:
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        CreateStoryScreens();
    }
};

TEST_F(CombatEventIntro, TheStoryScreenTellsOfTheEvent)
{
    struct Case {
        int32_t type;
        int32_t playerSize;
        const char* picture;
    };
    // Traitor stands here twice because its picture depends on the ship's size: size 2 gets the
    // computer virus, size 3 the traitor.
    const Case cases[] = {
        {CombatEventType::LongRange, 1, "CombatEventIcon_Longrange.jpg"},
        {CombatEventType::SpaceNebula, 3, "CombatEventIcon_SpaceNebula.jpg"},
        {CombatEventType::SpaceTimeDisturbance, 5, "CombatEventIcon_SpaceTimeDisturbance.jpg"},
        {CombatEventType::Traitor, 2, "CombatEventIcon_ComputerVirus.jpg"},
        {CombatEventType::Traitor, 3, "CombatEventIcon_Traitor.jpg"},
    };
    for (const Case& c : cases) {
        const int32_t shipClass = FirstClassOfSize(c.playerSize);
        ASSERT_NE(shipClass, 0) << c.playerSize;
        PlayerShip[Ship::ShipClass] = shipClass;
        CombatEvent[CombatEv::InForce] = 1;
        CombatEvent[CombatEv::Type] = c.type;
        boxes.Clear();
        // The narration is drawn at random. Seeding with the same number before the intro and
        // before the direct call makes both draw the same text, so the box can be compared word
        // for word. A draw added to the intro ahead of its narration would break this.
        SeedRandom(7);
        IntroduceCombatEvent();
        SeedRandom(7);
        const std::string narration = DescribeCombatEvent(c.type, c.playerSize);

        ASSERT_EQ(boxes.Count(), 1u) << c.type;
        EXPECT_EQ(boxes[0].box, "Form38") << c.type;
        EXPECT_EQ(boxes[0].topic, "Special event!") << c.type;
        EXPECT_EQ(boxes[0].picture, c.picture) << c.type;
        EXPECT_EQ(boxes[0].text, narration) << c.type;
        EXPECT_EQ(boxes[0].options, std::vector<std::string>{"Continue"}) << c.type;
    }

    boxes.Clear();
    // The type of the last case is still set, so the InForce flag alone has to keep the intro
    // away.
    CombatEvent[CombatEv::InForce] = 0;
    IntroduceCombatEvent();
    EXPECT_EQ(boxes.Count(), 0u) << "no event, no intro";
}

TEST_F(CombatEventIntro, TheIntroIsDrawnAndSaved)
{
    PlayerShip[Ship::ShipClass] = FirstClassOfSize(3);
    CombatEvent[CombatEv::InForce] = 1;
    CombatEvent[CombatEv::Type] = CombatEventType::Ambush;
    SeedRandom(2);
    PicturePtr shot;
    // Queued before the intro starts, because the form has to be captured while it is open. If the
    // call never ran, shot would stay empty and the assertion below would fail.
    script.Call([&shot] { shot = CaptureForm(*Form38); });
    IntroduceCombatEvent();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), Form38->ClientWidth());
    SaveScreenshot(shot, "combat_EventIntro_Form38");
}

// A fight without anyone at the screen gets past the intro as past any other box.
TEST_F(CombatEventIntro, AHeadlessFightGetsPastTheIntro)
{
    bool introduced = false;
    // Not every fight has an event, so seeds are tried until one opens with the intro, which ends
    // the loop.
    for (uint64_t seed = 1; seed <= 40 && !introduced; ++seed) {
        // The fight before may have changed the player's ship, so it is made ready again for each
        // seed.
        ReadyPlayerShipForCombat(Starwolf);
        HeadlessCombatSetup setup;
        setup.seed = seed;
        setup.enemyClass = Starwolf;
        const HeadlessCombatResult result = RunHeadlessCombat(setup);
        introduced = !result.boxTopics.empty() && result.boxTopics.front() == "Special event!";
        if (introduced) {
            EXPECT_NE(result.outcome, HeadlessOutcome::Undecided) << seed;
        }
    }
    // Fails when none of the 40 seeds brought an event, so the test cannot pass without having
    // seen an intro.
    EXPECT_TRUE(introduced);
}

} // namespace
