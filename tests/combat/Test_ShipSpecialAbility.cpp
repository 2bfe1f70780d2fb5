// The ship's special ability: what one press does for each special, how long the special stays in
// force and when it can be turned on again.
#include "combat/CombatTurnFixture.h"
#include "combat/NewTurn.h"
#include "combat/PlayerActions.h"

namespace {

// Every test follows one path: Ready or Arm sets up the player's ship, ResolvePlayerAction presses
// the special, and the checks then read the action points, the effect slots, the cooldown, the
// recorded boxes and the combat log.
class ShipSpecialAbility : public CombatTurnTest {
protected:
    // The first ship class with that special; 0 when none has it.
    static int32_t ClassWithSpecial(int32_t special)
    {
        // Classes are tried from 1 to 99, which leaves 0 free to mean that none has the special.
        for (int32_t shipClass = 1; shipClass < 100; ++shipClass)
            if (GetShipClassValue(shipClass, ShipAttr::Special) == special) return shipClass;
        return 0;
    }

    // A ship of `playerClass` with 5 action points whose special has never been used.
    void Ready(int32_t playerClass)
    {
        SetShips(playerClass, Starwolf);
        // Several cases run inside one test, so what an earlier press left here has to go first. A
        // cooldown still running, for one, would make the next press do nothing.
        for (const int field : {Ship::SpecialCooldown, Ship::MissileReload, Ship::ManyActionPoints}) PlayerShip[field] = 0;
        PlayerShip[Ship::ActionPoints] = 5;
        // The log and the recorded boxes are emptied last, so that LastLog and boxes.Count() speak
        // only for the press that follows.
        ClearCombatLog();
        boxes.Clear();
    }
    void Arm(int32_t special) { Ready(ClassWithSpecial(special)); }

    static int32_t TurnsInForce()
    {
        // Effect slots count from 1. A result of 0 therefore means that the special is not in
        // force, and it is reported as 0 turns instead of being used as an index.
        const int32_t slot = FindPlayerEffect(Skill::ShipSpecial);
        return slot > 0 ? PlayerEffects[slot][Effect::TurnsLeft] : 0;
    }

    // An empty log gives an empty string, which lets a case expect "" when nothing was logged;
    // back() must not be called on an empty log.
    std::string LastLog() const { return CombatLogLines().empty() ? "" : CombatLogLines().back().text; }
};

TEST_F(ShipSpecialAbility, EachSpecialTurnsOnForItsTimeAndRecharges)
{
    struct Case {
        int32_t special;
        int32_t apSpent;
        int32_t turnsInForce;  // 0: not in force
        int32_t recharge;
        const char* box;       // "" none
        const char* log;       // the activation's log line, "" none
    };
    // For the engine boosters 5 - 1 = 4 action points remain, the effect has 3 turns and the
    // cooldown stands at 6. The fast missile racks double both spans, while the anti-phase emitter
    // lasts a single turn for the same recharge. The three "N/A" rows are turned away by a box and
    // cost nothing.
    const Case cases[] = {
        {ShipSpecial::EngineBoosters, 1, 3, 6, "", "Engine boosters - You activate your ship´s special ability."},
        {ShipSpecial::EnergyTransmitter, 1, 3, 6, "", "Energy transmitter - You activate your ship´s special ability."},
        {ShipSpecial::Minigun, 1, 3, 6, "", "Minigun - You activate your ship´s special ability."},
        // Declined by the box's default answer: the action point is gone, nothing else.
        {ShipSpecial::MissileDrop, 1, 0, 6, "Really?", ""},
        {ShipSpecial::ShieldPlusDevice, 1, 3, 6, "", "ShieldPlus device - You activate your ship´s special ability."},
        {ShipSpecial::AecmMissiles, 1, 3, 6, "", "AECM missiles - You activate your ship´s special ability."},
        {ShipSpecial::GunVolley, 1, 3, 6, "", "Gun volley - You activate your ship´s special ability."},
        {ShipSpecial::FastMissileRacks, 1, 6, 12, "", "Fast missile racks - You activate your ship´s special ability."},
        {ShipSpecial::BattleDroids, 0, 0, 0, "N/A", ""},
        {ShipSpecial::ExtendedSensors, 0, 0, 0, "N/A", ""},
        {ShipSpecial::AntiPhaseEmitter, 1, 1, 6, "", "Anti-phase emitter - You activate your ship´s special ability."},
        {ShipSpecial::HiddenCargoBay, 0, 0, 0, "N/A", ""},
        {ShipSpecial::EnergyShifting, 1, 3, 6, "", "Energy shifting - You activate your ship´s special ability."},
        {ShipSpecial::EnergyBoost, 1, 3, 6, "", "Energy boost - You activate your ship´s special ability."},
        {ShipSpecial::FastEcm, 1, 3, 6, "", "Fast ECM - You activate your ship´s special ability."},
    };
    for (const Case& c : cases) {
        const std::string name = GetShipSpecialName(c.special);
        // Stops before Arm would set up a ship of class 0, whose failures would say nothing about
        // the special.
        ASSERT_NE(ClassWithSpecial(c.special), 0) << name;
        Arm(c.special);
        ResolvePlayerAction(Skill::ShipSpecial);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5 - c.apSpent) << name;
        EXPECT_EQ(TurnsInForce(), c.turnsInForce) << name;
        EXPECT_EQ(PlayerShip[Ship::SpecialCooldown], c.recharge) << name;
        // An assertion that ends the test, because boxes[0] is read below and exists only if a box
        // was recorded.
        ASSERT_EQ(boxes.Count(), c.box[0] ? 1u : 0u) << name;
        if (c.box[0]) {
            EXPECT_EQ(boxes[0].topic, c.box) << name;
        }
        if (c.special == ShipSpecial::BattleDroids) {
            EXPECT_EQ(boxes[0].text, "This skill is not a combat skill.");
        }
        EXPECT_EQ(LastLog(), c.log) << name;
        if (c.log[0]) {
            EXPECT_EQ(Form15->PlayerMessage1.topic->Caption(), name + "!!") << name;
        }
        // Ready has cleared this field, so 0 shows that the press left it alone; energy shifting
        // is the one special expected to set it.
        EXPECT_EQ(PlayerShip[Ship::ManyActionPoints], c.special == ShipSpecial::EnergyShifting ? 1 : 0) << name;
    }
}

TEST_F(ShipSpecialAbility, StopsSilentlyWithoutASpecialWhileInForceRechargingOrWithoutASlot)
{
    struct Case {
        const char* name;
        int32_t playerClass;
        std::function<void()> arrange;
    };
    const int32_t transmitter = ClassWithSpecial(ShipSpecial::EnergyTransmitter);
    // Each row blocks the press by a single condition, so a failure points to the check that let
    // it through.
    const Case cases[] = {
        {"no special", Starwolf, [] {}},
        {"already in force", transmitter, [] { SetEffect(PlayerEffects, 5, Skill::ShipSpecial, 2); }},
        {"recharging", transmitter, [] { PlayerShip[Ship::SpecialCooldown] = 1; }},
        {"every slot taken", transmitter,
         [] {
             // The slots are filled with another effect. Filled with the special itself, the row
             // would only repeat "already in force".
             for (int32_t slot = 1; slot <= 8; ++slot) SetEffect(PlayerEffects, slot, Skill::Cloak, 2);
         }},
    };
    for (const Case& c : cases) {
        Ready(c.playerClass);
        // Has to follow Ready, which would otherwise wipe the cooldown set by the "recharging"
        // row.
        c.arrange();
        // Read after arranging because the expected value depends on the row: it is 1 while
        // recharging, and the press must leave it at that.
        const int32_t cooldown = PlayerShip[Ship::SpecialCooldown];
        ResolvePlayerAction(Skill::ShipSpecial);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5) << c.name;
        EXPECT_EQ(PlayerShip[Ship::SpecialCooldown], cooldown) << c.name;
        EXPECT_EQ(boxes.Count(), 0u) << c.name;
        EXPECT_TRUE(CombatLogLines().empty()) << c.name;
    }
    Ready(transmitter);
    // Lack of action points is the one obstacle here that is announced with a box. The 0 is set
    // after Ready, which hands out 5 points.
    PlayerShip[Ship::ActionPoints] = 0;
    ResolvePlayerAction(Skill::ShipSpecial);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Not enough AP!");
    EXPECT_EQ(FindPlayerEffect(Skill::ShipSpecial), 0);
}

TEST_F(ShipSpecialAbility, CanBeTurnedOnAgainOnceRecharged)
{
    struct Case {
        int32_t special;
        int32_t turnsInForce;
        int32_t turnsToRecharge;
    };
    for (const Case& c : {Case{ShipSpecial::EnergyTransmitter, 3, 6}, Case{ShipSpecial::FastMissileRacks, 6, 12}}) {
        const std::string name = GetShipSpecialName(c.special);
        Arm(c.special);
        ResolvePlayerAction(Skill::ShipSpecial);
        int32_t inForce = 0;
        int32_t turns = 0;
        // The effect is looked for before the turn changes, so the turn of the press counts as the
        // first. With a cooldown of 6 the loop runs six times and finds the transmitter's effect
        // in the first three. The limit of 20 lies above the longest recharge, 12, and ends the
        // loop if the cooldown never falls.
        while (PlayerShip[Ship::SpecialCooldown] > 0 && turns < 20) {
            if (FindPlayerEffect(Skill::ShipSpecial) > 0) ++inForce;
            StartNewTurn();
            ++turns;
        }
        EXPECT_EQ(inForce, c.turnsInForce) << name;
        EXPECT_EQ(turns, c.turnsToRecharge) << name;
        // Points are given anew, so that the second press cannot fail for want of them whatever
        // the passing turns did.
        PlayerShip[Ship::ActionPoints] = 5;
        ResolvePlayerAction(Skill::ShipSpecial);
        EXPECT_GT(FindPlayerEffect(Skill::ShipSpecial), 0) << name << " again";
    }
}

TEST_F(ShipSpecialAbility, MissileDropConfirmedEmptiesTheLauncherForTheRestOfTheCombat)
{
    Arm(ShipSpecial::MissileDrop);
    // The answer is queued before the press because the box opens during it. Without it the
    // default answer declines, as in the table of the first test.
    boxes.Answer("FMessage4", 1);
    ResolvePlayerAction(Skill::ShipSpecial);
    // 10000 turns serve as "until the combat ends" for the launcher, the recharge and the effect
    // alike.
    EXPECT_EQ(PlayerShip[Ship::MissileReload], 10000);
    EXPECT_EQ(PlayerShip[Ship::SpecialCooldown], 10000);
    EXPECT_EQ(TurnsInForce(), 10000);
    EXPECT_EQ(LastLog(), "Missile drop - You activate your ship´s special ability.");
    // The confirmation box is already on record, so the box for the reloading launcher is expected
    // at the next index.
    const size_t shown = boxes.Count();
    ResolvePlayerAction(Skill::FireMissiles);
    ASSERT_EQ(boxes.Count(), shown + 1);
    EXPECT_EQ(boxes[shown].topic, "Reloading");
}

} // namespace
