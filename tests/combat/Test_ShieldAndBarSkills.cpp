/*
 * Runs the player's skills that recharge shields or points, remove enemy effects, or move skills
 * on a bar, by passing them to ResolvePlayerAction. Most tests walk a table: SetShips gives fresh
 * ships, the case arranges points, effects or bar slots, the skill is resolved, and then the
 * points, the changed table, the boxes and the last log line are compared. The costs are not
 * written down separately but follow from the points before and after. Refusals matter as much as
 * successes, because a refused skill normally has to leave points and shields as they were.
 */
#include "combat/CombatRulesFixture.h"
#include "combat/CombatScreenService.h"
#include "combat/PlayerActions.h"
#include "state/GameData_Equipment.h"

namespace {


// A Starwolf against a Starwolf, both with 100 shields at most.
class ShieldAndBarSkills : public CombatTurnRulesTest {
protected:
    // The expected shield values in this group assume a maximum of 100. Checking it here stops the
    // tests at the cause if the ship's data ever change, instead of failing many cases.
    void SetUp() override
    {
        CombatTurnRulesTest::SetUp();
        ASSERT_EQ(GetMaxShields(PlayerShip[Ship::ShipClass], PlayerShip[Ship::EngineType], PlayerShip[Ship::CargoUpgrade]),
                  100);
    }
    std::string LastLog() const { return CombatLogLines().empty() ? "" : CombatLogLines().back().text; }
    // Joins the topics into one string, each followed by a semicolon, so that a single comparison
    // covers their number, order and wording. One refusal gives "N/A;", and no box gives "".
    std::string BoxTopics() const
    {
        std::string topics;
        for (const std::string& topic : boxes.Topics()) topics += topic + ";";
        return topics;
    }
};

TEST_F(ShieldAndBarSkills, ShieldsAndActionPoints)
{
    struct Case {
        const char* name;
        int32_t skill;
        int32_t ap;
        int32_t shields;
        std::function<void()> setup;
        int32_t apAfter;
        int32_t shieldsAfter;
        const char* boxes;    // the topics of the boxes shown
        const char* lastLog;  // the last log line, "" for none
    };
    const auto none = [] {};
    // Raises the amount Recharge fills up to from 5 to 7.
    const auto doubleSpeed = [] { SetEffect(PlayerEffects, 1, Skill::DoubleSpeed, 2); };
    // Recharge sets the points instead of adding to them, so 3 becomes 5, but it needs at least
    // some points to start with. Shield boost costs 3 and gives 25: 10 becomes 35, and 90 + 25 is
    // cut to 100. Channeling takes 5 points and needs an active shield effect. Shield reconfigure
    // costs 1 and gives 6, its second form 12. The Audacity skills cost nothing and add 1 or 3
    // points, up to 8, so 6 becomes 8.
    const Case cases[] = {
        {"recharge", Skill::Recharge, 3, 50, none, 5, 50, "", "Recharge - Your action points are fully recharged."},
        {"recharge at double speed", Skill::Recharge, 3, 50, doubleSpeed, 7, 50, "", "Recharge - Your action points are fully recharged."},
        {"recharge twice", Skill::Recharge, 3, 50, [] { PlayerShip[Ship::RechargeUsed] = 1; }, 3, 50, "N/A;",
         "Recharge - You can only recharge your action points once in every combat."},
        {"recharge at 0 AP", Skill::Recharge, 0, 50, none, 0, 50, "Not enough AP!;", ""},
        {"shield boost", Skill::ShieldBoost, 5, 10, none, 2, 35, "", "Shield boost - Your shields are recharged by 25%."},
        {"shield boost capped", Skill::ShieldBoost, 5, 90, none, 2, 100, "", "Shield boost - Your shields are recharged by 25%."},
        {"shield boost twice", Skill::ShieldBoost, 5, 10, [] { PlayerShip[Ship::ShieldBoostUsed] = 1; }, 5, 10, "N/A;",
         "Shield boost - You can only recalibrate your shield once in every combat."},
        {"shield boost short of AP", Skill::ShieldBoost, 2, 10, none, 2, 10, "Not enough AP!;", ""},
        {"channeling", Skill::Channeling, 5, 10, [] { SetEffect(PlayerEffects, 3, Skill::ReflectionShield2, 2); }, 0,
         100, "", "Channeling - Your shields are recharged completely."},
        {"channeling without a shield effect", Skill::Channeling, 5, 10, none, 5, 10, "N/A;",
         "Channeling - You either need the skills \"Focused shield\" or \"Reflective shield\" activated."},
        {"channeling twice", Skill::Channeling, 5, 10,
         [] {
             // A shield effect is active here, so the refusal can come from the used mark alone.
             SetEffect(PlayerEffects, 1, Skill::FocusedShield, 2);
             PlayerShip[Ship::ChannelingUsed] = 1;
         },
         5, 10, "N/A;", "Channeling - You can only use energy channeling once in every combat."},
        {"shield reconfigure", Skill::ShieldReconfigure, 5, 50, none, 4, 56, "",
         "Shield reconfigure - Your shields are recharged by 4% of 100, which is 6 points."},
        {"shield reconfigure reaching the most", Skill::ShieldReconfigure, 5, 94, none, 4, 100, "",
         "Attention: Shield recharge is limited by max. shields!"},
        {"shield reconfigure II", Skill::ShieldReconfigure2, 5, 95, none, 4, 100, "",
         "Shield reconfigure II - Your shields are recharged by 12,5% of 100, which is 12 points."},
        {"audacity", Skill::Audacity, 5, 50, none, 6, 50, "", "Audacity - You get one additional action point (AP)."},
        {"audacity at 8", Skill::Audacity, 8, 50, none, 8, 50, "Max. AP!;", ""},
        {"audacity II", Skill::Audacity2, 4, 50, none, 7, 50, "", "Audacity II - You get three additional action point (AP)."},
        {"audacity II up to 8", Skill::Audacity2, 6, 50, none, 8, 50, "",
         "Audacity II - You get three additional action point (AP), but just up to 8 AP total."},
        {"audacity II at 8", Skill::Audacity2, 8, 50, none, 8, 50, "Max. AP!;", ""},
    };
    for (const Case& c : cases) {
        SetShips(Starwolf, Starwolf);
        ClearCombatLog();
        boxes.Clear();
        // The marks that limit a skill to one use per combat are fields of the ship, and a
        // successful case sets its own. Left standing, they would make a later case fail with
        // "N/A".
        for (int32_t field : {Ship::ShieldBoostUsed, Ship::ChannelingUsed, Ship::RechargeUsed}) PlayerShip[field] = 0;
        PlayerShip[Ship::ActionPoints] = c.ap;
        PlayerShip[Ship::Shields] = c.shields;
        // Has to come after the resets above, or the marks it sets would be wiped out again.
        c.setup();
        ResolvePlayerAction(c.skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], c.apAfter) << c.name;
        EXPECT_EQ(PlayerShip[Ship::Shields], c.shieldsAfter) << c.name;
        EXPECT_EQ(BoxTopics(), c.boxes) << c.name;
        EXPECT_EQ(LastLog(), c.lastLog) << c.name;
    }
}

TEST_F(ShieldAndBarSkills, OncePerCombatMarksAndTheWideGauge)
{
    // One effect of each shield family, in different slots: Channeling accepts either and uses up
    // both.
    SetEffect(PlayerEffects, 2, Skill::FocusedShield2, 2);
    SetEffect(PlayerEffects, 4, Skill::ReflectionShield, 2);
    ResolvePlayerAction(Skill::Channeling);
    EXPECT_EQ(PlayerShip[Ship::ChannelingUsed], 1);
    EXPECT_EQ(FindPlayerEffect(Skill::FocusedShield2) + FindPlayerEffect(Skill::ReflectionShield), 0);

    // Channeling has taken the 5 points, and Shield boost needs 3. It leaves 2, which is enough
    // for Recharge to bring the points back to 5.
    PlayerShip[Ship::ActionPoints] = 5;
    ResolvePlayerAction(Skill::ShieldBoost);
    ResolvePlayerAction(Skill::Recharge);
    EXPECT_EQ(PlayerShip[Ship::ShieldBoostUsed], 1);
    EXPECT_EQ(PlayerShip[Ship::RechargeUsed], 1);

    EXPECT_EQ(PlayerShip[Ship::ManyActionPoints], 0);
    // The sixth point switches the mark on; at 5 it was still off.
    ResolvePlayerAction(Skill::Audacity);
    EXPECT_EQ(PlayerShip[Ship::ManyActionPoints], 1);
}

TEST_F(ShieldAndBarSkills, EnemyEffectsRemoved)
{
    struct Case {
        const char* name;
        int32_t skill;
        std::vector<std::pair<int32_t, int32_t>> enemyEffects;  // slot, skill
        int32_t apAfter;                                         // from 5
        std::vector<int32_t> slotsLeft;
        const char* boxes;
        const char* lastLog;
    };
    // Calmness costs 1 and removes both kinds of taunt, here from slots 2 and 5, while the cloak
    // in slot 3 stays. Without a taunt it is refused at no cost. The Disturb skills behave
    // differently: they cost 2 even when there is nothing to remove, and then show no box and
    // write no line.
    const Case cases[] = {
        {"calmness", Skill::Calmness, {{2, Skill::Taunt}, {3, Skill::Cloak}, {5, Skill::EvilTaunt}}, 4, {3}, "",
         "Calmness - Taunt effect removed!"},
        {"calmness without taunt", Skill::Calmness, {{3, Skill::Cloak}}, 5, {3}, "N/A;",
         "Calmness - The enemy has no taunt effect active."},
        {"disturb in slot 8", Skill::Disturb, {{8, Skill::Cloak}}, 3, {}, "", "Disturb - One enemy bonus effect removed."},
        {"disturb of nothing", Skill::Disturb, {}, 3, {}, "", ""},
        {"disturb II", Skill::Disturb2, {{1, Skill::Taunt}, {8, Skill::Cloak}}, 3, {}, "",
         "Disturb II - All enemy bonuses are removed."},
        {"disturb II of nothing", Skill::Disturb2, {}, 3, {}, "", ""},
    };
    for (const Case& c : cases) {
        // This also has to empty the enemy's effect slots. The second case ends with a cloak in
        // slot 3, and the third expects no effect left after removing a single one.
        SetShips(Starwolf, Starwolf);
        ClearCombatLog();
        boxes.Clear();
        for (const auto& [slot, skill] : c.enemyEffects) SetEffect(EnemyEffects, slot, skill, 3);
        ResolvePlayerAction(c.skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], c.apAfter) << c.name;
        std::vector<int32_t> left;
        for (int32_t slot = 1; slot <= LastEffectSlot; ++slot)
            if (EnemyEffects[slot][Effect::Active] != 0) left.push_back(slot);
        EXPECT_EQ(left, c.slotsLeft) << c.name;
        EXPECT_EQ(BoxTopics(), c.boxes) << c.name;
        EXPECT_EQ(LastLog(), c.lastLog) << c.name;
    }
}

TEST_F(ShieldAndBarSkills, DisturbTakesOneOfSeveralEffects)
{
    // The effect to remove is drawn at random, so twenty seeds are tried, with gaps between the
    // taken slots. Whatever is drawn, exactly one of the three may go.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SetShips(Starwolf, Starwolf);
        for (int32_t slot : {2, 5, 8}) SetEffect(EnemyEffects, slot, Skill::Cloak, 3);
        // Seeded right before the skill, so that nothing in the preparation can use up draws.
        SeedRandom(seed);
        ResolvePlayerAction(Skill::Disturb);
        int32_t left = 0;
        // An active effect counts as 1, so the sum is the number of effects left.
        for (int32_t slot = 1; slot <= LastEffectSlot; ++slot) left += EnemyEffects[slot][Effect::Active];
        EXPECT_EQ(left, 2) << seed;
    }
}

// The bar's random slots 5..11 hold 101..107 before the skill.
TEST_F(ShieldAndBarSkills, BarSlotsMoved)
{
    struct Case {
        const char* name;
        int32_t skill;
        bool effectSlotsFull;
        std::vector<int32_t> barAfter;  // slots 5..11
        int32_t apAfter;                // from 5
        const char* lastLog;
    };
    // Luck drops the first three random skills and moves the other four up; Luck II empties the
    // seven slots. Luck also needs a free effect slot, and without one it changes nothing, costs
    // nothing and logs nothing. Top gun exchanges slots 5 and 11 and leaves those between them
    // alone.
    const Case cases[] = {
        {"luck", Skill::Luck, false, {104, 105, 106, 107, 0, 0, 0}, 4, "Luck - You activate your \"luck\" ability."},
        {"luck II", Skill::Luck2, false, {0, 0, 0, 0, 0, 0, 0}, 4, "Luck II - You activate your \"luck II\" ability."},
        {"luck with every effect slot taken", Skill::Luck, true, {101, 102, 103, 104, 105, 106, 107}, 5, ""},
        {"top gun", Skill::Topgun, false, {107, 102, 103, 104, 105, 106, 101}, 4,
         "Top gun - The first and the last skill on your skill bar switch ther position."},
    };
    for (const Case& c : cases) {
        SetShips(Starwolf, Starwolf);
        ClearCombatLog();
        // Numbers the skills by their slot, 96 + 5 = 101 up to 96 + 11 = 107, so the result shows
        // where each one came from.
        for (int32_t slot = BarSlot::FirstRandom; slot <= BarSlot::LastRandom; ++slot) SkillBar[slot] = 96 + slot;
        if (c.effectSlotsFull)
            for (int32_t slot = 1; slot <= LastEffectSlot; ++slot) SetEffect(PlayerEffects, slot, Skill::Cloak, 3);
        ResolvePlayerAction(c.skill);
        EXPECT_EQ(std::vector<int32_t>(SkillBar + BarSlot::FirstRandom, SkillBar + BarSlot::LastRandom + 1), c.barAfter)
            << c.name;
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], c.apAfter) << c.name;
        EXPECT_EQ(LastLog(), c.lastLog) << c.name;
    }
}

TEST_F(ShieldAndBarSkills, DuelistSuppressesThePickedEnemySkill)
{
    struct Case {
        const char* name;
        int32_t pick;
        int32_t emptiedSlot;  // 0: the enemy bar stays as it was
    };
    // The pick is a slot number of the enemy's bar. 0 stands for no choice, and slot 1 is refused
    // because it holds the guns.
    const Case cases[] = {
        {"a random skill", 7, 7},
        {"the event skill", 12, 12},
        {"no pick", 0, 0},
        {"the guns may not be picked", 1, 0},
    };
    for (const Case& c : cases) {
        SetShips(Starwolf, Starwolf);
        ClearCombatLog();
        // Fills the slots that may be suppressed with a number made from the slot, so 7 holds 103
        // and 12 holds 108. The guns and the other fixed slots before them keep what the ship
        // brought.
        for (int32_t slot = BarSlot::ShipSpecial; slot <= BarSlot::EventSkill; ++slot) EnemySkillBar[slot] = 96 + slot;
        // The player's pick on the target-ship panel, as the case makes it.
        const DecisionStandIn panel(CombatDecisionsInForce().pickEnemyAbility, [&c] { return c.pick; });
        ResolvePlayerAction(Skill::Duelist);
        // The 2 points are paid in all four cases, even when no skill ends up suppressed.
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 3) << c.name;
        for (int32_t slot = BarSlot::Guns; slot <= BarSlot::EventSkill; ++slot) {
            const int32_t before = slot <= BarSlot::Ecm ? EnemySkillBar[slot] : 96 + slot;
            EXPECT_EQ(EnemySkillBar[slot], slot == c.emptiedSlot ? 0 : before) << c.name << " slot " << slot;
        }
        // The log line is tied to the effect: it has to appear when a slot was emptied and must be
        // missing when the pick was refused or not made.
        EXPECT_EQ(Logged("Duelist - An enemy skill of your choice is suppressed."), c.emptiedSlot != 0) << c.name;
    }
}

} // namespace
