/*
 * Drives missile fire, ECM, interceptors and launched wings through ResolvePlayerAction, then
 * compares the global records, message boxes and combat log. The fixture's Prepare gives a known
 * starting state; a test then arranges a missile, an effect or a ship, seeds the random numbers
 * where a roll matters, acts, and checks action points and missile state. The flight test alone
 * goes on to ResolveMissileVolleys, which brings a fired volley to its hit. Chances are pinned at
 * their borders: a roll is Random(100) + 1 and succeeds below the chance, so a chance of 60 passes
 * 59 and fails 60.
 */
#include "combat/CombatTurnFixture.h"
#include "combat/MissileImpacts.h"
#include "combat/PlayerActions.h"
#include "state/GameData_Equipment.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/PlayerRecord.h"

namespace {

constexpr int32_t StandardMk1 = 0;

// The player's ship carries missiles and fights a capital ship; 8 action points, rank 5, every
// skill learned.
class Missiles : public CombatTurnTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so that the ships, points and rank written by Prepare are
        // the ones a test starts with.
        CombatTurnTest::SetUp();
        Prepare();
    }
    // TutorialActive is a global that the ECM test switches on; left on, it would reach tests of
    // other fixtures, which do not run Prepare.
    void TearDown() override { TutorialActive = 0; }

    // Gives the lowest class number, from 1 up, that meets the condition, so the tests follow the
    // ship table instead of fixed numbers. The search has no upper end: pass only a condition that
    // at least one class fulfils.
    static int32_t FirstClass(const std::function<bool(int32_t)>& wanted)
    {
        int32_t shipClass = 1;
        while (!wanted(shipClass)) ++shipClass;
        return shipClass;
    }
    static int32_t MissileCarrier()
    {
        // A size class above 1 keeps fighters out, since the fighter of the refusal test is found
        // by size class 1.
        return FirstClass([](int32_t c) {
            return GetShipClassValue(c, ShipAttr::MissileDamage) > 0 && GetShipClassValue(c, ShipAttr::SizeClass) > 1;
        });
    }
    static int32_t CapitalShip()
    {
        return FirstClass([](int32_t c) {
            return GetShipClassValue(c, ShipAttr::SizeClass) > 1 && GetShipClassValue(c, ShipAttr::GunDamage) > 0;
        });
    }

    // Also called in the middle of tests, between cases, to undo what the last action spent or
    // changed. It switches the tutorial off and puts the rank back to 5, so a case that needs
    // other values has to set them after this call.
    static void Prepare(int32_t playerClass = MissileCarrier(), int32_t enemyClass = CapitalShip())
    {
        SetShips(playerClass, enemyClass);
        std::fill(PlayerCombatSkills, PlayerCombatSkills + CombatSkillSlots, 1);
        PlayerShip[Ship::ActionPoints] = 8;
        PlayerShip[Ship::MissileType] = StandardMk1;
        PlayerShip[Ship::MissileReload] = 0;
        PlayerShip[Ship::EcmType] = 0;
        Player[PlayerF::Rank] = 5;
        TutorialActive = 0;
    }

    // Writes the missile straight into the enemy's records without an enemy action, so nothing is
    // rolled or paid for it and the next draw belongs to the player's action.
    static void LaunchEnemyMissile(int32_t model, int32_t turns)
    {
        EnemyShip[Ship::MissileType] = model;
        EnemyMissile[Missile::Flying] = 1;
        EnemyMissile[Missile::TurnsToImpact] = turns;
    }

    // The chance p of a roll of Random(100) + 1 below p, measured as the lowest roll that fails
    // when `draw` is the roll's position among the action's draws.
    static int32_t MeasureChance(int32_t skill, const std::function<void()>& arrange, size_t draw,
                                 const std::function<bool()>& succeeded)
    {
        // A chance of 45 lets rolls 1 to 44 succeed and fails at 45, so the roll returned is the
        // chance itself. A chance of 1 or less fails at the first roll and also gives 1; 101 means
        // that no roll failed.
        for (int32_t roll = 1; roll <= 100; ++roll) {
            // The state is arranged anew for each roll, because the action before has spent points
            // and may have removed the missile. Seeding comes after it and directly before the
            // action, so that the draws counted are the action's own.
            arrange();
            SeedForDraws([roll, draw](const std::vector<int32_t>& d) { return d[draw] + 1 == roll; }, draw + 1);
            ResolvePlayerAction(skill);
            if (!succeeded()) return roll;
        }
        return 101;
    }
};

// Covers the refusals of the launcher and their precedence. Whatever the reason, the action points
// stay at 8 and the missile record stays as arranged; only the box and the log line differ from
// case to case.
TEST_F(Missiles, FiringRefusesInOrderAndSpendsNothing)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* topic;  // nullptr: no box
        std::string text;
        bool logged;
    };
    const int32_t unarmed = FirstClass([](int32_t c) { return GetShipClassValue(c, ShipAttr::MissileDamage) == 0; });
    const int32_t fighter = FirstClass([](int32_t c) { return GetShipClassValue(c, ShipAttr::SizeClass) == 1; });
    const std::string salve = "The target computers can only guide one missile salve at a time.";
    // The second case meets two reasons at once, a volley in flight and a reload of 2, and expects
    // the text for the volley: that check comes before the reload. The last case shows its box but
    // leaves no "Firing missile" line in the log.
    const Case cases[] = {
        {"a volley in flight, launcher reloaded", [] { PlayerMissile[Missile::Flying] = 1; }, "N/A", salve, true},
        {"a volley in flight while reloading",
         [] {
             PlayerMissile[Missile::Flying] = 1;
             PlayerShip[Ship::MissileReload] = 2;
         },
         "N/A", salve, true},
        {"no shields", [] { PlayerShip[Ship::Shields] = 0; }, nullptr, "", false},
        {"reloading", [] { PlayerShip[Ship::MissileReload] = 1; }, "Reloading",
         "Missile launchers need a couple of turns after being fired to reload...", true},
        {"torpedo against a fighter",
         [fighter] {
             EnemyShip[Ship::ShipClass] = fighter;
             PlayerShip[Ship::MissileType] = MissileModel::PhotonTorpedo;
         },
         "N/A", "Torpedos can only be used against capital ships and not against fighters.", true},
        {"no missiles", [unarmed] { PlayerShip[Ship::ShipClass] = unarmed; }, "N/A",
         "Your ship does not have any missiles.", false},
    };
    for (const Case& c : cases) {
        Prepare();
        boxes.Clear();
        c.arrange();
        // Taken after the case is arranged, since two cases put a volley in flight themselves; the
        // comparison is to catch only what the refused action changes.
        const TDataRow missile = PlayerMissile;
        // The log keeps growing over the cases, so its length before the action marks where this
        // case's lines begin.
        const size_t first = CombatLogLines().size();
        ResolvePlayerAction(Skill::FireMissiles);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8) << c.name;
        EXPECT_EQ(PlayerMissile, missile) << c.name;
        if (c.topic) {
            ASSERT_EQ(boxes.Count(), 1u) << c.name;
            EXPECT_EQ(boxes[0].topic, c.topic) << c.name;
            EXPECT_EQ(boxes[0].text, c.text) << c.name;
        } else {
            // Without shields the combat is lost; the launcher says nothing.
            for (const ShownBox& box : boxes.Boxes()) EXPECT_NE(box.topic, "N/A") << c.name;
        }
        const std::vector<std::string> lines = LogFrom(first);
        if (c.logged) {
            EXPECT_EQ(lines, std::vector<std::string>{"Firing missile - " + c.text}) << c.name;
        } else {
            for (const std::string& line : lines) EXPECT_EQ(line.find("Firing missile"), std::string::npos) << c.name;
        }
    }

    // A ship without missiles still fires with "Launch bombers" on its bar.
    Prepare(unarmed);
    SkillBar[BarSlot::LastRandom] = Skill::LaunchBombers;
    ResolvePlayerAction(Skill::FireMissiles);
    EXPECT_EQ(PlayerMissile[Missile::Flying], 1);
}

TEST_F(Missiles, TheVolleysFlightAndTheLaunchersReloadFollowTheModelTheEventAndTheBombers)
{
    // The expected flight is a rule rather than a number, because the impact turns depend on the
    // ship class that the table search finds. The reload is a plain number per model.
    struct Case {
        int32_t model;
        int32_t event;  // 0: none
        bool bombers;
        int32_t extraTurns;  // the flight beyond the model's impact turns + 1, as a function below
        int32_t reload;
    };
    enum { Plus1, Base, Double, One };
    // Bombers cut the flight to one turn and shorten the reload, from 4 to 0 for the standard
    // missile and from 100000 to 8 for AntiMatter. Close quarters also cut the flight to one turn
    // but leave the reload at 4.
    const Case cases[] = {
        {StandardMk1, 0, false, Plus1, 4},
        {MissileModel::DummyMissile, 0, false, Base, 2},
        {MissileModel::ProtonTorpedo, 0, false, Base, 8},
        {MissileModel::AntiMatter, 0, false, Plus1, 100000},
        {StandardMk1, CombatEventType::LongRange, false, Double, 4},
        {MissileModel::ProtonTorpedo, CombatEventType::LongRange, false, Plus1, 8},
        {StandardMk1, CombatEventType::CloseQuarters, false, One, 4},
        {StandardMk1, 0, true, One, 0},
        {MissileModel::AntiMatter, 0, true, One, 8},
    };
    for (const Case& c : cases) {
        Prepare();
        PlayerShip[Ship::MissileType] = c.model;
        if (c.event != 0) {
            CombatEvent[CombatEv::InForce] = 1;
            CombatEvent[CombatEv::Type] = c.event;
        }
        if (c.bombers) SetEffect(PlayerEffects, 1, Skill::LaunchBombers, 3);
        // Flight and cost are looked up before firing, with the same ship class and model that the
        // action will use.
        const int32_t base = GetMissileImpactTurns(PlayerShip[Ship::ShipClass], c.model);
        const int32_t cost = GetMissileApCost(PlayerShip[Ship::ShipClass], c.model);
        ResolvePlayerAction(Skill::FireMissiles);
        // With 3 impact turns, Plus1 expects 4, Base 3, Double 8 and One 1; the doubling takes in
        // the added turn.
        const int32_t expected = c.extraTurns == Plus1    ? base + 1
                                 : c.extraTurns == Base   ? base
                                 : c.extraTurns == Double ? 2 * (base + 1)
                                                          : 1;
        EXPECT_EQ(PlayerMissile[Missile::Flying], 1) << c.model;
        EXPECT_EQ(PlayerMissile[Missile::TurnsToImpact], expected) << c.model << " event " << c.event;
        EXPECT_EQ(PlayerShip[Ship::MissileReload], c.reload) << c.model << " event " << c.event;
        // A volley with bombers out is free. Otherwise at least one point is paid, even if the
        // table gives a cost of 0.
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8 - (c.bombers ? 0 : std::max(cost, 1))) << c.model;
    }
    EXPECT_TRUE(Logged("Firing missile - You fire a missile at the enemy ship."));

    // The highest rank saves a point, down to one.
    Prepare();
    // At rank 8 a cost of 3 becomes 2, while a cost of 1 stays 1, because a shot without bombers
    // is not to become free.
    Player[PlayerF::Rank] = 8;
    const int32_t cost = GetMissileApCost(PlayerShip[Ship::ShipClass], StandardMk1);
    ResolvePlayerAction(Skill::FireMissiles);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8 - std::max(cost - 1, 1));
}

TEST_F(Missiles, AVolleyFliesTurnByTurnAndHitsWhenItsTimeHasCome)
{
    ResolvePlayerAction(Skill::FireMissiles);
    const int32_t turns = PlayerMissile[Missile::TurnsToImpact];
    const int32_t shields = EnemyShip[Ship::Shields];
    // The loop stops one turn short of the impact. With a flight of 4, three calls must leave the
    // volley in flight and the shields untouched, and the fourth call, after the loop, lands the
    // hit and clears the flight.
    for (int32_t turn = 1; turn < turns; ++turn) {
        ResolveMissileVolleys();
        EXPECT_EQ(PlayerMissile[Missile::Flying], 1) << turn;
        EXPECT_EQ(EnemyShip[Ship::Shields], shields) << turn;
    }
    ResolveMissileVolleys();
    EXPECT_EQ(PlayerMissile[Missile::Flying], 0);
    EXPECT_LT(EnemyShip[Ship::Shields], shields);
}

TEST_F(Missiles, EcmIsRefusedWithoutAnEnemyMissileOrAgainstItsProtectionAndMayMisleadIt)
{
    // Both refusals show, one after the other; the tutorial's ECM step still passes.
    SetEffect(EnemyEffects, 1, Skill::EcmProtection, 2);
    TutorialActive = 1;
    TutorialStep = 16;
    ResolvePlayerAction(Skill::Ecm);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"No enemy missile!", "ECM protection!"}));
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8);
    EXPECT_EQ(TutorialStep, 17);

    // At the tutorial's step the attempt cannot fail.
    Prepare();
    // Prepare has switched the tutorial off and the refused attempt has moved the step to 17, so
    // both are set again for the second attempt.
    LaunchEnemyMissile(StandardMk1, 3);
    TutorialActive = 1;
    TutorialStep = 16;
    // A draw of 99 is a roll of 100, which fails against any chance up to the cap of 90. Success
    // can therefore come only from the tutorial.
    SeedForDraws([](const std::vector<int32_t>& d) { return d[0] == 99; }, 1);
    ResolvePlayerAction(Skill::Ecm);
    EXPECT_EQ(EnemyMissile[Missile::Flying], 0);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8 - GetEcmApCost(PlayerShip[Ship::ShipClass], 0));
    EXPECT_TRUE(Logged("ECM - Your ECM is able to mislead the enemy missile."));
}

TEST_F(Missiles, TheEcmChanceTakesItsModifiersAndIsCappedAt90)
{
    struct Case {
        const char* name;
        int32_t ecm;
        int32_t enemyModel;
        std::vector<int32_t> effects;
        int32_t rank;
        size_t rollDraw = 0;  // the plasma net draws its own roll before the hit's
    };
    const Case cases[] = {
        {"plain", 0, StandardMk1, {}, 5},
        {"reconfigured", 0, StandardMk1, {Skill::EcmReconfigure}, 5},
        {"reconfigured II at the highest rank", 0, StandardMk1, {Skill::EcmReconfigure2}, 8},
        {"anti-mine against a mine", EcmModel::AntiMine, MissileModel::MineMk1, {Skill::EcmReconfigure2}, 8},
        {"plasma net", EcmModel::PlasmaNet, StandardMk1, {}, 5, 1},
    };
    for (const Case& c : cases) {
        const int32_t shipClass = MissileCarrier();
        // Rebuilds the chance in the order in which the modifiers apply, with whole-number
        // division. A base of 40 gains 5 from the first reconfiguration or 20 from the second.
        // With the second, an anti-mine ECM and the highest rank it goes 40, 60, 120, 125 and is
        // then capped at 90.
        int32_t expected = GetEcmChance(shipClass, c.ecm) + GetMissileEcmResistance(CapitalShip(), c.enemyModel);
        for (const int32_t effect : c.effects) expected += effect == Skill::EcmReconfigure ? expected / 8 : expected / 2;
        if (c.ecm == EcmModel::AntiMine) expected *= 2;
        if (c.rank == 8) expected += 5;
        expected = std::min(expected, 90);
        // Run again before every roll that MeasureChance tries, so the missile is back in flight
        // and the effects stand in the same slots each time.
        const auto arrange = [&c] {
            Prepare();
            PlayerShip[Ship::EcmType] = c.ecm;
            Player[PlayerF::Rank] = c.rank;
            int32_t slot = 1;
            for (const int32_t effect : c.effects) SetEffect(PlayerEffects, slot++, effect, 2);
            LaunchEnemyMissile(c.enemyModel, 3);
        };
        // MeasureChance cannot return less than 1, so a computed chance of 0 or below is compared
        // as 1.
        EXPECT_EQ(MeasureChance(Skill::Ecm, arrange, c.rollDraw, [] { return EnemyMissile[Missile::Flying] == 0; }),
                  std::max(expected, 1))
            << c.name;
    }
}

// Without a target the launch is refused and costs nothing; with one it costs 3 points, whether it
// succeeds or not.
TEST_F(Missiles, InterceptorsGoForTheBombersFirstAndForTheMissileOnlyWhenTheyFail)
{
    boxes.Clear();
    ResolvePlayerAction(Skill::LaunchInterceptor);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "There are no enemy bombers or missiles launched.");
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8);

    struct Case {
        const char* name;
        bool bombers, missile, escorts;
        int32_t bomberRoll, missileRoll;  // 0: not rolled
        bool bombersLeft, missileLeft;
        std::string line;
    };
    // The rolls sit at the borders of the chances. Bombers fall at 59 and escape at 60; escorts
    // halve that 60 to 30, so 30 already fails. The missile falls at 79 without escorts, and with
    // them at 39 but not at 40.
    const Case cases[] = {
        {"bombers down, missile not tried", true, true, false, 59, 0, false, true,
         "Interceptors - Your interceptors are able to destroy enemy bombers."},
        {"bombers escape, missile down", true, true, false, 60, 79, true, false,
         "Interceptors - Your interceptors are able to destroy the enemy missile."},
        {"escorts halve both", true, true, true, 30, 40, true, true,
         "ECM - Your interceptors return unsuccessfully to your ship."},
        {"missile alone", false, true, true, 0, 39, false, false,
         "Interceptors - Your interceptors are able to destroy the enemy missile."},
    };
    for (const Case& c : cases) {
        Prepare();
        int32_t slot = 1;
        if (c.bombers) SetEffect(EnemyEffects, slot++, Skill::LaunchBombers, 3);
        if (c.escorts) SetEffect(EnemyEffects, slot++, Skill::LaunchEscorts, 3);
        if (c.missile) LaunchEnemyMissile(StandardMk1, 3);
        // The missile is rolled for right after the bombers, when they escape.
        std::vector<int32_t> rolls;
        // A roll of 0 is left out, so the list holds just the draws this case makes, in order. In
        // the last case the missile's roll is therefore the first draw.
        if (c.bomberRoll) rolls.push_back(c.bomberRoll);
        if (c.missileRoll) rolls.push_back(c.missileRoll);
        SeedForDraws(
            [&rolls](const std::vector<int32_t>& d) {
                for (size_t i = 0; i < rolls.size(); ++i)
                    if (d[i] + 1 != rolls[i]) return false;
                return true;
            },
            rolls.size());
        const size_t first = CombatLogLines().size();
        ResolvePlayerAction(Skill::LaunchInterceptor);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5) << c.name;
        // The search gives the effect's slot, counted from 1, or 0 if it is not active. In the
        // last case no bombers were launched, so none are expected to be left.
        EXPECT_EQ(FindEnemyEffect(Skill::LaunchBombers) > 0, c.bombersLeft) << c.name;
        EXPECT_EQ(EnemyMissile[Missile::Flying] == 1, c.missileLeft) << c.name;
        EXPECT_EQ(LogFrom(first), std::vector<std::string>{c.line}) << c.name;
    }
}

TEST_F(Missiles, WingsLaunchForFiveTurnsAndRefuelOneAtATimeBombersFirst)
{
    ResolvePlayerAction(Skill::Refueling);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "You have not launched any bombers or escort fighters, which you could refuel.");

    ResolvePlayerAction(Skill::LaunchBombers);
    ResolvePlayerAction(Skill::LaunchEscorts);
    // The two launches cost 6 of the 8 points together.
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 2);
    EXPECT_EQ(PlayerEffects[FindPlayerEffect(Skill::LaunchBombers)][Effect::TurnsLeft], 5);
    EXPECT_EQ(PlayerEffects[FindPlayerEffect(Skill::LaunchEscorts)][Effect::TurnsLeft], 5);
    EXPECT_TRUE(Logged("Launch bombers - You activate your \"Launch bombers\" ability."));
    EXPECT_TRUE(Logged("Launch escorts - You activate your \"Launch escorts\" ability."));

    boxes.Clear();
    // A second launch while the first wing is out is refused with a box and a log line.
    ResolvePlayerAction(Skill::LaunchBombers);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_TRUE(Logged("Launch bombers - This ability is already active and cannot be activated twice. You can see "
                       "the active abilities at the top left corner of your screen."));

    // The launches have used up most of the points; a full 8 lets both refuelings below be paid,
    // at 4 points in total.
    PlayerShip[Ship::ActionPoints] = 8;
    ResolvePlayerAction(Skill::Refueling);
    EXPECT_EQ(FindPlayerEffect(Skill::LaunchBombers), 0);
    EXPECT_GT(FindPlayerEffect(Skill::LaunchEscorts), 0);
    // A recalled wing's skill goes into the last random slot of the bar, ready to be launched
    // again. The second refueling puts the escorts in that same slot, in place of the bombers.
    EXPECT_EQ(SkillBar[BarSlot::LastRandom], Skill::LaunchBombers);
    EXPECT_TRUE(Logged("Refueling - You order your bombers to return for fast refueling."));
    ResolvePlayerAction(Skill::Refueling);
    EXPECT_EQ(FindPlayerEffect(Skill::LaunchEscorts), 0);
    EXPECT_EQ(SkillBar[BarSlot::LastRandom], Skill::LaunchEscorts);
    EXPECT_TRUE(Logged("Refueling - You order your escort fighters to return for fast refueling."));
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 4);
}

} // namespace
