// The player's escapes, the robbery of a trader and the skills that counter a combat's special
// event: refusals, odds, the loot, and the end of the fight without an enemy turn.
#include "combat/CombatSetup.h"
#include "combat/CombatTurnFixture.h"
#include "combat/PlayerActions.h"
#include "combat/PlayerTurn.h"
#include "state/Money.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/PlayerRecord.h"

namespace {

// Written to Ship::CargoUpgrade, this value is what lets Cloak past its refusal. Reset puts 0
// there again, so a later row does not inherit the device.
constexpr int32_t CloakingDevice = 3;

// The tests work on global combat state: the ship arrays, the hold, the log and the panel on
// Form15. A typical case clears that state, arranges its own, seeds the generator as the last step
// and then resolves a single action. After that the messages, the points and PlayerLeftCombat tell
// whether the action was refused, failed or succeeded.
class Escapes : public CombatTurnTest {
protected:
    // The base set-up runs first, so nothing it writes can replace the empty hold and the capacity
    // set here.
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        std::fill(PlayerCargo, PlayerCargo + GoodSlots, 0);
        // With a capacity of 100 the free room is simply 100 minus the units aboard. Reset does
        // not write it again, and the robbery rows count on it still being 100 after SetShips.
        PlayerShip[Ship::CargoCapacity] = 100;
    }

    // An empty log reads as "", so a row that expects no message can compare like the others, and
    // back() is not called on an empty container.
    static std::string LastLog() { return CombatLogLines().empty() ? "" : CombatLogLines().back().text; }
    // Each topic is closed with a semicolon, so the string shows the number and order of the
    // boxes, even of untitled ones. A titled box followed by one without a topic gives
    // "Robbery!;;", and no box at all gives "".
    std::string BoxTopics() const
    {
        std::string topics;
        for (const std::string& topic : boxes.Topics()) topics += topic + ";";
        return topics;
    }
    // A hidden label counts as no message whatever caption it still holds. That is why hiding the
    // panel between cases is enough and the caption need not be cleared.
    static std::string PlayerPanel()
    {
        const Label& topic = *Form15->PlayerMessage1.topic;
        return topic.Visible() ? topic.Caption() : "";
    }
    // The action's roll passes (true) or fails (false) against `chance`; the fly sound draws its
    // variant before the roll.
    static void NextRoll(bool below, int32_t chance, bool afterFlySound)
    {
        // The index of the draw that decides the action: the second one when the sound takes the
        // first, otherwise the first.
        const size_t roll = afterFlySound ? 1 : 0;
        // A draw strictly below the chance passes: with a chance of 40, a draw of 39 succeeds and
        // 40 fails. The predicate needs roll + 1 draws to look at. Call this directly before the
        // action, because a random draw in between would shift the sequence.
        SeedForDraws([=](const std::vector<int32_t>& d) { return (d[roll] < chance) == below; }, roll + 1);
    }
    // SetUp runs once per test, so tables that loop over many cases call this before each row. It
    // must come before the row's own setup, which would otherwise be overwritten by SetShips or by
    // the emptied hold.
    void Reset()
    {
        SetShips(Starwolf, Starwolf);
        ClearCombatLog();
        boxes.Clear();
        Form15->PlayerMessage1.SetVisible(false);
        std::fill(PlayerCargo, PlayerCargo + GoodSlots, 0);
        PlayerShip[Ship::CargoUpgrade] = 0;
    }
};

// The table also fixes the order of the checks. Flee with 2 points under a tractor beam reports
// the beam, so the beam is tested before the points. Hit and run with 4 points against full
// shields reports the points, so there the points are tested before the shields, and the same
// holds for a cargo drop with an empty hold.
TEST_F(Escapes, RefusedOrTried)
{
    struct Case {
        const char* name;
        int32_t skill;
        // An attempt needs 5 points. The rows with fewer are there to show which refusal wins.
        int32_t ap;
        std::function<void()> setup;
        int roll;  // 1 the escape roll succeeds, 0 it fails, -1 no roll
        // 0 after any attempt that reaches the roll, whether it succeeds or fails, and equal to ap
        // after a refusal, which costs nothing.
        int32_t apAfter;
        const char* boxes;
        // The caption of the player's message panel, which reports failed rolls and impossible
        // escapes. Successes and the remaining refusals open a box instead.
        const char* panel;
        const char* lastLog;
        bool left;
    };
    const auto none = [] {};
    // The effect goes into the enemy's list, because the enemy ship is the one using the beam. The
    // same applies to the mark below.
    const auto tractorBeam = [] { SetEffect(EnemyEffects, 1, Skill::TractorBeam, 3); };
    const auto mark = [] { SetEffect(EnemyEffects, 2, Skill::Mark, 3); };
    const auto cloakingDevice = [] { PlayerShip[Ship::CargoUpgrade] = CloakingDevice; };
    const auto cargo = [] { PlayerCargo[4] = 10; };
    // Integer division rounds down, so the shields land at half or just under it: a maximum of 101
    // would give 50. Untouched shields serve as the case above half.
    const auto halfShields = [] { EnemyShip[Ship::Shields] = GetShipClassValue(Starwolf, ShipAttr::MaxShields) / 2; };
    // Texts are compared character for character, so a change of wording or spacing in a message
    // has to be made here too.
    const Case cases[] = {
        {"flee", Skill::Flee, 5, none, 1, 0, "You escape!;", "", "Flee - You are able to escape from the battle!", true},
        {"flee fails", Skill::Flee, 5, none, 0, 0, "", "Escape failed !!", "Flee - Your attempt to escape the enemy ship failed. Try again...", false},
        {"flee under a tractor beam", Skill::Flee, 5, tractorBeam, -1, 5, "", "Escape impossible !!",
         "Flee - The enemy ship uses a tractor beam. Trying to escape is useless!", false},
        {"flee under a tractor beam short of AP", Skill::Flee, 2, tractorBeam, -1, 2, "", "Escape impossible !!",
         "Flee - The enemy ship uses a tractor beam. Trying to escape is useless!", false},
        {"flee short of AP", Skill::Flee, 4, none, -1, 4, "Not enough AP!;", "", "", false},
        {"cloak", Skill::Cloak, 5, cloakingDevice, 1, 0, "You escape!;", "", "Cloak - You are able to escape from the battle!",
         true},
        {"cloak without the device", Skill::Cloak, 5, none, -1, 5, "Problem !;", "",
         "Cloak - You do not have cloaking devices equipped. This is a cargo space upgrade.", false},
        {"cloak under a mark", Skill::Cloak, 5, mark, -1, 5, "", "Escape impossible !!",
         "Cloak - The enemy ship has put a target mark on you. You cannot cloak.", false},
        {"hit and run at half shields", Skill::HitAndRun, 5, halfShields, 1, 0, "Hit and run!;", "",
         "Hit and run - You are able to escape from the battle!", true},
        {"hit and run fails", Skill::HitAndRun, 5, halfShields, 0, 0, "", "Hit and run failed !!",
         "Hit and run - Your attempt to escape the enemy ship failed. Try again...", false},
        {"hit and run under a tractor beam", Skill::HitAndRun, 5,
         [=] {
             // Both conditions are set together to show that the beam, which stops flee, hide and
             // retreat, does not stop a hit and run.
             halfShields();
             tractorBeam();
         },
         1, 0, "Hit and run!;", "", "Hit and run - You are able to escape from the battle!", true},
        {"hit and run above half shields", Skill::HitAndRun, 5, none, -1, 5, "N/A;", "", "", false},
        {"hit and run above half shields short of AP", Skill::HitAndRun, 4, none, -1, 4, "Not enough AP!;", "", "", false},
        {"cargo drop", Skill::CargoDrop, 5, cargo, 1, 0, "Cargo drop!;", "",
         "Cargo drop - You drop some of your cargo and are able to escape from the battle!", true},
        {"cargo drop fails", Skill::CargoDrop, 5, cargo, 0, 0, "", "Cargo drop failed !!",
         "Cargo drop - Although you drop some of your cargo the enemy stays on track. Try again...", false},
        {"cargo drop under a tractor beam", Skill::CargoDrop, 5,
         [=] {
             // The hold needs something to throw out, or the row would end in the N/A refusal
             // before showing that the beam does not matter.
             cargo();
             tractorBeam();
         },
         1, 0, "Cargo drop!;", "", "Cargo drop - You drop some of your cargo and are able to escape from the battle!", true},
        {"cargo drop with an empty hold", Skill::CargoDrop, 5, none, -1, 5, "N/A;", "", "", false},
        {"cargo drop with an empty hold short of AP", Skill::CargoDrop, 3, none, -1, 3, "Not enough AP!;", "", "", false},
        {"hide in nebula", Skill::HideInNebula, 5, none, 1, 0, "You escape!;", "", "Hide -You are able to escape from the battle!",
         true},
        {"hide in nebula fails", Skill::HideInNebula, 5, none, 0, 0, "", "Escape failed !!",
         "Hide - Your attempt to escape the enemy ship failed. Try again...", false},
        {"hide under a mark", Skill::HideInNebula, 5, mark, -1, 5, "", "Escape impossible !!",
         "Hide - The enemy ship has put a target mark on you. You cannot cloak.", false},
        {"hide under a tractor beam", Skill::HideInNebula, 5, tractorBeam, -1, 5, "", "Escape impossible !!",
         "Hide - The enemy ship uses a tractor beam. Trying to escape is useless!", false},
        {"retreat", Skill::Retreat, 5, none, 1, 0, "You escape!;", "", "Retreat - You are able to escape from the battle!",
         true},
        {"retreat under a tractor beam", Skill::Retreat, 5, tractorBeam, -1, 5, "", "Escape impossible !!",
         "Retreat - The enemy ship uses a tractor beam. Trying to escape is useless!", false},
    };
    for (const Case& c : cases) {
        Reset();
        PlayerShip[Ship::ActionPoints] = c.ap;
        // The setup follows Reset, since it changes the shields, effects, cargo or upgrade that
        // Reset has just put back.
        c.setup();
        // The seed must be picked for the odds of the skill under test: 40 for flee, 60 for
        // retreat and 80 for the other four. Rows with -1 expect to be refused before a roll, so
        // their generator is left alone.
        if (c.roll >= 0) NextRoll(c.roll == 1, c.skill == Skill::Flee ? 40 : c.skill == Skill::Retreat ? 60 : 80, true);
        ResolvePlayerAction(c.skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], c.apAfter) << c.name;
        EXPECT_EQ(BoxTopics(), c.boxes) << c.name;
        EXPECT_EQ(PlayerPanel(), c.panel) << c.name;
        EXPECT_EQ(LastLog(), c.lastLog) << c.name;
        EXPECT_EQ(PlayerLeftCombat == 1, c.left) << c.name;
        // Getting away is not a victory: the enemy ship stays in play after a successful escape as
        // well as after a failed one.
        EXPECT_EQ(EnemyShip[Ship::InPlay], 1) << c.name;
        if (c.left) {
            // Only a successful escape is certain to open a box, so the picture is looked up for
            // those rows alone.
            EXPECT_EQ(boxes[0].picture, GetFactionShipPicture(Starwolf, PlayerShip[Ship::Faction]) + "_Scene.jpg") << c.name;
        }
    }
}

// The good with the lowest index that is still aboard goes first, all of its units at once. Had
// the first attempt taken good 7, the 12 units of good 3 would still be there and the first pass
// would fail.
TEST_F(Escapes, ACargoDropThrowsTheLowestGoodOverboard)
{
    PlayerCargo[3] = 12;
    PlayerCargo[7] = 5;
    for (const int32_t dropped : {3, 7}) {
        // A failed attempt uses up all the points, so without a refill the second drop would be
        // refused.
        PlayerShip[Ship::ActionPoints] = 5;
        // The roll is made to fail on purpose: the cargo is lost even so, and the fight goes on,
        // which allows a second drop.
        NextRoll(false, 80, true);
        ResolvePlayerAction(Skill::CargoDrop);
        EXPECT_EQ(PlayerCargo[dropped], 0);
    }
    EXPECT_EQ(PlayerLeftCombat, 0);
}

// Seeded one after the other, the attempts of each way out succeed about as often as its odds say.
TEST_F(Escapes, TheOddsOfEachWayOut)
{
    struct Case {
        const char* name;
        int32_t skill;
        std::function<void()> setup;
        // The expected share of successes, in percent.
        int32_t percent;
    };
    const auto none = [] {};
    // Builds a setup for one pair of ship classes. It calls SetShips again because Reset has just
    // made both ships a Starwolf, and it sets the kind and the points after that call so that they
    // hold for the new pair. The classes are captured by value, as the returned function outlives
    // this call.
    const auto trader = [](int32_t playerClass, int32_t traderClass) {
        return [=] {
            SetShips(playerClass, traderClass);
            EnemyShip[Ship::EnemyKind] = EnemyKind::Trader;
            PlayerShip[Ship::ActionPoints] = 5;
        };
    };
    const int32_t small = FirstClassOfSize(1), large = FirstClassOfSize(3);
    // The product is 0 as soon as one of the two lookups yields 0, so one check covers both.
    ASSERT_NE(small * large, 0);
    const Case cases[] = {
        {"flee", Skill::Flee, none, 40},
        {"cloak", Skill::Cloak, [] { PlayerShip[Ship::CargoUpgrade] = CloakingDevice; }, 80},
        {"hit and run", Skill::HitAndRun, [] { EnemyShip[Ship::Shields] = 1; }, 80},
        {"cargo drop", Skill::CargoDrop, [] { PlayerCargo[1] = 1; }, 80},
        {"hide in nebula", Skill::HideInNebula, none, 80},
        {"retreat", Skill::Retreat, none, 60},
        {"robbing a trader of the same size", Skill::Robbery, trader(small, small), 60},
        {"robbing a smaller trader", Skill::Robbery, trader(large, small), 90},
        {"robbing a bigger trader", Skill::Robbery, trader(small, large), 20},
    };
    // With 1000 tries at 60 percent the standard deviation is about 1.5 points, so the tolerance
    // of 4 leaves room for chance yet tells the listed odds apart. The seeds are fixed, which
    // makes the result the same on each run.
    constexpr int Tries = 1000;
    for (const Case& c : cases) {
        int successes = 0;
        for (uint64_t seed = 1; seed <= Tries; ++seed) {
            Reset();
            c.setup();
            // Seeding after the setup makes the action's own draws the first of the sequence.
            SeedRandom(seed);
            ResolvePlayerAction(c.skill);
            // Points left over would mean that the attempt was refused and no roll took place,
            // which would spoil the count, so the test stops here.
            ASSERT_EQ(PlayerShip[Ship::ActionPoints], 0) << c.name;
            // The flag is 1 after an escape and 0 otherwise, so adding it counts the successes.
            successes += PlayerLeftCombat;
        }
        EXPECT_NEAR(successes * 100.0 / Tries, c.percent, 4.0) << c.name;
    }
}

// The trader's 50 units are limited by the free room in the hold. With 70 aboard there is room for
// 30, so 30 are looted and 20 left behind; with 130 aboard the room would be negative and counts
// as none.
TEST_F(Escapes, RobbingATrader)
{
    struct Case {
        const char* name;
        int32_t kind;
        int32_t ap;
        int32_t aboard;  // units in the hold of 100
        int roll;        // 1 the trader gives in, 0 not, -1 no roll
        // The units that are paid for, not units that end up in the hold.
        int32_t looted;
        const char* boxes;
        const char* loot;  // the loot text up to the price, "" for none
        const char* lastLog;
    };
    const Case cases[] = {
        {"room for part of the cargo", EnemyKind::Trader, 5, 70, 1, 30, "Robbery!;;",
         "Congratulations! You loot 30E of cargo (20E have to be left behind due to limited cargo space). You can sell it for $",
         "Cargo drop - You convince the trader to drop his cargo and retreat."},
        {"room for all", EnemyKind::Trader, 5, 0, 1, 50, "Robbery!;;", "Congratulations! You loot 50E of cargo. You can sell it for $",
         "Cargo drop - You convince the trader to drop his cargo and retreat."},
        {"a full hold", EnemyKind::Trader, 5, 100, 1, 0, "Robbery!;;",
         "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy ship.",
         "Cargo drop - You convince the trader to drop his cargo and retreat."},
        // A hold loaded beyond its space takes nothing and pays nothing.
        {"an overloaded hold", EnemyKind::Trader, 5, 130, 1, 0, "Robbery!;;",
         "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy ship.",
         "Cargo drop - You convince the trader to drop his cargo and retreat."},
        {"the trader refuses", EnemyKind::Trader, 5, 0, 0, 0, "Communicating;", "",
         "Robbery -  Your attempt to convince the trader to surrender has failed."},
        {"no trader", EnemyKind::Military, 5, 0, -1, 0, "No trader;", "", ""},
        {"no trader, short of AP", EnemyKind::Military, 4, 0, -1, 0, "Not enough AP!;", "", ""},
    };
    for (const Case& c : cases) {
        Reset();
        EnemyShip[Ship::EnemyKind] = c.kind;
        // The trader's capacity is the amount on offer, which is where the 50E, and the 30E plus
        // 20E, in the loot texts come from.
        EnemyShip[Ship::CargoCapacity] = 50;
        PlayerCargo[2] = c.aboard;
        PlayerShip[Ship::ActionPoints] = c.ap;
        Player[PlayerF::Credits] = 1000;
        // Robbery draws no fly sound first, so its roll is the very first draw. The chance is 60
        // because both ships are of the same class and therefore the same size.
        if (c.roll >= 0) NextRoll(c.roll == 1, 60, false);
        ResolvePlayerAction(Skill::Robbery);

        EXPECT_EQ(BoxTopics(), c.boxes) << c.name;
        EXPECT_EQ(LastLog(), c.lastLog) << c.name;
        EXPECT_EQ(PlayerLeftCombat == 1, c.roll == 1) << c.name;
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], c.roll >= 0 ? 0 : c.ap) << c.name;
        EXPECT_EQ(PlayerCargo[2], c.aboard) << c.name << ": the loot is sold, not stowed";
        const int32_t paid = Player[PlayerF::Credits] - 1000;
        // The price per unit is random, so only its range is checked: 30 units must bring at least
        // 2100 and less than 6300.
        EXPECT_GE(paid, 70 * c.looted) << c.name;
        EXPECT_LT(paid, 210 * std::max(c.looted, 1)) << c.name;
        // The sum must divide evenly by the units, which shows a whole price per unit. The
        // std::max keeps the modulus from dividing by zero when nothing was looted.
        EXPECT_EQ(paid % std::max(c.looted, 1), 0) << c.name;
        if (c.roll == 1) {
            // The amount named in the text must be the one credited, so it is built from the
            // change in credits. The texts for a full hold name no price.
            const std::string price = c.looted > 0 ? FormatMoney(paid) + "." : "";
            EXPECT_EQ(boxes[1].text, c.loot + price) << c.name;
            EXPECT_EQ(boxes[1].picture, "treasurer.jpg") << c.name;
        } else if (c.roll == 0) {
            EXPECT_EQ(boxes[0].picture, "Trader.jpg") << c.name;
            // The refusal is spoken by the trader. Only its opening quotation mark is checked, so
            // the wording may vary.
            EXPECT_EQ(boxes[0].text.front(), '"') << c.name;
        }
    }
}

// Each counter costs a single point, whether or not it works. A good roll is not enough early in
// the fight: closing the distance passes the same roll in turn 3 and fails in turn 2.
TEST_F(Escapes, CountersOfTheCombatEvents)
{
    const int32_t large = FirstClassOfSize(3);
    ASSERT_NE(large, 0);
    struct Case {
        const char* name;
        int32_t event;
        int32_t skill;
        // Decides between the two wordings of the Traitor event: aboard a Starwolf the culprit is
        // a computer virus, aboard the large ship a man.
        int32_t playerClass;
        int32_t turn;
        int roll;  // 1 below 60, 0 not, -1 no roll needed
        // False for arithmetics although it succeeds: it leaves the event in force and gives the
        // player an effect instead.
        bool eventEnds;
        const char* boxes;
        const char* panel;
        const char* lastLog;
    };
    const Case cases[] = {
        {"close distance", CombatEventType::LongRange, Skill::CloseDistance, Starwolf, 3, 1, true, "Closing in!;", "",
         "Close distance - You were able to close the distance and end the long-range engagement."},
        {"close distance with a bad roll", CombatEventType::LongRange, Skill::CloseDistance, Starwolf, 3, 0, false, "",
         "Closing in failed !!", "Close distance - Your attempt to close the distance has failed. Try again..."},
        {"close distance early in the fight", CombatEventType::LongRange, Skill::CloseDistance, Starwolf, 2, 1, false, "",
         "Closing in failed !!", "Close distance - Your attempt to close the distance has failed. Try again..."},
        {"break out", CombatEventType::CloseQuarters, Skill::BreakOut, Starwolf, 5, 1, true, "Breaking out!;", "",
         "Break out - You were able to break out and get some distance between you and the other ship."},
        {"break out in the first turn", CombatEventType::CloseQuarters, Skill::BreakOut, Starwolf, 0, 1, false, "",
         "Breaking out!", "Break out - Your attempt to break out and gain some distance has failed. Try again..."},
        {"security against a virus", CombatEventType::Traitor, Skill::Security, Starwolf, 3, 1, true, "Security!;", "",
         "Security - You have found the computer virus and were able to isolate and delete it. The danger is stopped."},
        {"security against a traitor", CombatEventType::Traitor, Skill::Security, large, 3, 1, true, "Security!;", "",
         "Security - Your men have found the traitor as he was just planting another explosive. In the shooting that "
         "followed he was killed."},
        {"security misses the virus", CombatEventType::Traitor, Skill::Security, Starwolf, 3, 0, false, "", "Security!",
         "Security - Your attempt to find the computer virus has failed. Try again."},
        {"security misses the traitor", CombatEventType::Traitor, Skill::Security, large, 1, 1, false, "", "Security!",
         "Security - Your attempt to find the traitor has failed. Try again."},
        {"arithmetics", CombatEventType::SunEruptions, Skill::Arithmetics, Starwolf, 0, -1, false, "Arithmetics!;", "",
         "Arithmetics - You calculate the next sun erruption and it\u00b4s direction in order to avoid it."},
    };
    for (const Case& c : cases) {
        // The clearing is done here and not through Reset, since the player's class differs from
        // row to row.
        SetShips(c.playerClass, Starwolf);
        ClearCombatLog();
        boxes.Clear();
        Form15->PlayerMessage1.SetVisible(false);
        CombatEvent[CombatEv::InForce] = 1;
        CombatEvent[CombatEv::Type] = c.event;
        // The event's skill sits in the same slot of both bars, as it would while the event is in
        // force.
        SkillBar[BarSlot::EventSkill] = c.skill;
        EnemySkillBar[BarSlot::EventSkill] = c.skill;
        CombatTurn = c.turn;
        PlayerShip[Ship::ActionPoints] = 3;
        // Security rolls with its first draw, while the other two rolled counters draw a fly sound
        // before it.
        if (c.roll >= 0) NextRoll(c.roll == 1, 60, c.skill != Skill::Security);
        ResolvePlayerAction(c.skill);

        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 2) << c.name;
        EXPECT_EQ(CombatEvent[CombatEv::InForce], c.eventEnds ? 0 : 1) << c.name;
        // When the event ends, its skill leaves the bar as well; after a failure it stays and can
        // be tried again.
        EXPECT_EQ(SkillBar[BarSlot::EventSkill], c.eventEnds ? 0 : c.skill) << c.name;
        EXPECT_EQ(BoxTopics(), c.boxes) << c.name;
        EXPECT_EQ(PlayerPanel(), c.panel) << c.name;
        EXPECT_EQ(LastLog(), c.lastLog) << c.name;
        EXPECT_EQ(FindPlayerEffect(Skill::Arithmetics) > 0, c.skill == Skill::Arithmetics) << c.name;
        EXPECT_EQ(PlayerLeftCombat, 0) << c.name;
    }
    // Relies on arithmetics being the last row of the table, so that its effect is still in place
    // after the loop.
    const int32_t slot = FindPlayerEffect(Skill::Arithmetics);
    EXPECT_EQ(PlayerEffects[slot][Effect::TurnsLeft], 2);

    // The points are checked before any roll, so no seed is needed here.
    PlayerShip[Ship::ActionPoints] = 0;
    boxes.Clear();
    ResolvePlayerAction(Skill::CloseDistance);
    EXPECT_EQ(BoxTopics(), "Not enough AP!;");
}

// An escape that spends the last action points ends the fight: the turn does not end by itself
// and the enemy does not act.
TEST_F(Escapes, AnEscapeEndsTheFightWithoutAnEnemyTurn)
{
    // With this setting on, running out of points would normally end the turn, which is the
    // situation the escape has to override.
    AutoEndTurn = 1;
    // A known value that an enemy turn would be expected to disturb; finding it unchanged shows
    // that the enemy did not act.
    const int32_t enemyPoints = EnemyShip[Ship::ActionPoints] = 4;
    NextRoll(true, 40, true);
    ResolvePlayerAction(Skill::Flee);
    EXPECT_EQ(PlayerLeftCombat, 1);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 0);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], enemyPoints);
    EXPECT_EQ(CombatLogLines().back().text, "Flee - You are able to escape from the battle!");
}

// Through the combat screen: the escape closes it, and both ships are still in play afterwards.
TEST_F(Escapes, AHeadlessFightEndsByFleeing)
{
    ReadyPlayerShipForCombat(Starwolf);
    // The skill is granted explicitly, because this fight runs through the regular combat setup.
    PlayerCombatSkills[Skill::Flee] = 1;
    HeadlessCombatSetup setup;
    setup.seed = 5;
    setup.enemyClass = Starwolf;
    int32_t tries = 0;
    // The callback plays the player's part and counts each time it is asked, including turns with
    // too few points to flee.
    const HeadlessCombatResult result = RunHeadlessCombat(setup, [&tries] {
        ++tries;
        if (PlayerShip[Ship::ActionPoints] >= 5) ResolvePlayerAction(Skill::Flee);
    });
    EXPECT_EQ(result.outcome, HeadlessOutcome::PlayerLeft);
    EXPECT_EQ(PlayerShip[Ship::InPlay], 1);
    EXPECT_EQ(EnemyShip[Ship::InPlay], 1);
    // The turn in which the escape succeeds is not counted as completed: getting away on the third
    // call gives 2 turns and 3 tries.
    EXPECT_EQ(result.turns + 1, tries);
    EXPECT_FALSE(Form15->Visible());
    const std::string& last = CombatLogLines().back().text;
    EXPECT_EQ(last, "Flee - You are able to escape from the battle!");
}

} // namespace
