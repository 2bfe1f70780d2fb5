// The enemy's activations, escapes, recharges and the actions on the other side's effects and bar.
#include "combat/CombatSetup.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatTurnFixture.h"
#include "combat/EnemyActions.h"
#include "platform/Timer.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/MissileRecord.h"

namespace {

class EnemySupportActions : public CombatTurnTest {
protected:
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        Arrange();
    }
    static void Arrange()
    {
        CombatScreens().ClearCombatScreen();
        SetShips(Starwolf, Starwolf);
        EnemyShip[Ship::ActionPoints] = 8;
        NoEnemyEscape = 0;
    }
    static std::string LastLog() { return CombatLogLines().empty() ? "" : CombatLogLines().back().text; }
};

TEST_F(EnemySupportActions, ActivationsPayAnnounceAndPutTheirEffectInForce)
{
    const struct {
        int32_t skill;
        int32_t cost;
        const char* topic;  // null: only a log line
        const char* logLine;
    } cases[] = {
        {Skill::TargetLock, 1, nullptr, "Target lock - Enemy activates a target lock on you."},
        {Skill::Discipline, 1, nullptr, "Discipline - Enemy activates it´s \"discipline\" ability."},
        {Skill::DoubleSpeed, 1, nullptr, "Double speed - Enemy activates it´s \"double speed\" ability."},
        {Skill::Taunt, 1, "Taunt !!",
         "Taunt - The enemy pilot taunts you and you feel the anger rising and reducing your accuracy."},
        {Skill::TractorBeam, 2, "Tractor beam !!",
         "Tractor beam - The enemy pilot has focused you with a tractor beam! You cannot escape anymore!"},
        {Skill::EvilTaunt, 1, "Evil Taunt !!",
         "Evil taunt - The enemy pilot taunts you and you feel the anger rising and reducing your accuracy."},
        {Skill::EmpResistance, 2, "EMP resistance!!",
         "EMP resistance - The enemy pilot manipulates his shields to resist an EMP attack."},
        {Skill::FocusedShield2, 2, "Focused shield II !!",
         "Focused shield II - The enemy focuses the shield to the ship parts most likely hit during the next attack."},
        {Skill::Evading, 2, "Evasion manouvers !!", "Evasion manouvers - The enemy ships starts evasive manouvers."},
        {Skill::SosBuoy, 2, "Firing SOS buoy !!", "SOS buoy - The enemy fires a SOS-buoy speeding up reinforcements."},
        {Skill::Precognition, 0, nullptr, "Precognition - Enemy activates his \"precognition\" ability."},
        {Skill::EmpHardening2, 1, nullptr, "EMP hardening - Enemy activates it´s \"EMP hardening II\" ability."},
        {Skill::Sharpshooter, 0, nullptr, "Sharpshooter - Enemy activates it´s \"Sharpshooter\" ability."},
        {Skill::LaunchBombers, 3, nullptr, "Launch bombers - Enemy activates it´s \"Launch bombers\" ability."},
    };
    for (const auto& c : cases) {
        Arrange();
        ResolveEnemyAction(c.skill);
        const std::string name = GetCombatSkillName(c.skill);
        EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8 - c.cost) << name;
        EXPECT_EQ(EnemyShip[Ship::EnemyWaitingForTimer], 1) << name;
        EXPECT_TRUE(Form15->TimerEnemyMessage->Enabled()) << name;
        EXPECT_GT(FindEnemyEffect(c.skill), 0) << name;
        EXPECT_EQ(LastLog(), c.logLine) << name;
        EXPECT_EQ(CombatLogLines().back().colour, LogEnemyColour) << name;
        EXPECT_EQ(Form15->EnemyMessage1.shape->Visible(), c.topic != nullptr) << name;
        if (c.topic) {
            EXPECT_EQ(Form15->EnemyMessage1.topic->Caption(), c.topic) << name;
        }
        // Once in force, the same activation is refused.
        const size_t logged = CombatLogLines().size();
        EnemyShip[Ship::EnemyWaitingForTimer] = 0;
        ResolveEnemyAction(c.skill);
        EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8 - c.cost) << name;
        EXPECT_EQ(CombatLogLines().size(), logged) << name;
    }
}

TEST_F(EnemySupportActions, TwinShieldsExcludeEachOtherAndTheFocusedShieldWaitsEvenWhenShort)
{
    SetEffect(EnemyEffects, 1, Skill::ReflectionShield2, 3);
    ResolveEnemyAction(Skill::ReflectionShield);
    EXPECT_EQ(FindEnemyEffect(Skill::ReflectionShield), 0);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8);

    Arrange();
    EnemyShip[Ship::ActionPoints] = 1;
    ResolveEnemyAction(Skill::FocusedShield);
    EXPECT_EQ(FindEnemyEffect(Skill::FocusedShield), 0);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 1);
    EXPECT_EQ(EnemyShip[Ship::EnemyWaitingForTimer], 1);
    EXPECT_TRUE(Form15->TimerEnemyMessage->Enabled());
}

TEST_F(EnemySupportActions, TheImmelmannDelaysThePlayersVolley)
{
    PlayerMissile[Missile::Flying] = 1;
    PlayerMissile[Missile::TurnsToImpact] = 2;
    ResolveEnemyAction(Skill::Immelmann);
    EXPECT_EQ(PlayerMissile[Missile::TurnsToImpact], 3);
    EXPECT_TRUE(Logged("Immelmann manouvers - Missile impact time has been increased by one turn."));
    EXPECT_GT(FindEnemyEffect(Skill::Immelmann), 0);
}

TEST_F(EnemySupportActions, EscapesEndTheCombatOrFailInTheirOwnWords)
{
    struct Case {
        const char* what;
        int32_t skill;
        int32_t roll;
        int32_t cost;
        bool escapes;
        const char* logLine;
    };
    const Case cases[] = {
        {"flee", Skill::Flee, 19, 5, true,
         "Flee - The enemy is able to escape from the battle! Maybe you should acquire and/or use the ability "
         "\"tractor beam\" to prevent this from happening in the future..."},
        {"flee fails", Skill::Flee, 20, 5, false, "Flee - The enemies attempt to escape failed."},
        {"cloak", Skill::Cloak, 59, 5, true,
         "Flee - The enemy uses a cloaking device to disappear from your radar and escape from the battle!"},
        {"cloak fails", Skill::Cloak, 60, 5, false,
         "Flee - The enemies attempt to cloak his ship and escape has failed."},
        {"hide", Skill::HideInNebula, 79, 1, true,
         "Hide - The enemy is able to escape from the battle! Maybe you should acquire and/or use the ability "
         "\"tractor beam\" to prevent this from happening in the future..."},
        {"hide fails", Skill::HideInNebula, 80, 1, false, "Hide - The enemies attempt to escape failed."},
    };
    for (const Case& c : cases) {
        Arrange();
        EnemyEscaped = 0;
        EnemyEscapePending = 0;
        EnemyShip[Ship::CargoUpgrade] = 3;  // the cloaking device
        SeedForDraws([&c](const std::vector<int32_t>& d) { return d[0] == c.roll; }, 1);
        Form15->Show();
        ResolveEnemyAction(c.skill);
        EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8 - c.cost) << c.what;
        EXPECT_EQ(EnemyEscaped, c.escapes ? 1 : 0) << c.what;
        EXPECT_EQ(EnemyEscapePending, c.escapes ? 1 : 0) << c.what;
        EXPECT_EQ(EnemyShip[Ship::EnemyWaitingForTimer], c.escapes ? 0 : 1) << c.what;
        EXPECT_EQ(LastLog(), c.logLine) << c.what;
        if (c.escapes) {
            EXPECT_EQ(EnemyShip[Ship::EnemyPriorityStep], 100) << c.what;
            EXPECT_EQ(boxes.Topics().back(), "Enemy escapes!") << c.what;
            EXPECT_FALSE(Form15->Visible()) << c.what << ": the combat screen closes";
        } else {
            EXPECT_EQ(Form15->EnemyMessage1.topic->Caption(), "Escape failed !!") << c.what;
        }
    }
    EnemyEscaped = EnemyEscapePending = 0;
}

TEST_F(EnemySupportActions, WhatKeepsTheEnemyFromEscaping)
{
    const struct {
        const char* what;
        int32_t skill;
        std::function<void()> arrange;
        int32_t cost;  // paid, though nothing follows
    } cases[] = {
        {"the player's tractor beam", Skill::HideInNebula,
         [] { SetEffect(PlayerEffects, 1, Skill::TractorBeam, 3); }, 0},
        {"no escapes in this fight", Skill::Flee, [] { NoEnemyEscape = 1; }, 0},
        {"a station cannot flee", Skill::Flee, [] { EnemyShip[Ship::ShipClass] = 31; }, 0},
        {"no cloaking device", Skill::Cloak, [] {}, 0},
        {"the player's mark", Skill::Cloak,
         [] {
             EnemyShip[Ship::CargoUpgrade] = 3;
             SetEffect(PlayerEffects, 1, Skill::Mark, 3);
         },
         0},
        {"already escaped: the points are spent, nothing shown", Skill::Flee, [] { EnemyEscaped = 1; }, 5},
    };
    for (const auto& c : cases) {
        Arrange();
        c.arrange();
        const size_t logged = CombatLogLines().size();
        SeedForDraws([](const std::vector<int32_t>& d) { return d[0] == 0; }, 1);
        ResolveEnemyAction(c.skill);
        EXPECT_EQ(8 - EnemyShip[Ship::ActionPoints], c.cost) << c.what;
        EXPECT_EQ(CombatLogLines().size(), logged) << c.what;
        EXPECT_EQ(EnemyEscapePending, 0) << c.what;
        EnemyEscaped = 0;
        NoEnemyEscape = 0;
    }
}

TEST_F(EnemySupportActions, TheRangeEventEndsFromTheThirdTurn)
{
    for (const int32_t turn : {2, 3}) {
        Arrange();
        CombatTurn = turn;
        CombatEvent[CombatEv::InForce] = 1;
        CombatEvent[CombatEv::Type] = CombatEventType::LongRange;
        SkillBar[BarSlot::EventSkill] = Skill::Retreat;
        SeedForDraws([](const std::vector<int32_t>& d) { return d[0] == 59; }, 1);
        ResolveEnemyAction(Skill::CloseDistance);
        EXPECT_EQ(EnemyShip[Ship::ActionPoints], 7);
        EXPECT_EQ(CombatEvent[CombatEv::InForce], turn == 3 ? 0 : 1) << turn;
        EXPECT_EQ(SkillBar[BarSlot::EventSkill], turn == 3 ? 0 : Skill::Retreat) << turn;
        EXPECT_EQ(LastLog(), turn == 3 ? "Closing in - The enemy closes the distance and ends the long-range engagement."
                                       : "Closing in - The enemies attempt to close the distance has failed.");
    }
}

TEST_F(EnemySupportActions, RechargeAudacityAndShieldReconfigure)
{
    // Recharge at double speed with 2 points left: 7, and only once a combat.
    EnemyShip[Ship::ActionPoints] = 2;
    SetEffect(EnemyEffects, 1, Skill::DoubleSpeed, 3);
    ResolveEnemyAction(Skill::Recharge);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 7);
    EXPECT_EQ(LastLog(), "Recharge - Your action points are fully recharged.");
    EnemyShip[Ship::ActionPoints] = 2;
    ResolveEnemyAction(Skill::Recharge);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 2);

    // Audacity II: 6 gives 8; at 8 nothing happens, yet the skill that costs nothing leaves the bar.
    Arrange();
    EnemySkillBar[BarSlot::FirstRandom] = Skill::Audacity2;
    EnemySkillBar[BarSlot::FirstRandom + 1] = Skill::Audacity2;
    EnemyShip[Ship::ActionPoints] = 6;
    ResolveEnemyAction(Skill::Audacity2);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8);
    EXPECT_EQ(LastLog(), "Audacity II - Enemy activates it´s \"Audacity II\" ability.");
    const size_t logged = CombatLogLines().size();
    ResolveEnemyAction(Skill::Audacity2);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8);
    EXPECT_EQ(CombatLogLines().size(), logged);
    EXPECT_EQ(EnemySkillBar[BarSlot::FirstRandom], 0);

    Arrange();
    EnemyShip[Ship::ActionPoints] = 7;
    ResolveEnemyAction(Skill::Audacity);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8);
    EXPECT_EQ(LastLog(), "Audacity - Enemy activates it´s Audacity\" ability.");

    // Shield reconfigure: a sixteenth of 100 is 6, cut at the class's shields.
    Arrange();
    EnemyShip[Ship::Shields] = 96;
    ResolveEnemyAction(Skill::ShieldReconfigure);
    EXPECT_EQ(EnemyShip[Ship::Shields], 100);
    EXPECT_TRUE(Logged("Shield reconfigure - The enemies shields are recharged by 4% of 100, which is 6 points."));
    EXPECT_EQ(LastLog(), "Attention: Shield recharge is limited by max. shields!");
    EXPECT_EQ(CombatLogLines().back().colour, LogPlayerColour);
    EnemyShip[Ship::Shields] = 50;
    ResolveEnemyAction(Skill::ShieldReconfigure2);
    EXPECT_EQ(EnemyShip[Ship::Shields], 62);
    EXPECT_EQ(LastLog(), "Shield reconfigure II - The enemies shields are recharged by 12,5% of 100, which is 12 points.");
}

TEST_F(EnemySupportActions, DisturbDuelistAndEcmProtectionWorkOnEffectsAndBars)
{
    // Disturb II takes every bonus of the player, and pays even with none.
    SetEffect(PlayerEffects, 2, Skill::Evading, 3);
    SetEffect(PlayerEffects, 5, Skill::TargetLock, 3);
    ResolveEnemyAction(Skill::Disturb2);
    EXPECT_EQ(FindPlayerEffect(Skill::Evading) + FindPlayerEffect(Skill::TargetLock), 0);
    EXPECT_EQ(LastLog(), "Disturb II - All your bonuses are removed.");
    const size_t logged = CombatLogLines().size();
    ResolveEnemyAction(Skill::Disturb2);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 4);
    EXPECT_EQ(CombatLogLines().size(), logged);

    // The duelist takes the first skill of its list off the player's bar; the turn goes on at once.
    Arrange();
    SkillBar[5] = Skill::Flee;
    SkillBar[6] = Skill::Emp;
    ResolveEnemyAction(Skill::Duelist);
    EXPECT_EQ(SkillBar[6], 0);
    EXPECT_EQ(SkillBar[5], Skill::Flee);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 6);
    EXPECT_EQ(EnemyShip[Ship::EnemyWaitingForTimer], 0);
    EXPECT_EQ(LastLog(), "Duelist - The enemy uses his \"duelist\" skill to suppress your EMP skill.");
    // A trader does not keep the player from fleeing.
    EnemyShip[Ship::EnemyKind] = EnemyKind::Trader;
    ResolveEnemyAction(Skill::Duelist);
    EXPECT_EQ(SkillBar[5], Skill::Flee);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 6);

    // ECM protection makes way by two of the enemy's effects, never reinforcements or its special.
    Arrange();
    SetEffect(EnemyEffects, 1, Skill::Reinforcements, 9);
    SetEffect(EnemyEffects, 2, Skill::ShipSpecial, 3);
    SetEffect(EnemyEffects, 3, Skill::Taunt, 3);
    SetEffect(EnemyEffects, 4, Skill::Evading, 3);
    SetEffect(EnemyEffects, 5, Skill::Mark, 3);
    ResolveEnemyAction(Skill::EcmProtection);
    EXPECT_GT(FindEnemyEffect(Skill::Reinforcements), 0);
    EXPECT_GT(FindEnemyEffect(Skill::ShipSpecial), 0);
    EXPECT_EQ(FindEnemyEffect(Skill::Taunt) + FindEnemyEffect(Skill::Evading), 0);
    EXPECT_GT(FindEnemyEffect(Skill::Mark), 0);
    EXPECT_GT(FindEnemyEffect(Skill::EcmProtection), 0);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 5);
    EXPECT_EQ(EnemyShip[Ship::EnemyWaitingForTimer], 0);
}

TEST_F(EnemySupportActions, TheShipSpecialTopgunAndRefueling)
{
    // A "Fast missile racks" special lasts and cools down twice as long.
    SetShips(Starwolf, 9);
    EnemyShip[Ship::ActionPoints] = 8;
    ResolveEnemyAction(Skill::ShipSpecial);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 7);
    EXPECT_EQ(EnemyShip[Ship::SpecialCooldown], 12);
    EXPECT_EQ(EnemyEffects[FindEnemyEffect(Skill::ShipSpecial)][Effect::TurnsLeft],
              2 * GetCombatSkillDuration(Skill::ShipSpecial));
    EXPECT_EQ(LastLog(), "Fast missile racks - The enemy activates his ship´s special ability.");
    // While it cools down, nothing.
    EnemyEffects[FindEnemyEffect(Skill::ShipSpecial)][Effect::Active] = 0;
    ResolveEnemyAction(Skill::ShipSpecial);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 7);

    // A Starwolf has no special.
    Arrange();
    ResolveEnemyAction(Skill::ShipSpecial);
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8);

    Arrange();
    EnemySkillBar[BarSlot::FirstRandom] = Skill::Taunt;
    EnemySkillBar[BarSlot::LastRandom] = Skill::Emp;
    ResolveEnemyAction(Skill::Topgun);
    EXPECT_EQ(EnemySkillBar[BarSlot::FirstRandom], Skill::Emp);
    EXPECT_EQ(EnemySkillBar[BarSlot::LastRandom], Skill::Taunt);

    // With bombers and escorts out, only the bombers come back.
    Arrange();
    SetEffect(EnemyEffects, 1, Skill::LaunchBombers, 3);
    SetEffect(EnemyEffects, 2, Skill::LaunchEscorts, 3);
    ResolveEnemyAction(Skill::Refueling);
    EXPECT_EQ(FindEnemyEffect(Skill::LaunchBombers), 0);
    EXPECT_GT(FindEnemyEffect(Skill::LaunchEscorts), 0);
    EXPECT_EQ(FindEnemyEffect(Skill::Refueling), 0);
    EXPECT_EQ(EnemySkillBar[BarSlot::LastRandom], Skill::LaunchBombers);
    EXPECT_EQ(LastLog(), "Refueling - The enemy order his bombers to return for fast refueling.");
    ResolveEnemyAction(Skill::Refueling);
    EXPECT_EQ(FindEnemyEffect(Skill::LaunchEscorts), 0);
    EXPECT_GT(FindEnemyEffect(Skill::Refueling), 0);
}

} // namespace
