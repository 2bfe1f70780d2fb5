// The crew combat's rules: the strikes of both sides and their casualties, the defenders of each
// area, the ship hospital, and the outcome that leads through the enemy ship.
#include "combat/CombatTurnFixture.h"
#include "crew/CrewCombat.h"
#include "crew/CrewCombatOutcome.h"
#include "state/records/CrewCombatAreasRecord.h"
#include "state/records/PlayerRecord.h"

namespace {

struct Crews {
    int32_t crewmen = 0, officers = 0, marines = 0, pirates = 0, droids = 0;  // the player's
    int32_t enemyCrewmen = 0, enemyMarines = 0, enemyDroids = 0;             // the enemy's boarding crew
};

class CrewCombatRules : public CombatTurnTest {
protected:
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        SetShips(Corvette, Corvette);
        std::fill(std::begin(CrewCasualties), std::end(CrewCasualties), 0);
        PlayerShip[Ship::CrewCombatOrder] = 0;
        VeteranMode = 0;
    }

    static constexpr int32_t Corvette = 6;  // minimum crew 6

    static void Set(const Crews& c)
    {
        PlayerShip[Ship::Crewmen] = c.crewmen;
        PlayerShip[Ship::Officers] = c.officers;
        PlayerShip[Ship::Marines] = c.marines;
        PlayerShip[Ship::Pirates] = c.pirates;
        PlayerShip[Ship::BattleDroids] = c.droids;
        EnemyShip[Ship::EnemyCrewmen] = c.enemyCrewmen;
        EnemyShip[Ship::EnemyMarines] = c.enemyMarines;
        EnemyShip[Ship::EnemyBattleDroids] = c.enemyDroids;
    }

    static Crews Now()
    {
        return {PlayerShip[Ship::Crewmen],          PlayerShip[Ship::Officers],     PlayerShip[Ship::Marines],
                PlayerShip[Ship::Pirates],          PlayerShip[Ship::BattleDroids], EnemyShip[Ship::EnemyCrewmen],
                EnemyShip[Ship::EnemyMarines],      EnemyShip[Ship::EnemyBattleDroids]};
    }
};

TEST_F(CrewCombatRules, ThePlayersStrikes)
{
    struct Case {
        const char* name;
        void (*order)();
        Crews before;
        int32_t recordedOrder;
        std::function<void(const Crews&)> check;
    };
    int32_t wipedOut = 0;  // strikes that left nobody of the small groups
    const Case cases[] = {
        {"a strong crew strikes groups of ten or fewer hard", OrderStandardAttack, {40, 5, 30, 10, 0, 10, 8, 3}, 1,
         [&](const Crews& c) { wipedOut += c.enemyCrewmen + c.enemyMarines + c.enemyDroids == 0; }},
        {"a group above ten survives what wipes out a small one", OrderStandardAttack, {40, 10, 60, 20, 0, 40, 0, 0},
         1, [](const Crews& c) { EXPECT_GT(c.enemyCrewmen, 0); }},
        {"the standard attack leaves the droids back", OrderStandardAttack, {0, 0, 0, 0, 20, 5, 0, 0}, 1,
         [](const Crews& c) { EXPECT_EQ(c.enemyCrewmen, 5) << "no strength without men"; }},
        {"the commando assault fights with marines and droids", OrderCommandoAssault, {0, 0, 0, 0, 20, 5, 3, 2}, 2,
         [](const Crews& c) { EXPECT_LT(c.enemyCrewmen + c.enemyMarines + c.enemyDroids, 10); }},
        {"the commando assault leaves crewmen back", OrderCommandoAssault, {50, 0, 0, 0, 0, 5, 0, 0}, 2,
         [](const Crews& c) { EXPECT_EQ(c.enemyCrewmen, 5); }},
        {"nobody to strike", OrderStandardAttack, {10, 0, 10, 0, 0, 0, 0, 0}, 1,
         [](const Crews& c) { EXPECT_EQ(c.marines, 10); }},
        {"nobody to strike with", OrderCommandoAssault, {0, 0, 0, 0, 0, 4, 0, 0}, 2,
         [](const Crews& c) { EXPECT_EQ(c.enemyCrewmen, 4); }},
        {"the EMP strike is recorded as a commando", OrderEmpStrike, {0, 0, 10, 0, 0, 3, 0, 0}, 2,
         [](const Crews& c) { EXPECT_EQ(c.enemyCrewmen, 3) << "only droids are hit"; }},
    };
    for (uint64_t seed = 1; seed <= 20; ++seed)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            SeedRandom(seed);
            Set(c.before);
            c.order();
            EXPECT_EQ(PlayerShip[Ship::CrewCombatOrder], c.recordedOrder);
            const Crews after = Now();
            c.check(after);
            for (int32_t count : {after.enemyCrewmen, after.enemyMarines, after.enemyDroids}) EXPECT_GE(count, 0);
        }
    // Damage beyond a group's members is lost, so even an overwhelming strike may leave a few.
    EXPECT_GT(wipedOut, 5);
}

TEST_F(CrewCombatRules, TheEmpStrikeCapturesDroidsButNeverMoreThanThereWere)
{
    for (const bool shortCircuit : {false, true}) {
        PlayerCombatSkills[Skill::ShortCircuit] = shortCircuit ? 1 : 0;
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(seed);
            boxes.Clear();
            SeedRandom(seed);
            Set({0, 0, 20, 0, 0, 0, 0, 3});
            const int32_t droidsBefore = PlayerShip[Ship::BattleDroids];
            OrderEmpStrike();
            const int32_t captured = PlayerShip[Ship::BattleDroids] - droidsBefore;
            EXPECT_GE(captured, 1) << "any damage captures";
            EXPECT_LE(captured, 3);
            ASSERT_EQ(boxes.Topics(), std::vector<std::string>{"Droids captured!"});
            EXPECT_EQ(boxes[0].picture, "Crew_Droid.jpg");
            EXPECT_EQ(BoardingDroidGains() >= captured, true);
        }
    }
    Set({0, 0, 20, 0, 0, 5, 0, 0});
    EXPECT_FALSE(CrewOrderRefusal(CrewOrder::EmpStrike).empty()) << "no droids on the line";
}

TEST_F(CrewCombatRules, TheEnemysStrikeAndItsCasualties)
{
    struct Case {
        const char* name;
        int32_t recordedOrder;
        Crews before;
        std::function<void(const Crews& after, const int32_t* casualties)> check;
    };
    const Case cases[] = {
        // One crewman strikes with 4..7 points: a group of ten at 30 a member loses exactly one.
        {"a hit below a member's worth still takes one", 1, {20, 2, 10, 5, 0, 1, 0, 0},
         [](const Crews& c, const int32_t* lost) {
             EXPECT_EQ(c.crewmen + c.officers + c.marines + c.pirates, 36);
             EXPECT_EQ(lost[Casualty::Crewmen] + lost[Casualty::Officers] + lost[Casualty::Marines] +
                           lost[Casualty::Pirates],
                       1);
         }},
        {"with only droids left they take the hits", 1, {0, 0, 0, 0, 4, 1, 0, 0},
         [](const Crews& c, const int32_t* lost) {
             EXPECT_EQ(c.droids, 3);
             EXPECT_EQ(lost[Casualty::Droids], 1);
         }},
        {"a lone crewman falls to any hit", 0, {1, 0, 0, 0, 0, 1, 0, 0},
         [](const Crews& c, const int32_t* lost) {
             EXPECT_EQ(c.crewmen, 0);
             EXPECT_EQ(lost[Casualty::Crewmen], 1);
         }},
        {"nobody to strike", 1, {5, 0, 5, 0, 0, 0, 0, 0},
         [](const Crews& c, const int32_t*) { EXPECT_EQ(c.crewmen + c.marines, 10); }},
    };
    for (uint64_t seed = 1; seed <= 20; ++seed)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            SeedRandom(seed);
            std::fill(std::begin(CrewCasualties), std::end(CrewCasualties), 0);
            PlayerShip[Ship::CrewCombatOrder] = c.recordedOrder;
            Set(c.before);
            ResolveEnemyCrewAttack();
            c.check(Now(), CrewCasualties);
        }
}

// Counts over many strikes which groups the enemy hits.
TEST_F(CrewCombatRules, MarinesTakeNearlyEveryHitAfterAStandardAttackAndLessAfterACommando)
{
    const auto othersHit = [](int32_t order, uint8_t veteran) {
        VeteranMode = veteran;
        int32_t others = 0;
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            SeedRandom(seed);
            std::fill(std::begin(CrewCasualties), std::end(CrewCasualties), 0);
            PlayerShip[Ship::CrewCombatOrder] = order;
            Set({20, 5, 20, 10, 0, 1, 0, 0});  // one enemy crewman: one hit a strike
            ResolveEnemyCrewAttack();
            others += CrewCasualties[Casualty::Crewmen] + CrewCasualties[Casualty::Officers] +
                      CrewCasualties[Casualty::Pirates];
        }
        return others;
    };
    EXPECT_LE(othersHit(1, 0), 8) << "1 in 100 redrawn";
    EXPECT_LE(othersHit(1, 1), 16) << "2 in 100 redrawn in veteran mode";
    EXPECT_GT(othersHit(2, 0), 40) << "after a commando the bands hit everyone";
}

TEST_F(CrewCombatRules, TheDefendersOfEachArea)
{
    struct Case {
        const char* name;
        int32_t area;
        int32_t crewmen, pirates, marines, droids;  // the enemy ship's reserve
        int32_t lowCrewmen, highCrewmen;             // the crewmen that defend
        bool message;
    };
    const Case cases[] = {
        {"corridors: an eighth or more of each", ShipArea::Corridors, 16, 0, 16, 16, 2, 3, true},
        {"a few crewmen still send one", ShipArea::CargoBay, 3, 0, 0, 0, 1, 1, true},
        {"pirates when there are no crewmen, without a minimum", ShipArea::Corridors, 0, 5, 0, 0, 0, 0, true},
        {"the bridge commits everyone", ShipArea::Bridge, 7, 4, 0, 0, 11, 11, true},
        {"nothing in the air lock", ShipArea::AirLock, 16, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        EnemyShip[Ship::Crewmen] = c.crewmen;
        EnemyShip[Ship::Pirates] = c.pirates;
        EnemyShip[Ship::Marines] = c.marines;
        EnemyShip[Ship::BattleDroids] = c.droids;
        Set({10, 0, 0, 0, 0, 0, 0, 0});
        CrewCombatPhase = CrewPhase::ChoosingArea;
        CrewCombatAreas[c.area] = CrewArea::HeldByEnemy;
        EnemyShip[Ship::BoardingArea] = c.area;
        DefendEnteredArea();
        EXPECT_GE(EnemyShip[Ship::EnemyCrewmen], c.lowCrewmen);
        EXPECT_LE(EnemyShip[Ship::EnemyCrewmen], c.highCrewmen);
        if (c.area == ShipArea::Bridge) {
            EXPECT_EQ(EnemyShip[Ship::Crewmen], c.crewmen) << "the reserve stays as it is";
        } else if (c.message) {
            EXPECT_EQ(EnemyShip[Ship::Crewmen] + EnemyShip[Ship::Pirates] + EnemyShip[Ship::EnemyCrewmen],
                      c.crewmen + c.pirates);
            EXPECT_EQ(EnemyShip[Ship::Marines] + EnemyShip[Ship::EnemyMarines], c.marines);
            EXPECT_EQ(EnemyShip[Ship::BattleDroids] + EnemyShip[Ship::EnemyBattleDroids], c.droids);
        }
        const std::vector<std::string> topics = boxes.Topics();
        EXPECT_EQ(!topics.empty() && topics[0] == "Under attack!", c.message);
    }
}

TEST_F(CrewCombatRules, TheShipHospitalSavesHalfOfTheSecuredAreasLosses)
{
    constexpr int32_t Hospital = 4;
    struct Case {
        int32_t upgrade;
        int32_t lost[10];
        int32_t crewmen, droids;
        const char* text;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 5, 4, 0, 0, 3}, 0, 0, nullptr},
        {Hospital, {8, 0, 0, 0, 0, 5, 4, 3, 1, 0}, 2, 0,
         "After the combat 5 men could be saved from death and are able to return to service."},
        {Hospital, {0, 0, 0, 0, 0, 1, 0, 0, 0, 7}, 0, 3, "0 men and 3 droids could be saved and are able to return to service."},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        Set({});
        PlayerShip[Ship::CargoUpgrade] = c.upgrade;
        std::copy(std::begin(c.lost), std::end(c.lost), CrewCasualties);
        ApplyShipHospital();
        EXPECT_EQ(PlayerShip[Ship::Crewmen], c.crewmen) << "the losses of the area fought in are not saved";
        EXPECT_EQ(PlayerShip[Ship::BattleDroids], c.droids);
        if (!c.text) {
            EXPECT_EQ(boxes.Count(), 0u);
            continue;
        }
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].topic, "Ship hospital!");
        EXPECT_EQ(boxes[0].text, c.text);
    }
}

TEST_F(CrewCombatRules, SecuredAreasOpenTheWayOn)
{
    struct Case {
        int32_t area;
        std::array<int32_t, 5> areasBefore, areasAfter;
    };
    const Case cases[] = {
        {ShipArea::AirLock, {0, 1, 2, 2, 2}, {0, 3, 1, 2, 2}},
        {ShipArea::Corridors, {0, 3, 1, 2, 2}, {0, 3, 3, 1, 1}},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        std::copy(c.areasBefore.begin(), c.areasBefore.end(), CrewCombatAreas.begin());
        EnemyShip[Ship::BoardingArea] = c.area;
        CrewCombatPhase = CrewPhase::Fighting;
        Set({5, 0, 0, 0, 0, 0, 0, 0});
        std::fill(std::begin(CrewCasualties), std::end(CrewCasualties), 0);
        CrewCasualties[Casualty::Crewmen] = 2;
        CheckCrewCombatOutcome();
        EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Area secure!"});
        EXPECT_EQ(CrewCombatPhase, CrewPhase::ChoosingArea);
        for (int32_t area = 1; area <= 4; ++area) EXPECT_EQ(CrewCombatAreas[area], c.areasAfter[area]) << area;
        EXPECT_EQ(CrewCasualties[Casualty::Crewmen], 0);
        EXPECT_EQ(CrewCasualties[Casualty::Count + Casualty::Crewmen], 2) << "moved to the secured areas' losses";
        EXPECT_EQ(EnemyShip[Ship::InPlay], 1);
    }

    // Declining to blow up the cargo bay leads on to the bridge.
    boxes.Clear();
    EnemyShip[Ship::BoardingArea] = ShipArea::CargoBay;
    CheckCrewCombatOutcome();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Area secure!", "Cargobay!"}));
    EXPECT_EQ(CrewCombatAreas[ShipArea::CargoBay], CrewArea::Secured);
    EXPECT_EQ(CrewCombatAreas[ShipArea::Bridge], CrewArea::HeldByEnemy);
    EXPECT_EQ(EnemyShip[Ship::InPlay], 1) << "not counted as destroyed";
}

TEST_F(CrewCombatRules, TheLostBoardingCrewLosesTheShip)
{
    Set({0, 0, 0, 0, 0, 3, 0, 0});
    CheckCrewCombatOutcome();
    EXPECT_EQ(boxes.Topics().front(), "Defeat!");
    EXPECT_EQ(PlayerShip[Ship::InPlay], 0);
    EXPECT_EQ(LastBoardingEnd, BoardingEnd::CrewLost);
}

TEST_F(CrewCombatRules, OrdersTheCrewsDoNotAllowAreRefused)
{
    Set({0, 0, 0, 0, 3, 2, 0, 0});
    EXPECT_NE(CrewOrderRefusal(CrewOrder::StandardAttack).find("Commando strike"), std::string::npos);
    EXPECT_EQ(CrewOrderRefusal(CrewOrder::CommandoAssault), "");
    Set({4, 1, 0, 2, 0, 2, 0, 0});
    EXPECT_EQ(CrewOrderRefusal(CrewOrder::StandardAttack), "");
    EXPECT_NE(CrewOrderRefusal(CrewOrder::CommandoAssault), "");
}

} // namespace
