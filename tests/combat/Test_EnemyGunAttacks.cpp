// The enemy's gun attacks: cost, hit chance and damage worked out by hand from the Starwolf's
// laser (hit chance 45, damage 12, 2 AP) against a Starwolf, outside the tutorial and the veteran
// mode, below rank 4: the enemy's chance then loses a third after the effects and the computer.
#include "combat/CombatTurnFixture.h"
#include "combat/EnemyActions.h"
#include "state/GameData_Equipment.h"
#include "state/records/MissileRecord.h"

#include <vector>

namespace {

class EnemyGunAttacks : public CombatTurnTest {
protected:
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        Arrange();
    }

    static void Arrange(int32_t enemyClass = Starwolf)
    {
        SetShips(Starwolf, enemyClass);
        EnemyShip[Ship::ActionPoints] = 8;
        PlayerShip[Ship::Shields] = 1000;
    }

    static void SetEffects(TDataRow* effects, const std::vector<int32_t>& skills)
    {
        int32_t slot = 1;
        for (const int32_t skill : skills) SetEffect(effects, slot++, skill, 3);
    }

    // The guns' sound draws its variant, then the shot draws its roll: hit when roll + 1 < chance.
    static void SeedRoll(int32_t roll)
    {
        SeedForDraws([roll](const std::vector<int32_t>& draws) { return draws[1] == roll; }, 2);
    }

    static std::string LastLog() { return CombatLogLines().back().text; }
};

TEST_F(EnemyGunAttacks, HitChanceByEffectsComputerAndAttack)
{
    const struct {
        const char* what;
        int32_t skill;
        std::vector<int32_t> enemyEffects, playerEffects;
        int32_t computer;
        int32_t chance;
    } cases[] = {
        {"plain volley", Skill::FireGuns, {}, {}, 0, 45 - 15},
        {"taunted", Skill::FireGuns, {}, {Skill::Taunt}, 0, 35 - 11},
        {"the player breaks away", Skill::FireGuns, {}, {Skill::BreakManouver}, 0, 30 - 10},
        {"discipline", Skill::FireGuns, {Skill::Discipline}, {}, 0, 75 - 25},
        {"target lock", Skill::FireGuns, {Skill::TargetLock}, {}, 0, 55 - 18},
        {"targeting computer", Skill::FireGuns, {}, {}, 2, 55 - 18},
        {"all three", Skill::FireGuns, {Skill::Discipline, Skill::TargetLock}, {}, 2, 95 - 31},
        {"focus beam", Skill::FocusBeam, {Skill::TargetLock}, {}, 0, 37 - 9},
        {"focus beam II", Skill::FocusBeam2, {Skill::TargetLock}, {}, 0, 37 - 9},
        {"scattergun", Skill::Scattergun, {}, {}, 0, 30 + 7},
        {"exploit", Skill::Exploit, {Skill::Emp}, {}, 0, 30},
        {"sharpshooter", Skill::FireGuns, {Skill::Sharpshooter}, {}, 0, 100},
    };
    for (const auto& c : cases) {
        for (const bool hit : {true, false}) {
            Arrange();
            SetEffects(EnemyEffects, c.enemyEffects);
            SetEffects(PlayerEffects, c.playerEffects);
            EnemyShip[Ship::TargetingComputer] = c.computer;
            SeedRoll(hit ? c.chance - 2 : c.chance - 1);
            ResolveEnemyAction(c.skill);
            EXPECT_EQ(PlayerShip[Ship::Shields] < 1000, hit) << c.what << (hit ? " hits" : " misses");
            EXPECT_EQ(FindEnemyEffect(Skill::Discipline), 0) << c.what << ": discipline is used up";
            EXPECT_EQ(FindEnemyEffect(Skill::Sharpshooter), 0) << c.what << ": so is the sharpshooter";
            if (c.skill == Skill::FocusBeam || c.skill == Skill::FocusBeam2) {
                EXPECT_EQ(FindEnemyEffect(Skill::TargetLock), 0) << c.what << ": the lock is used, hit or miss";
            }
        }
    }
}

// Against a bigger ship in the veteran mode, discipline, lock and computer lift the chance to 100:
// it is held at 90, so a roll of 89 misses.
TEST_F(EnemyGunAttacks, TheHitChanceIsHeldAt90)
{
    for (const bool hit : {true, false}) {
        Arrange();
        ReadyPlayerShipForCombat(6);
        PlayerShip[Ship::Shields] = 1000;
        VeteranMode = 1;
        SetEffects(EnemyEffects, {Skill::Discipline, Skill::TargetLock});
        EnemyShip[Ship::TargetingComputer] = 2;
        SeedRoll(hit ? 88 : 89);
        ResolveEnemyAction(Skill::FireGuns);
        VeteranMode = 0;
        EXPECT_EQ(PlayerShip[Ship::Shields] < 1000, hit);
    }
}

TEST_F(EnemyGunAttacks, DamageByAttackEffectsAndThePlayersKeptPoints)
{
    const struct {
        const char* what;
        int32_t skill;
        std::vector<int32_t> enemyEffects, playerEffects;
        int32_t pointsKept;
        int32_t damage;
    } cases[] = {
        {"plain volley", Skill::FireGuns, {}, {}, 0, 12},
        {"focus beam", Skill::FocusBeam, {Skill::TargetLock}, {}, 0, 36},
        {"focus beam II", Skill::FocusBeam2, {Skill::TargetLock}, {}, 0, 48},
        {"scattergun", Skill::Scattergun, {}, {}, 0, 6},
        {"exploit", Skill::Exploit, {Skill::Emp}, {}, 0, 24},
        {"exploit II on EMP II", Skill::Exploit2, {Skill::Emp2}, {}, 0, 36},
        {"the player's manouvers", Skill::FireGuns, {}, {Skill::Manouvers}, 0, 15},
        {"the enemy's manouvers", Skill::FireGuns, {Skill::Manouvers}, {}, 0, 18},
        {"both manouvers", Skill::FireGuns, {Skill::Manouvers}, {Skill::Manouvers}, 0, 22},
        {"the player's Immelmann", Skill::FireGuns, {}, {Skill::Immelmann}, 0, 13},
        {"the enemy's Immelmann", Skill::FireGuns, {Skill::Immelmann}, {}, 0, 15},
        {"invulnerable with no points kept", Skill::FireGuns, {}, {Skill::Invulnerability}, 0, 12},
        {"invulnerable with one point kept: two quarters off", Skill::FireGuns, {}, {Skill::Invulnerability}, 1, 7},
        {"the player's focused shield", Skill::FocusBeam, {Skill::TargetLock}, {Skill::FocusedShield}, 0, 18},
    };
    for (const auto& c : cases) {
        Arrange();
        SetEffects(EnemyEffects, c.enemyEffects);
        SetEffects(PlayerEffects, c.playerEffects);
        PlayerShip[Ship::ActionPointsLeft] = c.pointsKept;
        SeedRoll(0);
        ResolveEnemyAction(c.skill);
        EXPECT_EQ(1000 - PlayerShip[Ship::Shields], c.damage) << c.what;
        EXPECT_NE(LastLog().find(" " + std::to_string(c.damage) + " pts. of damage."), std::string::npos)
            << c.what << ": " << LastLog();
    }
}

TEST_F(EnemyGunAttacks, CostsConditionsAndMessages)
{
    const struct {
        const char* what;
        int32_t skill;
        int32_t enemyClass;
        std::vector<int32_t> enemyEffects;
        int32_t cost;  // 0: refused
        const char* logLine;
    } cases[] = {
        {"plain volley", Skill::FireGuns, Starwolf, {}, 2, "Firing guns - Enemy fires his guns and causes 12 pts. of damage."},
        {"focus beam", Skill::FocusBeam, Starwolf, {Skill::TargetLock}, 5,
         "Focused fire - The enemy focuses the energy beams and causes 36 pts. of damage."},
        {"focus beam without a lock", Skill::FocusBeam, Starwolf, {}, 0, nullptr},
        {"scattergun", Skill::Scattergun, Starwolf, {}, 1,
         "Scattergun - The enemy reconfigures his guns and fires a sprayed volley causing 6 pts. of damage."},
        {"exploit", Skill::Exploit, Starwolf, {Skill::Emp}, 4,
         "Exploit - The enemy exploits you being stunned by an EMP and causes 24 pts. of damage."},
        {"exploit of a player not stunned", Skill::Exploit2, Starwolf, {}, 0, nullptr},
        {"a class without guns", Skill::FireGuns, 26, {}, 0, nullptr},
        {"the ShieldPlus device in force", Skill::FireGuns, 5, {Skill::ShipSpecial}, 0, nullptr},
        {"the minigun in force", Skill::FireGuns, 3, {Skill::ShipSpecial}, 1, nullptr},
    };
    for (const auto& c : cases) {
        Arrange(c.enemyClass);
        SetEffects(EnemyEffects, c.enemyEffects);
        const size_t logged = CombatLogLines().size();
        SeedRoll(0);
        ResolveEnemyAction(c.skill);
        EXPECT_EQ(8 - EnemyShip[Ship::ActionPoints], c.cost) << c.what;
        EXPECT_EQ(EnemyShip[Ship::EnemyWaitingForTimer], c.cost > 0 ? 1 : 0) << c.what;
        if (c.cost == 0) {
            EXPECT_EQ(CombatLogLines().size(), logged) << c.what;
        }
        if (c.logLine) {
            EXPECT_EQ(LastLog(), c.logLine) << c.what;
        }
    }
    // A miss.
    Arrange();
    SeedRoll(99);
    ResolveEnemyAction(Skill::FireGuns);
    EXPECT_EQ(Form15->EnemyMessage1.topic->Caption(), "Firing guns !!");
    EXPECT_EQ(LastLog(), "Firing guns - Enemy fires his guns, but misses you.");
    EXPECT_EQ(CombatLogLines().back().colour, LogEnemyColour);
}

TEST_F(EnemyGunAttacks, TheScattergunMayCatchThePlayersVolley)
{
    PlayerMissile[Missile::Flying] = 1;
    // Sound, hit roll, then the spray's roll against 20.
    SeedForDraws([](const std::vector<int32_t>& d) { return d[1] == 0 && d[2] + 1 < 20; }, 3);
    ResolveEnemyAction(Skill::Scattergun);
    EXPECT_EQ(PlayerMissile[Missile::Flying], 0);
    EXPECT_EQ(LastLog(), "Scattergun - The enemies sprayed scattergun volley hits your missile and destroys it.");
    EXPECT_EQ(CombatLogLines().back().colour, LogPlayerColour);
    EXPECT_EQ(Form15->EnemyMessage1.topic->Caption(), "Missile hit !!");
}

TEST_F(EnemyGunAttacks, ReflectionPutsPartOfTheHitOnTheEnemy)
{
    SetEffect(PlayerEffects, 1, Skill::ReflectionShield, 3);
    SetEffect(EnemyEffects, 1, Skill::TargetLock, 3);
    SeedRoll(0);
    ResolveEnemyAction(Skill::FocusBeam2);  // 48 pts.: 4 reflected
    EXPECT_EQ(1000 - PlayerShip[Ship::Shields], 44);
    EXPECT_EQ(EnemyShip[Ship::Shields], 100 - 4);
    EXPECT_EQ(FindPlayerEffect(Skill::ReflectionShield), 0);
    EXPECT_TRUE(Logged("Reflection shield - Your shields reflect some of the damage back to the enemy ship."));
}

TEST_F(EnemyGunAttacks, AgainstTheEnemysAntiPhaseEmitterReflectionOnlyShieldsThePlayer)
{
    Arrange(13);  // its special is the anti-phase emitter
    SetEffect(EnemyEffects, 1, Skill::ShipSpecial, 1);
    SetEffect(PlayerEffects, 1, Skill::ReflectionShield2, 3);
    const int32_t enemyShields = EnemyShip[Ship::Shields];
    SeedRoll(0);
    ResolveEnemyAction(Skill::FireGuns);
    const int32_t damage = GetGunDamage(13, 0);
    EXPECT_EQ(1000 - PlayerShip[Ship::Shields], damage - damage / 8);
    EXPECT_EQ(EnemyShip[Ship::Shields], enemyShields);
}

} // namespace
