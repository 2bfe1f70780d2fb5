// The enemy's attack actions and the frame around them, on a combat in the middle of a turn.
#include "combat/CombatTurnFixture.h"
#include "combat/EnemyActions.h"
#include "platform/Timer.h"
#include "state/GameData_Equipment.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/MissileRecord.h"


namespace {

// Sends one enemy action at a time through ResolveEnemyAction and reads the result from the global
// ship, missile and effect tables, the combat log and the messages on Form15. Chance is controlled
// by choosing a seed for the wanted draws just before the action, so nothing that draws may come
// in between.
class EnemyAttacks : public CombatTurnTest {
protected:
    static constexpr int32_t StarwolfRam = 100 / 5;  // a fifth of the Starwolf's class shields

    void SetUp() override
    {
        CombatTurnTest::SetUp();
        // An EMP takes 5 of these, so a second one could not be paid for without a refill. The
        // looping tests therefore set the points again for each case.
        EnemyShip[Ship::ActionPoints] = 8;
    }

    // The guns' sound draws its variant before the rolls of a ramming; the other attacks roll first.
    static void SeedFirstDraw(int32_t value)
    {
        // Asks for a seed whose first draw is exactly this value, which lets a test place a roll
        // right at the edge between hit and miss.
        SeedForDraws([value](const std::vector<int32_t>& d) { return d[0] == value; }, 1);
    }

    // Gives 0 when the effect is not in force, so a positive expected value also proves that the
    // effect exists.
    static int32_t EnemyEffectTurns(int32_t skill)
    {
        const int32_t slot = FindEnemyEffect(skill);
        return slot ? EnemyEffects[slot][Effect::TurnsLeft] : 0;
    }
    // Calling back() on an empty log would be undefined, so an empty log reads as an empty text
    // and the comparison simply fails.
    static std::string LastLog() { return CombatLogLines().empty() ? "" : CombatLogLines().back().text; }
};

TEST_F(EnemyAttacks, ARefusedActionIsSilentAndCostsNothing)
{
    const struct {
        const char* why;
        int32_t skill;
        std::function<void()> arrange;
    } cases[] = {
        {"no player volley to mislead", Skill::Ecm, [] {}},
        {"the orbital turret has no ECM action", Skill::Ecm,
         [] {
             EnemyShip[Ship::ShipClass] = 31;
             // The volley gives the ECM something to mislead, which leaves the ship class as the
             // ground for the refusal.
             PlayerMissile[Missile::Flying] = 1;
         }},
        {"a volley already in flight", Skill::FireMissiles, [] { EnemyMissile[Missile::Flying] = 1; }},
        {"reloading", Skill::FireMissiles, [] { EnemyShip[Ship::MissileReload] = 1; }},
        {"a photon torpedo is no weapon against a fighter", Skill::FireMissiles,
         [] { EnemyShip[Ship::MissileType] = 5; }},
        {"a class without missiles", Skill::FireMissiles, [] { EnemyShip[Ship::ShipClass] = 31; }},
        {"the EMP already jams", Skill::Emp, [] { SetEffect(EnemyEffects, 1, Skill::Emp, 2); }},
        {"no effect slot free", Skill::Emp2,
         [] {
             // Filled with an unrelated skill, so that the lack of room and not an EMP already in
             // force stops the action.
             for (int32_t slot = 1; slot <= LastEffectSlot; ++slot) SetEffect(EnemyEffects, slot, Skill::Taunt, 2);
         }},
        {"the sun's eruptions drown the EMP", Skill::Emp,
         [] {
             CombatEvent[CombatEv::InForce] = 1;
             CombatEvent[CombatEv::Type] = CombatEventType::SunEruptions;
         }},
        {"bombers out and a volley about to hit", Skill::LaunchInterceptor,
         [] {
             // Bombers alone or a volley alone are accepted as targets in the interceptor test
             // further down; here both are present and the action is refused.
             SetEffect(PlayerEffects, 1, Skill::LaunchBombers, 2);
             PlayerMissile[Missile::Flying] = 1;
             PlayerMissile[Missile::TurnsToImpact] = 1;
         }},
        {"nothing to intercept", Skill::LaunchInterceptor, [] {}},
        {"too few action points", Skill::Ramming, [] { EnemyShip[Ship::ActionPoints] = 4; }},
    };
    for (const auto& c : cases) {
        SetShips(Starwolf, Starwolf);
        EnemyShip[Ship::ActionPoints] = 8;
        c.arrange();
        // Read after arrange, because the last case lowers the points itself.
        const int32_t ap = EnemyShip[Ship::ActionPoints];
        const size_t logged = CombatLogLines().size();
        ResolveEnemyAction(c.skill);
        EXPECT_EQ(EnemyShip[Ship::ActionPoints], ap) << c.why;
        // An accepted action sets this flag to 1, as the missile test checks.
        EXPECT_EQ(EnemyShip[Ship::EnemyWaitingForTimer], 0) << c.why;
        EXPECT_EQ(CombatLogLines().size(), logged) << c.why;
        EXPECT_FALSE(Form15->TimerEnemyMessage->Enabled()) << c.why;
        EXPECT_EQ(PlayerShip[Ship::Shields], 100) << c.why;
    }
}

TEST_F(EnemyAttacks, AMissileFliesAndReloadsByItsModelTheEventAndTheBombers)
{
    // The cases state what the action makes of these table values. If the table gave 3 turns, a
    // plain missile would need 4 and one at long range 2 * 3 + 1 = 7, while close quarters and the
    // bombers fix the flight at 2.
    const int32_t turns = GetMissileImpactTurns(Starwolf, 0);
    const int32_t dummyTurns = GetMissileImpactTurns(Starwolf, 2);
    const struct {
        const char* what;
        int32_t model;
        int32_t event;
        bool bombers;
        // The reload is counted in turns; 100000 outlasts a combat, so that missile cannot be
        // fired again. Carried by the bombers, the same model reloads in 9 and a plain missile in
        // 0.
        int32_t impact, reload;
    } cases[] = {
        {"a plain missile", 0, 0, false, turns + 1, 5},
        {"a dummy missile", 2, 0, false, dummyTurns, 2},
        {"a proton torpedo", 6, 0, false, GetMissileImpactTurns(Starwolf, 6), 10},
        {"an anti-matter missile, once a combat", 10, 0, false, GetMissileImpactTurns(Starwolf, 10) + 1, 100000},
        {"long range", 0, CombatEventType::LongRange, false, 2 * turns + 1, 5},
        {"long range, dummy", 2, CombatEventType::LongRange, false, dummyTurns + 1, 2},
        {"close quarters", 0, CombatEventType::CloseQuarters, false, 2, 5},
        {"the bombers carry it", 0, 0, true, 2, 0},
        {"the bombers carry anti-matter", 10, 0, true, 2, 9},
    };
    for (const auto& c : cases) {
        // The loop relies on SetShips to start afresh: a volley still flying from the case before
        // would have the next shot refused.
        SetShips(Starwolf, Starwolf);
        EnemyShip[Ship::ActionPoints] = 8;
        EnemyShip[Ship::MissileType] = c.model;
        PlayerShip[Ship::ShipClass] = 6;  // a torpedo needs a target above fighter size
        if (c.event) {
            CombatEvent[CombatEv::InForce] = 1;
            CombatEvent[CombatEv::Type] = c.event;
        }
        if (c.bombers) SetEffect(EnemyEffects, 1, Skill::LaunchBombers, 3);
        ResolveEnemyAction(Skill::FireMissiles);
        EXPECT_EQ(EnemyMissile[Missile::Flying], 1) << c.what;
        EXPECT_EQ(EnemyMissile[Missile::TurnsToImpact], c.impact) << c.what;
        EXPECT_EQ(EnemyShip[Ship::MissileReload], c.reload) << c.what;
        // A missile carried by the bombers costs the ship no action points.
        const int32_t cost = c.bombers ? 0 : GetMissileApCost(Starwolf, c.model);
        EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8 - cost) << c.what;
        EXPECT_EQ(EnemyShip[Ship::EnemyWaitingForTimer], 1) << c.what;
        EXPECT_EQ(LastLog(), "Firing missile - Enemy fires a missile at your ship.") << c.what;
        EXPECT_EQ(Form15->EnemyMessage1.topic->Caption(), "Firing missile !!") << c.what;
    }
}

TEST_F(EnemyAttacks, EcmMisleadsTheVolleyBelowItsChance)
{
    // ECM model 1 of a Starwolf against the player's plain missile: the table's chance less a third,
    // with the missile's resistance.
    EnemyShip[Ship::EcmType] = 1;
    const int32_t base = GetEcmChance(Starwolf, 1);
    // The third is an integer division: a table chance of 50 would become 50 - 16 = 34 before the
    // missile's resistance is added.
    const int32_t chance = base - base / 3 + GetMissileEcmResistance(Starwolf, 0);
    // Keeps chance - 2 a draw that can really occur; no seed could produce a negative one.
    ASSERT_GT(chance, 2);
    for (const bool hit : {true, false}) {
        PlayerMissile[Missile::Flying] = 1;
        PlayerMissile[Missile::TurnsToImpact] = 2;
        EnemyShip[Ship::ActionPoints] = 8;
        // The draw plus one has to stay below the chance. At a chance of 30 a draw of 28 counts as
        // 29 and misleads the volley, while 29 counts as 30 and fails.
        SeedFirstDraw(hit ? chance - 2 : chance - 1);
        ResolveEnemyAction(Skill::Ecm);
        EXPECT_EQ(PlayerMissile[Missile::Flying], hit ? 0 : 1);
        EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8 - GetEcmApCost(Starwolf, 1));
        EXPECT_EQ(LastLog(), hit ? "ECM - Enemy ECM is able to mislead your missile."
                                 : "ECM - Enemy ECM fails and your missile is still on track.");
    }
    // The player's ECM protection leaves the enemy no chance.
    SetEffect(PlayerEffects, 1, Skill::EcmProtection, 2);
    PlayerMissile[Missile::Flying] = 1;
    // The lowest draw there is, which would have succeeded at the chance used in the loop.
    SeedFirstDraw(0);
    ResolveEnemyAction(Skill::Ecm);
    EXPECT_EQ(PlayerMissile[Missile::Flying], 1);
}

// The expected chances follow integer quarters of 50: 50 / 4 gives 12, a quarter of 12 gives 3,
// and 50 less 12 gives 38.
TEST_F(EnemyAttacks, EmpChanceFallsWithThePlayersResistances)
{
    const struct {
        const char* what;
        int32_t skill;
        std::vector<int32_t> playerEffects;
        int32_t chance;
    } cases[] = {
        {"plain EMP", Skill::Emp, {}, 50},
        {"EMP resistance", Skill::Emp, {Skill::EmpResistance}, 12},
        {"resistance and hardening II", Skill::Emp, {Skill::EmpResistance, Skill::EmpHardening2}, 3},
        {"hardening", Skill::Emp, {Skill::EmpHardening}, 38},
        {"EMP II ignores them", Skill::Emp2, {Skill::EmpResistance, Skill::EmpHardening2}, 50},
    };
    for (const auto& c : cases) {
        for (const bool hit : {true, false}) {
            SetShips(Starwolf, Starwolf);
            EnemyShip[Ship::ActionPoints] = 8;
            int32_t slot = 1;
            for (const int32_t effect : c.playerEffects) SetEffect(PlayerEffects, slot++, effect, 2);
            // Here the draw itself has to be below the chance, one step more generous than the ECM
            // roll: at 50 a draw of 49 hits and 50 misses.
            SeedFirstDraw(hit ? c.chance - 1 : c.chance);
            ResolveEnemyAction(c.skill);
            // The 5 points are spent on a miss as well as on a hit.
            EXPECT_EQ(EnemyShip[Ship::ActionPoints], 3) << c.what;
            // The jamming of the player's ship is kept in the enemy's own table, under the skill
            // that caused it.
            EXPECT_EQ(FindEnemyEffect(c.skill) > 0, hit) << c.what;
            const std::string prefix = c.skill == Skill::Emp ? "EMP - " : "EMP II - ";
            EXPECT_EQ(LastLog(), prefix + (hit ? "You are hit by enemy EMP fire! Your ship systems are jammed!"
                                               : "The enemy EMP fire misses you!"))
                << c.what;
        }
    }
}

TEST_F(EnemyAttacks, RammingHitsBothShipsThroughThePlayersDefences)
{
    const struct {
        const char* what;
        std::vector<int32_t> playerEffects;
        // The undefended ramming costs both ships 20. The first reflection shield moves 1 point
        // from the player to the enemy, giving 19 and 20, the second moves 2, giving 18 and 22.
        // The focused shields lower the damage for both ships alike.
        int32_t playerLoss, enemyLoss;
        std::string lastPlayerTopic;
    } cases[] = {
        {"no defence", {}, StarwolfRam, StarwolfRam, ""},
        {"reflection shield", {Skill::ReflectionShield}, 19, 19 + 1, "Reflection shield !!"},
        {"reflection shield II", {Skill::ReflectionShield2}, 18, 18 + 2, "Reflection shield II !!"},
        {"both focused shields", {Skill::FocusedShield, Skill::FocusedShield2}, 3, 3, "Focused shield  II !!"},
    };
    for (const auto& c : cases) {
        SetShips(Starwolf, Starwolf);
        EnemyShip[Ship::ActionPoints] = 8;
        int32_t slot = 1;
        for (const int32_t effect : c.playerEffects) SetEffect(PlayerEffects, slot++, effect, 2);
        // The first draw goes to the sound, the second decides the hit and the third the stun. A
        // second draw up to 58 hits, and a third of 19 or more leaves the player unstunned.
        SeedForDraws([](const std::vector<int32_t>& d) { return d[1] + 1 < 60 && d[2] + 1 >= 20; }, 3);
        ResolveEnemyAction(Skill::Ramming);
        EXPECT_EQ(PlayerShip[Ship::Shields], 100 - c.playerLoss) << c.what;
        EXPECT_EQ(EnemyShip[Ship::Shields], 100 - c.enemyLoss) << c.what;
        EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8 - GetEnemySkillApCost(Skill::Ramming)) << c.what;
        for (const int32_t effect : c.playerEffects) EXPECT_EQ(FindPlayerEffect(effect), 0) << c.what << " used up";
        if (!c.lastPlayerTopic.empty()) {
            EXPECT_EQ(Form15->PlayerMessage1.topic->Caption(), c.lastPlayerTopic) << c.what;
        }
        EXPECT_EQ(LastLog(), "Ramming - The enemy rams your ship causing " + std::to_string(c.playerLoss) +
                                 " pts. of damage to his and your ship.")
            << c.what;
        EXPECT_EQ(CombatLogLines().back().colour, LogPlayerColour) << c.what;
        // A stun would show up as an enemy EMP effect, so finding none confirms that the third
        // draw prevented it.
        EXPECT_EQ(FindEnemyEffect(Skill::Emp), 0) << c.what;
    }
}

TEST_F(EnemyAttacks, TheCollisionStunsThePlayerAndBreaksTheTractorBeams)
{
    for (const int32_t ramming : {Skill::Ramming, Skill::Ramming2}) {
        SetShips(Starwolf, Starwolf);
        EnemyShip[Ship::ActionPoints] = 8;
        SetEffect(PlayerEffects, 1, Skill::TractorBeam, 4);
        SetEffect(EnemyEffects, 1, Skill::TractorBeam, 4);
        // The same hit as in the test above, but with a third draw of at most 18, which brings on
        // the stun.
        SeedForDraws([](const std::vector<int32_t>& d) { return d[1] + 1 < 60 && d[2] + 1 < 20; }, 3);
        ResolveEnemyAction(ramming);
        EXPECT_EQ(FindPlayerEffect(Skill::TractorBeam), 0);
        EXPECT_EQ(FindEnemyEffect(Skill::TractorBeam), 0);
        // Ramming jams for a fixed 3 turns, Ramming II for the duration the skill table gives an
        // EMP.
        EXPECT_EQ(EnemyEffectTurns(Skill::Emp),
                  ramming == Skill::Ramming ? 3 : GetCombatSkillDuration(Skill::Emp));
        ASSERT_FALSE(boxes.Topics().empty());
        EXPECT_EQ(boxes.Topics().back(), "Immobilized !!");
        EXPECT_EQ(LastLog(), "Immobilized - The collision causes an electro-magnetic pulse that immobilizes your ship "
                             "and breaks the tractor beam.");
        EXPECT_EQ(CombatLogLines().back().colour, LogEnemyColour);
    }
    // A miss: nobody is hurt.
    SetShips(Starwolf, Starwolf);
    EnemyShip[Ship::ActionPoints] = 8;
    // A second draw of 59 or more is a miss. No stun roll matters after that, so two draws are
    // enough to choose the seed.
    SeedForDraws([](const std::vector<int32_t>& d) { return d[1] + 1 >= 60; }, 2);
    ResolveEnemyAction(Skill::Ramming2);
    EXPECT_EQ(PlayerShip[Ship::Shields], 100);
    EXPECT_EQ(Form15->EnemyMessage1.topic->Caption(), "Ramming II !!");
    EXPECT_EQ(LastLog(), "Ramming II - You are able to move your ship out of the way and the enemy ramming manouver "
                         "fails.");
}

TEST_F(EnemyAttacks, InterceptorsGoForTheBombersFirstThenTheVolley)
{
    // Bombers out: the interceptors shoot them down (60, halved by the player's escorts).
    SetEffect(PlayerEffects, 1, Skill::LaunchBombers, 3);
    // Counts as 59, just under the 60 needed against the bombers.
    SeedFirstDraw(58);
    ResolveEnemyAction(Skill::LaunchInterceptor);
    EXPECT_EQ(FindPlayerEffect(Skill::LaunchBombers), 0);
    EXPECT_EQ(LastLog(), "Interceptors - Enemy interceptors are able to destroy your bombers.");
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8 - GetEnemySkillApCost(Skill::LaunchInterceptor));

    SetEffect(PlayerEffects, 1, Skill::LaunchBombers, 3);
    SetEffect(PlayerEffects, 2, Skill::LaunchEscorts, 3);
    // The escorts halve 60 to 30; this draw counts as 30 and is the first to fail.
    SeedFirstDraw(29);
    ResolveEnemyAction(Skill::LaunchInterceptor);
    EXPECT_GT(FindPlayerEffect(Skill::LaunchBombers), 0);
    EXPECT_EQ(LastLog(), "Interceptors - Enemy interceptors return unsuccessfully to their ship.");

    // A volley one turn from impact, without bombers.
    PlayerEffects[1][Effect::Active] = 0;
    PlayerEffects[2][Effect::Active] = 0;
    // With the bombers still out, a volley this close would have the action refused, hence the two
    // slots cleared above.
    PlayerMissile[Missile::Flying] = 1;
    PlayerMissile[Missile::TurnsToImpact] = 1;
    EnemyShip[Ship::ActionPoints] = 8;
    // This draw would fail against the bombers' 60, so it also shows that a volley is intercepted
    // at a better chance.
    SeedFirstDraw(78);
    ResolveEnemyAction(Skill::LaunchInterceptor);
    EXPECT_EQ(PlayerMissile[Missile::Flying], 0);
    EXPECT_EQ(LastLog(), "Interceptors - Enemy interceptors are able to destroy your missile.");
}

TEST_F(EnemyAttacks, AUsedDrawnSkillLeavesTheBarUnlessPrecognitionGivesThePointsBack)
{
    const int32_t bar[] = {Skill::Taunt, Skill::Emp, Skill::Ramming, Skill::Flee};
    auto arrange = [&bar] {
        SetShips(Starwolf, Starwolf);
        EnemyShip[Ship::ActionPoints] = 8;
        // The four skills go to slots 5 to 8, which puts the EMP in slot 6. Evading stands apart
        // in slot 11, the last drawn slot, with a gap before it.
        std::copy(std::begin(bar), std::end(bar), EnemySkillBar + BarSlot::FirstRandom);
        EnemySkillBar[BarSlot::LastRandom] = Skill::Evading;
    };
    arrange();
    // No seed is needed, since the bar and the points change in the same way whether the EMP hits
    // or misses.
    ResolveEnemyAction(Skill::Emp);
    // The slots behind the used skill move down by one, gap included: Ramming goes from 7 to 6,
    // Flee from 8 to 7 and Evading from 11 to 10, which leaves 11 empty.
    EXPECT_EQ(EnemySkillBar[5], Skill::Taunt);
    EXPECT_EQ(EnemySkillBar[6], Skill::Ramming);
    EXPECT_EQ(EnemySkillBar[7], Skill::Flee);
    EXPECT_EQ(EnemySkillBar[10], Skill::Evading);
    EXPECT_EQ(EnemySkillBar[11], 0);

    // Refused (too few points): it stays.
    arrange();
    EnemyShip[Ship::ActionPoints] = 2;
    ResolveEnemyAction(Skill::Emp);
    EXPECT_EQ(EnemySkillBar[6], Skill::Emp);

    arrange();
    SetEffect(EnemyEffects, 3, Skill::Precognition, 2);
    ResolveEnemyAction(Skill::Emp);
    // The 5 points come back and the EMP keeps its slot; in exchange the precognition is used up.
    EXPECT_EQ(EnemyShip[Ship::ActionPoints], 8);
    EXPECT_EQ(FindEnemyEffect(Skill::Precognition), 0);
    EXPECT_EQ(EnemySkillBar[6], Skill::Emp);

    // The fixed slots never empty.
    arrange();
    // Without a volley the ECM would be refused, and a refused action leaves the bar alone anyway,
    // so the check below would prove nothing.
    PlayerMissile[Missile::Flying] = 1;
    ResolveEnemyAction(Skill::Ecm);
    EXPECT_EQ(EnemySkillBar[BarSlot::Ecm], Skill::Ecm);
}

} // namespace
