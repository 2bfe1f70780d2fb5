// The effects of story answers on the game: one row per effect kind, each a slot of the first
// answer applied at the captain's place, with what it changes and the boxes it shows; then the
// rules that choose among the slots, and the kinds that belong to one interpreter only.
#include "story/StoryFixture.h"

#include "state/GameData_Character.h"
#include "state/GameData_Skills.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/LocationStoryRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryEffects.h"

#include <functional>

namespace {

using Topics = std::vector<std::string>;

// Place() passes this pair to the effects, so a sale is checked in the market of this location.
// The governor's popularity is kept at location 2 of the same system, which is why those rows look
// there.
constexpr int32_t Home = 1;      // the captain's system and location in the test galaxy
constexpr int32_t HomePlace = 1;
constexpr int32_t Supplies = 1;  // good 1
constexpr int32_t Medicals = 2;

// What scale means depends on the kind: a good for cargo, sales and perks, a crew kind for kind 9,
// a flag number for kind 30, and a share for cash and experience. The default of three zeros is an
// empty slot.
struct Effect {
    int32_t kind;
    int32_t amount;
    int32_t scale;
};

// A step whose first answer carries effects A and B and whose second answer carries C and D.
TDataRow StepWith(Effect a, Effect b = {}, Effect c = {}, Effect d = {})
{
    TDataRow step{};
    // The kind fields in the order A, B, C, D, which must match the order of the effects array
    // below. Amount and good lie at fixed distances from the kind, so one field number is enough
    // to fill a slot. The system field stays 0, which means system 1.
    const int fields[] = {StoryStep::Option1Effect1Kind, StoryStep::Option1Effect2Kind, StoryStep::Option2Effect1Kind,
                          StoryStep::Option2Effect2Kind};
    const Effect effects[] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        step[fields[i]] = effects[i].kind;
        step[fields[i] + StoryStep::EffectAmountOffset] = effects[i].amount;
        step[fields[i] + StoryStep::EffectGoodOffset] = effects[i].scale;
    }
    return step;
}

// The title and picture given here turn up again in the expected boxes: "The Step" heads the box
// for losing all cargo, and story.jpg is the picture of the cargo message.
StoryEffectPlace Place(StorySource source = StorySource::BackgroundStory)
{
    return {source, Home, HomePlace, "The Step", "story.jpg"};
}

// Adds to the story fixture a captain with round sums and a home market with known prices, so that
// the expected credits can be worked out by hand. Two of the tests call SetUp and TearDown
// themselves for each row, so both must bear being run again within one test.
class StoryEffects : public StoryTest {
protected:
    void SetUp() override
    {
        // The base sets up the game first; the lines below then change single values of it.
        StoryTest::SetUp();
        Player[PlayerF::Level] = 20;  // no promotion between the experience and the test's look at it
        Player[PlayerF::Credits] = 1'000;
        Locations[Home][HomePlace][Loc::Exists] = 1;
        // With prices of 20 and 50, four Medicals bring 200, and so do five Supplies together with
        // two Medicals.
        LocationPrices[Home][HomePlace][Supplies] = 20;
        LocationPrices[Home][HomePlace][Medicals] = 50;
    }
    void TearDown() override
    {
        // Effects set these globals, kind 28 the first and the loss of the last ship the second.
        // They are cleared so that an ended game does not carry over into the next row or test.
        StoryEndedVisit = 0;
        GameEnded = 0;
        StoryTest::TearDown();
    }
};

TEST_F(StoryEffects, EachKindChangesTheGameAndTellsOfIt)
{
    // A row is played in the order before, effect, check, and the boxes are compared last. An
    // empty shown list demands that the effect stays silent.
    struct Case {
        const char* what;
        Effect effect;
        std::function<void()> before;
        std::function<void()> check;
        Topics shown;  // as StoryTest::Shown() writes them
    };
    // The functions that use it capture it by reference. It is filled in a row's before function,
    // once SetUp has run, because the fortune and the experience are known only then.
    int32_t expected = 0;  // worked out before the effect, where it depends on the game
    // The limits are worth knowing before changing an effect. A loss of 300 takes all of 120
    // credits, but from 0 it still takes 1 and leaves -1. A governor at 10 is lifted to 70, one at
    // 80 gets 5 more and stands at 85. Flag 10 is the timed one and notes the day, while flag 11
    // must leave that day at 0. The experience row asks for at least 40 points more, not exactly
    // 40.
    const Case cases[] = {
        {"cash: the amount", {1, 500, 0}, [] {}, [] { EXPECT_EQ(Player[PlayerF::Credits], 1'500); }, {"box: "}},
        {"cash: 1 % of the fortune, rounded up",
         {1, 0, 4},
         [&] { expected = 1'000 + RoundUpToNiceAmount(Percent(GetPlayerFortune(), 1)); },
         [&] { EXPECT_EQ(Player[PlayerF::Credits], expected); },
         {"box: "}},
        {"experience: the amount",
         {2, 40, 0},
         [&] { expected = Player[PlayerF::ExperiencePoints] + 40; },
         [&] { EXPECT_GE(Player[PlayerF::ExperiencePoints], expected); },
         {"box: "}},
        {"cargo gained", {3, 5, Supplies}, [] {}, [] { EXPECT_EQ(PlayerCargo[Supplies], 5); }, {"box: Supplies"}},
        {"cargo gained into a full hold: none, and it says so",
         {3, 5, Supplies},
         [] { PlayerCargo[Medicals] = PlayerShip[Ship::CargoCapacity]; },
         [] { EXPECT_EQ(PlayerCargo[Supplies], 0); },
         {"box: Supplies"}},
        {"cargo lost: no more than aboard",
         {4, 10, Medicals},
         [] { PlayerCargo[Medicals] = 3; },
         [] { EXPECT_EQ(PlayerCargo[Medicals], 0); },
         {"box: Medicals"}},
        {"cargo lost that is not aboard: nothing", {4, 10, Medicals}, [] {}, [] { EXPECT_EQ(PlayerCargo[Medicals], 0); }, {}},
        {"all cargo lost",
         {5, 0, 0},
         [] { PlayerCargo[Supplies] = 2, PlayerCargo[Medicals] = 3; },
         [] { EXPECT_EQ(PlayerCargo[Supplies] + PlayerCargo[Medicals], 0); },
         {"box: The Step"}},
        {"goods sold at the place's price, into its market",
         {6, 4, Medicals},
         [] { PlayerCargo[Medicals] = 6, LocationStock[Home][HomePlace][Medicals] = 10; },
         [] {
             // Four of the six units go: 2 stay aboard, the stock grows from 10 to 14, and 4 times
             // 50 adds 200 to the 1,000 credits. CargoTraded counts units, not money.
             EXPECT_EQ(PlayerCargo[Medicals], 2);
             EXPECT_EQ(LocationStock[Home][HomePlace][Medicals], 14);
             EXPECT_EQ(Player[PlayerF::Credits], 1'200);
             EXPECT_EQ(Player[PlayerF::CargoTraded], 4);
         },
         {"box: "}},
        {"goods are not sold where there is no place",
         {6, 4, Medicals},
         [] { PlayerCargo[Medicals] = 6, Locations[Home][HomePlace][Loc::Exists] = 0; },
         [] { EXPECT_EQ(PlayerCargo[Medicals], 6); },
         {}},
        {"all goods sold",
         {7, 0, 0},
         [] { PlayerCargo[Supplies] = 5, PlayerCargo[Medicals] = 2; },
         [] {
             // Each good is paid at its own price: 5 times 20 plus 2 times 50 is 200. The units of
             // both goods are added up as traded, 5 plus 2.
             EXPECT_EQ(PlayerCargo[Supplies] + PlayerCargo[Medicals], 0);
             EXPECT_EQ(Player[PlayerF::Credits], 1'200);
             EXPECT_EQ(Player[PlayerF::CargoTraded], 7);
         },
         {"box: "}},
        {"crew lost: no more than aboard",
         {9, 5, 2},
         [] { PlayerShip[Ship::Officers] = 3; },
         [] { EXPECT_EQ(PlayerShip[Ship::Officers], 0); },
         {"box: Crew decimated"}},
        {"crew lost from any kind",
         {9, 4, 6},
         [] { PlayerShip[Ship::Crewmen] = 2, PlayerShip[Ship::Marines] = 2; },
         [] { EXPECT_EQ(PlayerShip[Ship::Crewmen] + PlayerShip[Ship::Marines], 0); },
         {"box: Crew decimated"}},
        {"crew lost from an empty crew: nobody, silently", {9, 4, 6}, [] {}, [] {}, {}},
        {"crew lost of a kind that does not exist: nobody", {9, 4, 7}, [] { PlayerShip[Ship::Crewmen] = 2; },
         [] { EXPECT_EQ(PlayerShip[Ship::Crewmen], 2); }, {}},
        {"a perk is stored in the system of the slot",
         {12, 0, Medicals},
         [] {},
         [] {
             const TDataRow& row = StarSystems[Home];  // system field 0: system 1
             // The first perk field is free, so the slot's kind goes there and its good to the
             // matching offset. The perk is merely stored at this point, and no box is shown.
             EXPECT_EQ(row[Sys::Perk1Kind], 12);
             EXPECT_EQ(row[Sys::Perk1Kind + Sys::PerkGoodOffset], Medicals);
         },
         {}},
        {"a fifth perk is dropped",
         {12, 0, Medicals},
         [] {
             // Fills all four perk fields with another kind. The fourth must still be 17
             // afterwards, which shows that the newcomer does not push out the last one.
             for (int field : {Sys::Perk1Kind, Sys::Perk2Kind, Sys::Perk3Kind, Sys::Perk4Kind})
                 StarSystems[Home][field] = 17;
         },
         [] { EXPECT_EQ(StarSystems[Home][Sys::Perk4Kind], 17); },
         {}},
        {"hidden pirate hideouts of the system are revealed",
         {22, 0, 0},
         [] { Locations[Home][9][Loc::Kind] = Loc::KindPirateHideout, Locations[Home][9][Loc::Exists] = 0; },
         [] {
             // Two fields change: Exists puts the hideout on the map, and HideoutRevealed keeps
             // the fact that it was found.
             EXPECT_EQ(Locations[Home][9][Loc::Exists], 1);
             EXPECT_EQ(Locations[Home][9][Loc::HideoutRevealed], 1);
         },
         {"box: Pirate hideout"}},
        {"a hideout revealed once and gone again comes back",
         {22, 0, 0},
         [] {
             // Here HideoutRevealed is already 1 while the hideout is gone, so the effect must go
             // by Exists and not skip places that were revealed before.
             TDataRow& hideout = Locations[Home][9];
             hideout[Loc::Kind] = Loc::KindPirateHideout, hideout[Loc::Exists] = 0, hideout[Loc::HideoutRevealed] = 1;
         },
         [] { EXPECT_EQ(Locations[Home][9][Loc::Exists], 1); },
         {"box: Pirate hideout"}},
        {"a combat skill", {24, 10, 0}, [] { PlayerCombatSkills[10] = 0; },
         [] { EXPECT_EQ(PlayerCombatSkills[10], 1); }, {GetCombatSkillName(10)}},
        {"a combat skill already learned: nothing", {24, 10, 0}, [] { PlayerCombatSkills[10] = 1; }, [] {}, {}},
        {"an ability", {25, 7, 0}, [] { PlayerAbilities[7] = 0; }, [] { EXPECT_EQ(PlayerAbilities[7], 1); },
         {GetAbilityName(7)}},
        {"money lost", {26, 300, 0}, [] {}, [] { EXPECT_EQ(Player[PlayerF::Credits], 700); }, {"box: "}},
        {"money lost: never more than the captain has",
         {26, 300, 0},
         [] { Player[PlayerF::Credits] = 120; },
         [] { EXPECT_EQ(Player[PlayerF::Credits], 0); },
         {"box: "}},
        {"money lost without money: a dollar all the same", {26, 300, 0}, [] { Player[PlayerF::Credits] = 0; },
         [] { EXPECT_EQ(Player[PlayerF::Credits], -1); }, {"box: "}},
        {"the governor's favour: at least 70",
         {27, 0, 0},
         [] { Locations[Home][2][Loc::GovernorPopularity] = 10; },
         [] { EXPECT_EQ(Locations[Home][2][Loc::GovernorPopularity], 70); },
         {"box: Governor"}},
        {"the governor's favour: 5 more",
         {27, 0, 0},
         [] { Locations[Home][2][Loc::GovernorPopularity] = 80; },
         [] { EXPECT_EQ(Locations[Home][2][Loc::GovernorPopularity], 85); },
         {"box: Governor"}},
        {"the visit ends", {28, 0, 0}, [] {}, [] { EXPECT_EQ(StoryEndedVisit, 1); }, {}},
        {"battle droids", {29, 4, 0}, [] {}, [] { EXPECT_EQ(PlayerShip[Ship::BattleDroids], 4); },
         {"box: Battle droids"}},
        {"a story flag", {30, 0, 3}, [] {}, [] { EXPECT_EQ(Player[PlayerF::StoryFlagBase + 3], 1); }, {}},
        {"the timed story flag keeps its day",
         {30, 0, 10},
         [] {},
         [] {
             // Flag 10 is written to the timed flag, together with the current date, from which a
             // condition can later count the days.
             EXPECT_EQ(Player[PlayerF::StoryTimedFlag], 1);
             EXPECT_EQ(Player[PlayerF::StoryTimedFlagDay], GameDate);
         },
         {}},
        {"a flag beyond the ten flags touches nothing", {30, 0, 11}, [] {},
         [] { EXPECT_EQ(Player[PlayerF::StoryTimedFlagDay], 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each row, and before the row's own changes: SetUp puts the credits back
        // to 1,000 and would undo the 120 or 0 that some rows need.
        SetUp();
        c.before();
        // The single effect sits in slot A, so the first answer is the one applied.
        ApplyStoryEffects(StepWith(c.effect), true, false, Place());
        c.check();
        // The whole list is compared, so a box too many fails just as a missing one does.
        EXPECT_EQ(TakeShown(), c.shown);
        TearDown();
    }
}

TEST_F(StoryEffects, TheMessagesTellWhatWasGiven)
{
    // Three kinds spread over both answers, both applied: cash and experience come from the first,
    // the cargo from the second. Being of different kinds, none displaces another, and the boxes
    // appear in the order cash, experience, cargo.
    ApplyStoryEffects(StepWith({1, 500, 0}, {2, 0, 1}, {3, 4, Supplies}), true, true, Place());
    ASSERT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(boxes[0].text, "You receive a cash reward of $500");
    // A share of the level's experience: the message names the points granted.
    const std::string points = std::to_string(GetExperienceForLevel(20));
    // SetUp made the captain level 20, and scale 1 with amount 0 grants the full experience of
    // that level, so the number is computed rather than written out.
    EXPECT_EQ(boxes[1].text,
              "You receive " + points + " experience points. The more you have, the more likely you will be promoted.");
    EXPECT_EQ(boxes[2].text, "You receive 4 units of Supplies.");
    EXPECT_EQ(boxes[2].picture, "story.jpg");

    // The crew lost names its kind in the story's own words.
    boxes.Clear();
    // Five are aboard so that the loss of 2 is not cut short; crew losses stop at what the ship
    // has.
    PlayerShip[Ship::BattleDroids] = 5;
    ApplyStoryEffects(StepWith({9, 2, 5}), true, true, Place());
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "You lose 2 druids.");
}

TEST_F(StoryEffects, SlotsCountByTheirAnswerAndValues)
{
    struct Case {
        const char* what;
        TDataRow step;
        bool first, second;
        int32_t credits;
    };
    // Slots of one kind do not add up. With both answers the 40 of the last slot is paid, giving
    // 1,040 and not 1,100; with the first answer alone it is the 20 of slot B. An empty slot B
    // does not displace slot A, so 10 is paid and the credits are 1,010.
    const Case cases[] = {
        {"the later slot of a kind wins: second answer B over A over first B over A",
         StepWith({1, 10, 0}, {1, 20, 0}, {1, 30, 0}, {1, 40, 0}), true, true, 1'040},
        {"the first answer's later slot wins when the second does not apply",
         StepWith({1, 10, 0}, {1, 20, 0}, {1, 30, 0}, {1, 40, 0}), true, false, 1'020},
        {"a slot whose amount and scale are 0 does not count", StepWith({1, 10, 0}, {1, 0, 0}), true, false, 1'010},
        {"no answer applies", StepWith({1, 10, 0}), false, false, 1'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting the credits is enough between these rows, since cash is the one effect they
        // use and the one value they check.
        Player[PlayerF::Credits] = 1'000;
        ApplyStoryEffects(c.step, c.first, c.second, Place());
        EXPECT_EQ(Player[PlayerF::Credits], c.credits);
    }
    // Perks and flags act slot by slot.
    ApplyStoryEffects(StepWith({30, 0, 1}, {30, 0, 2}, {11, 5, Medicals}, {12, 5, Supplies}), true, true, Place());
    // Both flags are set although the two slots have the same kind; with cash, the later slot
    // would have replaced the earlier one.
    EXPECT_EQ(Player[PlayerF::StoryFlagBase + 1], 1);
    EXPECT_EQ(Player[PlayerF::StoryFlagBase + 2], 1);
    // The second answer's perks take the first two free fields in slot order, kind 11 before kind
    // 12.
    EXPECT_EQ(StarSystems[Home][Sys::Perk1Kind], 11);
    EXPECT_EQ(StarSystems[Home][Sys::Perk2Kind], 12);
}

TEST_F(StoryEffects, PerksFlagsAndTheirClearingBelongToBackgroundStories)
{
    TDataRow step = StepWith({11, 5, Medicals}, {30, 0, 1});
    // The same step that would store a perk and set a flag in a background story must leave both
    // at 0 when it comes from a planet's tier.
    ApplyStoryEffects(step, true, false, Place(StorySource::PlanetTier));
    EXPECT_EQ(StarSystems[Home][Sys::Perk1Kind], 0);
    EXPECT_EQ(Player[PlayerF::StoryFlagBase + 1], 0);

    // A new ability takes back the perks of the system its field names, as storing names it.
    const int32_t system = 5;
    // Perks 1 and 3 are filled with a gap between them, so a clearing that stopped at the first
    // empty field would leave the third behind.
    StarSystems[system][Sys::Perk1Kind] = 11;
    StarSystems[system][Sys::Perk3Kind] = 14;
    TDataRow ability = StepWith({25, 7, 0});
    // The field holds the system minus 1: 4 stands for system 5. Left at 0 it would name system 1,
    // and the perks checked below would stay.
    ability[StoryStep::Option1Effect1System] = system - 1;
    ApplyStoryEffects(ability, true, false, Place());
    EXPECT_EQ(StarSystems[system][Sys::Perk1Kind], 0);
    EXPECT_EQ(StarSystems[system][Sys::Perk3Kind], 0);
}

TEST_F(StoryEffects, ALostShipCostsALifeOrTheGame)
{
    // The source decides what a lost ship means for the tier, and the lives decide whether the
    // game goes on. nextStep starts at 4 in each row, so 1 shows a restart and 4 that the tier was
    // left alone.
    struct Case {
        const char* what;
        int32_t lives;
        StorySource source;
        bool gameEnded;
        int32_t nextStep;  // of the place's tier afterwards
    };
    const Case cases[] = {
        {"a life left: the ship is back, the background story goes on", 3, StorySource::BackgroundStory, false, 4},
        {"a life left: the planet's tier starts over", 3, StorySource::PlanetTier, false, 1},
        {"no life left: the game is over", 1, StorySource::BackgroundStory, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lives, the ship and the ended game of the row before must be gone, and the credits
        // must be back at 1,000 for the sum checked at the end.
        SetUp();
        Player[PlayerF::Lives] = c.lives;
        // A reference into the global table, so the checks after the effects read the changed
        // state and not a copy.
        TDataRow& state = LocationStoryState[Home][HomePlace];
        // A tier in progress: step 4 is next and the first answer has been chosen. Starting from
        // step 1 would hide whether the loss resets it.
        state[LocStory::NextStep] = 4;
        state[LocStory::ChosenOption] = 1;
        // The cash after the loss is not paid on a tier: its answer is gone.
        ApplyStoryEffects(StepWith({21, 0, 0}, {26, 100, 0}), true, false, Place(c.source));
        EXPECT_EQ(GameEnded != 0, c.gameEnded);
        // With a life left the ship is lost and given back within the same call, so it is in play
        // again by the time it is checked.
        EXPECT_EQ(PlayerShip[Ship::InPlay], c.gameEnded ? 0 : 1);
        EXPECT_EQ(state[LocStory::NextStep], c.nextStep);
        // The second slot, a loss of 100, takes effect only if the story still goes on after the
        // ship is lost. That holds for the background story with a life left, where 1,000 becomes
        // 900; in the other two rows the credits stay as they were.
        const bool moneyTaken = !c.gameEnded && c.source == StorySource::BackgroundStory;
        EXPECT_EQ(Player[PlayerF::Credits], moneyTaken ? 900 : 1'000);
        TearDown();
    }
}

} // namespace
