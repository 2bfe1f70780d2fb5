/*
 * Checks how the hit chance and gun damage of both sides are adjusted by rank, tutorial, veteran
 * mode, effects, combat events and crew. Tables of situations are written into the shared globals
 * one row at a time, and the modifier's result is compared with a figure worked out beforehand. As
 * the globals outlive a row, a loop has to rewrite each input that its table varies before it
 * calls the modifier.
 */
#include "combat/CombatTurnFixture.h"
#include "combat/HitChance.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/PlayerRecord.h"

namespace {

class HitChance : public CombatTurnTest {
protected:
    void SetUp() override
    {
        // The base setup goes first so that the values below have the last word.
        CombatTurnTest::SetUp();
        TutorialActive = 0;
        VeteranMode = 0;
        Player[PlayerF::Rank] = 5;
    }
    void TearDown() override
    {
        // Both flags are globals that would otherwise carry over into tests of other fixtures.
        TutorialActive = 0;
        VeteranMode = 0;
    }

    // Pirates are set to 0 so that the four given numbers make up the whole crew, whose mix
    // decides the bonus.
    static void SetCrew(int32_t crewmen, int32_t officers, int32_t marines, int32_t droids)
    {
        PlayerShip[Ship::Crewmen] = crewmen;
        PlayerShip[Ship::Officers] = officers;
        PlayerShip[Ship::Marines] = marines;
        PlayerShip[Ship::Pirates] = 0;
        PlayerShip[Ship::BattleDroids] = droids;
    }

    static void SetEvent(int32_t type)
    {
        // Type 0 also takes the event out of force, so a row without an event cancels that of the
        // row before.
        CombatEvent[CombatEv::InForce] = type > 0 ? 1 : 0;
        CombatEvent[CombatEv::Type] = type;
    }
};

// The defaults describe a rank 5 captain with no effects, event or crew, so a row spells out its
// fields up to the last one that differs. Rows are filled by position: a new field in the middle
// would shift the values of existing rows.
struct Situation {
    const char* name;
    int32_t rank = 5;
    bool tutorial = false;
    bool veteran = false;
    int32_t effect1 = 0, effect2 = 0;  // player effects
    int32_t event = 0;
    int32_t gunModel = 0;
    int32_t crewmen = 0, officers = 0, marines = 0, droids = 0;
};

TEST_F(HitChance, ThePlayersChanceFollowsRankTutorialVeteranModeAceEventsAndCrew)
{
    struct Case {
        Situation s;
        int32_t base;
        // Each step works on the rounded-down result of the one before. Rank 3 adds a second
        // fifth, 60 + 12 = 72, and the tutorial then a tenth, 72 + 7 = 79. Ace doubles 60 to 120,
        // and Ace of aces doubles that to 240. Veteran mode removes the rank and tutorial bonuses
        // but not Ace, hence 50 * 2 = 100.
        int32_t expected;
    };
    // Worked by hand: 50 + 50 div 5 = 60 before the later steps.
    const Case cases[] = {
        {{"seasoned captain"}, 50, 60},
        {{"beginner's rank", 3}, 50, 72},
        {{"tutorial", 5, true}, 50, 66},
        {{"tutorial at a beginner's rank", 3, true}, 50, 79},
        {{"veteran mode drops the bonuses", 3, true, true}, 50, 50},
        {{"Ace", 5, false, false, Skill::Ace}, 50, 120},
        {{"Ace and Ace of aces", 5, false, false, Skill::Ace, Skill::AceOfAces}, 50, 240},
        {{"veteran Ace", 5, false, true, Skill::Ace}, 50, 100},
        {{"long range, long-range laser", 5, false, false, 0, 0, CombatEventType::LongRange, GunModel::LongRangeLaser}, 50, 48},
        {{"long range, laser", 5, false, false, 0, 0, CombatEventType::LongRange, GunModel::Laser}, 50, 30},
        {{"close quarters, turbo-laser", 5, false, false, 0, 0, CombatEventType::CloseQuarters, GunModel::TurboLaser}, 50, 72},
        {{"close quarters, gatling", 5, false, false, 0, 0, CombatEventType::CloseQuarters, GunModel::Gatling}, 50, 72},
        {{"close quarters, laser", 5, false, false, 0, 0, CombatEventType::CloseQuarters, GunModel::Laser}, 50, 40},
        {{"shield drop", 5, false, false, 0, 0, CombatEventType::ShieldDrop}, 50, 30},
        {{"asteroids change nothing", 5, false, false, 0, 0, CombatEventType::Asteroids}, 50, 60},
        {{"crewmen and officers", 5, false, false, 0, 0, 0, 0, 45, 45, 0, 10}, 50, 66},
        {{"crewmen led by a few officers", 5, false, false, 0, 0, 0, 0, 90, 10}, 50, 79},
        {{"mostly marines", 5, false, false, 0, 0, 0, 0, 30, 0, 70}, 50, 54},
        {{"80 crewmen, 10 officers", 5, false, false, 0, 0, 0, 0, 80, 10, 0, 10}, 50, 72},
    };
    for (const Case& c : cases) {
        const Situation& s = c.s;
        // Rows without effects write no slot, so the effects of the row before must be removed
        // first.
        ClearAllEffects();
        Player[PlayerF::Rank] = s.rank;
        TutorialActive = s.tutorial;
        VeteranMode = s.veteran;
        if (s.effect1) SetEffect(PlayerEffects, 1, s.effect1, 2);
        if (s.effect2) SetEffect(PlayerEffects, 2, s.effect2, 2);
        SetEvent(s.event);
        PlayerShip[Ship::GunType] = s.gunModel;
        SetCrew(s.crewmen, s.officers, s.marines, s.droids);
        EXPECT_EQ(ModifyPlayerHitChance(c.base), c.expected) << s.name;
    }
}

TEST_F(HitChance, ThePlayersDamageFollowsAceOfAcesAndCrewOnly)
{
    struct Case {
        const char* name;
        int32_t effect;
        int32_t crewmen, officers, marines, droids;
        int32_t expected;
    };
    // 90 crewmen with 10 officers earn both a fifth and a tenth: 100 becomes 132, and Ace of aces
    // doubles it to 264. An even 45 and 45 earns the tenth alone, and a crew of 70 marines costs a
    // tenth.
    const Case cases[] = {
        {"no crew", 0, 0, 0, 0, 0, 100},
        {"Ace does not count", Skill::Ace, 0, 0, 0, 0, 100},
        {"Ace of aces", Skill::AceOfAces, 0, 0, 0, 0, 200},
        {"45 crewmen, 45 officers", 0, 45, 45, 0, 10, 110},
        {"90 crewmen, 10 officers", 0, 90, 10, 0, 0, 132},
        {"Ace of aces with 90 crewmen, 10 officers", Skill::AceOfAces, 90, 10, 0, 0, 264},
        {"70 marines", 0, 30, 0, 70, 0, 90},
        {"droids only", 0, 0, 0, 0, 20, 100},
    };
    for (const Case& c : cases) {
        ClearAllEffects();
        if (c.effect) SetEffect(PlayerEffects, 1, c.effect, 2);
        SetCrew(c.crewmen, c.officers, c.marines, c.droids);
        EXPECT_EQ(ModifyPlayerGunDamage(100), c.expected) << c.name;
    }
    // The last row left no effect running, so with the crew emptied veteran mode is the one thing
    // that could move the 100.
    VeteranMode = 1;
    SetCrew(0, 0, 0, 0);
    EXPECT_EQ(ModifyPlayerGunDamage(100), 100) << "the veteran mode changes no damage";
}

TEST_F(HitChance, TheEnemysChanceIsHeldBackAndHelpedByRankSizeVeteranModeAndEvents)
{
    struct Case {
        const char* name;
        int32_t playerClass;
        int32_t rank;
        bool tutorial, veteran;
        int32_t event, gunModel;
        int32_t expected;
    };
    // The base of 60 first loses a third, leaving 40, and the events work on that: long range
    // halves it to 20, or takes a fifth with the long-range laser (32), while close quarters adds
    // a fifth for the gatling (48) and takes a third from the laser (40 - 13 = 27). A shield drop,
    // which halves the player's chance, leaves the enemy's alone.
    const Case cases[] = {
        {"plain", Starwolf, 3, false, false, 0, 0, 40},
        {"rank 4", Starwolf, 4, false, false, 0, 0, 44},
        {"tutorial", Starwolf, 3, true, false, 0, 0, 34},
        {"against a bigger player ship in the veteran mode", Gettysburg, 3, false, true, 0, 0, 62},
        {"long range, long-range laser", Starwolf, 3, false, false, CombatEventType::LongRange, GunModel::LongRangeLaser, 32},
        {"long range, laser", Starwolf, 3, false, false, CombatEventType::LongRange, GunModel::Laser, 20},
        {"close quarters, gatling", Starwolf, 3, false, false, CombatEventType::CloseQuarters, GunModel::Gatling, 48},
        {"close quarters, laser", Starwolf, 3, false, false, CombatEventType::CloseQuarters, GunModel::Laser, 27},
        {"shield drop changes nothing", Starwolf, 3, false, false, CombatEventType::ShieldDrop, 0, 40},
    };
    // The veteran row depends on the player's ship being the larger one, so a change in the ship
    // data should stop the test here instead of showing up as a wrong chance.
    ASSERT_LT(GetShipSizeClass(Starwolf), GetShipSizeClass(Gettysburg));
    for (const Case& c : cases) {
        PlayerShip[Ship::ShipClass] = c.playerClass;
        Player[PlayerF::Rank] = c.rank;
        TutorialActive = c.tutorial;
        VeteranMode = c.veteran;
        SetEvent(c.event);
        EnemyShip[Ship::GunType] = c.gunModel;
        EXPECT_EQ(ModifyEnemyHitChance(60), c.expected) << c.name;
    }
    // Enemy damage comes back as given, here with the last row's shield drop still in force.
    EXPECT_EQ(ModifyEnemyGunDamage(37), 37);
}

} // namespace
