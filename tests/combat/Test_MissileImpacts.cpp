/*
 * Checks how missiles in flight count down, strike and are weakened by the target's defences.
 * Launch fills a missile row, ResolveMissileVolleys advances both sides' missiles by one turn, and
 * the tests read the result from the shields, crew, effects and log. Cruise missiles take a
 * separate path through ResolveCruiseMissile, which depends on the turn number and needs no
 * launch. Since the state is global, SetUp empties the event and both missile rows so that a test
 * meets just the missiles it launches.
 */
#include "combat/CombatFixture.h"
#include "combat/CombatLog.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/MissileImpacts.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int32_t EnemyClass = 9;     // size 3
constexpr int32_t Heavy = 3;          // a missile model with no special rule
constexpr int32_t Python = 1;
constexpr int32_t Mine = 7;
constexpr int32_t EmpMissile = 8;
constexpr int32_t NuclearMine = 9;
// Starting shields of both ships, so a loss is this value minus what remains. Shields may go below
// zero, which keeps the subtraction exact even for hits far above 5000.
constexpr int32_t Shields = 5000;

// Returns the lowest class number with the given special, or 0 if there is none. Classes count
// from 1, so 0 cannot be mistaken for a class, and callers have to check for it.
int32_t ClassWithSpecial(int32_t special)
{
    for (int32_t shipClass = 1; shipClass <= LastShipClass; ++shipClass)
        if (GetShipClassValue(shipClass, ShipAttr::Special) == special) return shipClass;
    return 0;
}

class MissileImpacts : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        ClearCombatLog();
        EnemyShip[Ship::InPlay] = 1;
        EnemyShip[Ship::ShipClass] = EnemyClass;
        PlayerShip[Ship::Shields] = EnemyShip[Ship::Shields] = Shields;
        CombatEvent.fill(0);
        PlayerMissile.fill(0);
        EnemyMissile.fill(0);
    }
    // The model is stored in the ship row while the flight state is in the missile row, so both
    // must belong to the same side. With turns at 1 an ordinary missile lands in the next resolve
    // call.
    static void Launch(TDataRow& missile, TDataRow& ship, int32_t model, int32_t turns)
    {
        ship[Ship::MissileType] = model;
        missile[Missile::Flying] = 1;
        missile[Missile::TurnsToImpact] = turns;
    }
    // Searches the whole log since SetUp, so a match may come from an earlier step of the test.
    static bool Logged(const std::string& text) { return CombatLogText().find(text) != std::string::npos; }
};

} // namespace

TEST_F(MissileImpacts, ThePlayersHitIsCutByTheEnemysDefencesInOrder)
{
    const int32_t d = GetMissileDamage(PlayerClass, Heavy);
    // Keeps the reflected shares visible: above 24, d div 12 is at least 2 and d div 8 at least 3,
    // so a missing reflection cannot hide behind rounding to 0.
    ASSERT_GT(d, 24);
    // Takes a quarter off repeatedly, rounding at each step, so 100 goes to 75, 57 and 43.
    // Applying a single combined factor could differ by a point.
    auto quarterOff = [](int32_t damage, int times) {
        for (int i = 0; i < times; ++i) damage -= damage / 4;
        return damage;
    };
    struct Case {
        const char* name;
        std::vector<int32_t> enemyEffects;
        int32_t enemyApLeft, event;
        int32_t enemyLoss, playerLoss;
        std::vector<int32_t> effectsLeft;
    };
    // Reflection acts before focus. With d = 120, 10 points go back and the remaining 110 are
    // halved to 55; the other way round just 5 would go back, which the playerLoss column would
    // catch. Two action points left give three quarter cuts, and none left give no cut at all.
    // Shield codes cost three times the current shields, 15000, and the focused shield is used up
    // without reducing that.
    const Case cases[] = {
        {"plain hit", {}, 0, 0, d, 0, {}},
        {"invulnerable with 2 AP left", {Skill::Invulnerability}, 2, 0, quarterOff(d, 3), 0, {Skill::Invulnerability}},
        {"invulnerable without AP left", {Skill::Invulnerability}, 0, 0, d, 0, {Skill::Invulnerability}},
        {"reflection and focus", {Skill::ReflectionShield, Skill::FocusedShield}, 0, 0, (d - d / 12) / 2, d / 12, {}},
        {"reflection II", {Skill::ReflectionShield2}, 0, 0, d - d / 8, d / 8, {}},
        {"focus II stays up", {Skill::FocusedShield2}, 0, 0, d / 3, 0, {Skill::FocusedShield2}},
        {"shield codes", {Skill::FocusedShield}, 0, CombatEventType::ShieldCodes, 3 * Shields, 0, {}},
    };
    for (const Case& c : cases) {
        ClearAllEffects();
        for (int32_t effect : c.enemyEffects) AddEnemyEffect(effect);
        EnemyShip[Ship::ActionPointsLeft] = c.enemyApLeft;
        CombatEvent[CombatEv::InForce] = c.event ? 1 : 0;
        CombatEvent[CombatEv::Type] = c.event;
        // Both ships start each case at full shields, as the losses are measured from there and
        // the shield codes' damage depends on them.
        PlayerShip[Ship::Shields] = EnemyShip[Ship::Shields] = Shields;
        Launch(PlayerMissile, PlayerShip, Heavy, 1);
        ResolveMissileVolleys();
        EXPECT_EQ(Shields - EnemyShip[Ship::Shields], c.enemyLoss) << c.name;
        EXPECT_EQ(Shields - PlayerShip[Ship::Shields], c.playerLoss) << c.name;
        EXPECT_EQ(PlayerMissile[Missile::Flying], 0) << c.name;
        for (int32_t effect : c.enemyEffects) {
            // One-use defences must be gone after the hit and lasting ones still running.
            // FindEnemyEffect returns 0 for an effect that is not there.
            const bool left = std::find(c.effectsLeft.begin(), c.effectsLeft.end(), effect) != c.effectsLeft.end();
            EXPECT_EQ(FindEnemyEffect(effect) > 0, left) << c.name << " " << effect;
        }
    }
    // The log is not cleared between cases, so the line with the full damage d from the plain hit
    // can still be found here.
    EXPECT_TRUE(Logged("Missile hit - Your missile hits the enemy. " + std::to_string(d) + " pts. of damage caused."));
    EXPECT_TRUE(Logged("Reflection shield - The enemy shields reflect some of the damage back to you."));
}

TEST_F(MissileImpacts, TheEnemysHitIsCutByThePlayersDefencesAndTheAntiPhaseEmitter)
{
    const int32_t d = GetMissileDamage(EnemyClass, Heavy);
    AddPlayerEffect(Skill::ReflectionShield);
    Launch(EnemyMissile, EnemyShip, Heavy, 1);
    ResolveMissileVolleys();
    EXPECT_EQ(Shields - PlayerShip[Ship::Shields], d - d / 12);
    EXPECT_EQ(Shields - EnemyShip[Ship::Shields], d / 12);
    EXPECT_TRUE(Logged("Missile hit - You are hit by a missile. " + std::to_string(d - d / 12) + " pts."));

    PlayerShip[Ship::ShipClass] = ClassWithSpecial(ShipSpecial::AntiPhaseEmitter);
    ASSERT_GT(PlayerShip[Ship::ShipClass], 0);
    // The class alone is not enough for this setup: the ship special is also put in force as an
    // effect, and then the hit costs the player nothing.
    AddPlayerEffect(Skill::ShipSpecial);
    PlayerShip[Ship::Shields] = Shields;
    Launch(EnemyMissile, EnemyShip, Heavy, 1);
    ResolveMissileVolleys();
    EXPECT_EQ(PlayerShip[Ship::Shields], Shields);
}

TEST_F(MissileImpacts, MinesWaitForTheTargetsTractorBeam)
{
    Launch(PlayerMissile, PlayerShip, Mine, 1);
    // An ordinary missile with 1 turn left would land in the first of these calls. The mine's
    // counter must stand still through all five.
    for (int turn = 0; turn < 5; ++turn) ResolveMissileVolleys();
    EXPECT_EQ(EnemyShip[Ship::Shields], Shields);
    EXPECT_EQ(PlayerMissile[Missile::TurnsToImpact], 1);

    AddEnemyEffect(Skill::TractorBeam);
    ResolveMissileVolleys();
    EXPECT_LT(EnemyShip[Ship::Shields], Shields);
    // The beam that draws the mine in is used up by the impact.
    EXPECT_EQ(FindEnemyEffect(Skill::TractorBeam), 0);
    EXPECT_TRUE(Logged("Mine - The enemy tractor beam has been deactivated."));

    // The enemy's nuclear mine is also drawn in by the player's mark, which it leaves in place.
    Launch(EnemyMissile, EnemyShip, NuclearMine, 2);
    ResolveMissileVolleys();
    // Starting at 2 makes both outcomes visible without an impact: the counter holds at 2 while
    // nothing attracts the mine, then drops to 1 once the mark is there.
    EXPECT_EQ(EnemyMissile[Missile::TurnsToImpact], 2);
    AddPlayerEffect(Skill::Mark);
    ResolveMissileVolleys();
    EXPECT_EQ(EnemyMissile[Missile::TurnsToImpact], 1);
    EXPECT_GT(FindPlayerEffect(Skill::Mark), 0);
}

TEST_F(MissileImpacts, PythonMissilesSometimesDetonateEarly)
{
    int32_t early = 0;
    const int32_t volleys = 2000;
    for (uint64_t seed = 1; seed <= volleys; ++seed) {
        SeedRandom(seed);
        EnemyShip[Ship::Shields] = Shields;
        // With 2 turns to go a missile should still be flying after one resolve call, so a cleared
        // flag can only mean that it detonated early. Launching again also overwrites a missile
        // left over from the previous seed.
        Launch(PlayerMissile, PlayerShip, Python, 2);
        ResolveMissileVolleys();
        if (PlayerMissile[Missile::Flying] == 0) {
            ++early;
            EXPECT_EQ(EnemyShip[Ship::Shields], Shields);
        }
    }
    // Expects 6 in 100, which is 120 of the 2000 volleys, give or take 40. The seeds are fixed, so
    // the count is the same on each run.
    EXPECT_NEAR(early, volleys * 6 / 100, volleys / 50);
    EXPECT_TRUE(Logged("Your Python missile detonates early. No damage caused."));
}

TEST_F(MissileImpacts, EmpMissilesJamAndNuclearMinesKillCrew)
{
    Launch(PlayerMissile, PlayerShip, EmpMissile, 1);
    ResolveMissileVolleys();
    EXPECT_GT(FindPlayerEffect(Skill::Emp), 0);  // the enemy is jammed

    struct Case {
        int32_t crewmen, officers, marines, pirates;
    };
    for (const Case& c : {Case{40, 10, 30, 20}, Case{2, 0, 1, 0}, Case{0, 0, 0, 0}}) {
        const int32_t crew = c.crewmen + c.officers + c.marines + c.pirates;
        EnemyShip[Ship::Crewmen] = c.crewmen;
        EnemyShip[Ship::Officers] = c.officers;
        EnemyShip[Ship::Marines] = c.marines;
        EnemyShip[Ship::Pirates] = c.pirates;
        // Without the beam the mine would wait and kill nobody. It has to be added again for each
        // case because an impact removes it.
        AddEnemyEffect(Skill::TractorBeam);
        Launch(PlayerMissile, PlayerShip, NuclearMine, 1);
        ResolveMissileVolleys();
        const int32_t left = EnemyShip[Ship::Crewmen] + EnemyShip[Ship::Officers] + EnemyShip[Ship::Marines] +
                             EnemyShip[Ship::Pirates];
        EXPECT_GE(crew - left, crew / 10) << crew;
        // A tenth of the crew is the least loss, plus a random part below a quarter. A crew of 100
        // loses 10 to 34. For a crew of 3 or 0 the bounds become 0 and 1, so exactly nobody may
        // die, which also yields the log line checked at the end.
        EXPECT_LT(crew - left, crew / 10 + std::max(1, crew / 4)) << crew;
        // The sum could look right while one group had gone negative, so each kind of crew is
        // checked by itself.
        for (int field = Ship::Crewmen; field <= Ship::Pirates; ++field) EXPECT_GE(EnemyShip[field], 0);
    }
    EXPECT_TRUE(Logged("Nuclear radiation from your nuclear mine kills 0 enemy crewmen."));
}

TEST_F(MissileImpacts, ACruiseMissileStrikesFromTurnSix)
{
    EnemyShip[Ship::ShipClass] = 28;
    // Turn 5 is the last one without a strike, so the pair of calls pins the boundary on both
    // sides.
    CombatTurn = 5;
    ResolveCruiseMissile();
    EXPECT_EQ(PlayerShip[Ship::Shields], Shields);
    CombatTurn = 6;
    ResolveCruiseMissile();
    // The full 100000 is subtracted from 5000, leaving -95000: the shields are not held at zero.
    EXPECT_EQ(PlayerShip[Ship::Shields], Shields - 100000);
    EXPECT_TRUE(Logged("Interplanetary missile hit - You are hit by the missile. 100000 pts. of damage caused."));
}
