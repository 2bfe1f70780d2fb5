/*
 * Drives a ship combat to its end by setting shield values and calling ResolveCombatEnd, then
 * reads the result from the global ship, player and news records and from the message boxes
 * recorded on the way. A second group of checks calls DrawCombatLoot directly over many random
 * seeds and compares units, value and remainder with ranges. Because the records are global, each
 * case must set every value it depends on before the call.
 */
#include "combat/CombatFixture.h"
#include "combat/CombatLog.h"
#include "combat/CombatOutcome.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t EnemyClass = 6;
constexpr int32_t Contact = 2;

// Starts each test in a running combat with no news and an empty box record. The script is
// declared before the recorder because the recorder is built on it, and members are constructed in
// order of declaration.
class CombatOutcome : public CombatFixture {
protected:
    ScriptedEventSource script;
    BoxRecorder boxes{script};

    void SetUp() override
    {
        CombatFixture::SetUp();
        CreateMessageBoxes();
        StartShipCombat(EnemyClass, 2, EnemyKind::Military, 1);
        // The loot test expects its news in entry 1, so entries from before must not be in the
        // way.
        for (TDataRow& item : NewsItems) item.fill(0);
        // A round hold makes the loot cases easy to follow: for 30 units of free space the test
        // loads 100 - 30 = 70.
        PlayerShip[Ship::CargoCapacity] = 100;
        Player[PlayerF::Level] = 19;  // far from the next level: no promotion in between
        // Boxes from the set-up are dropped, so the counts in the tests start at zero.
        boxes.Clear();
    }
    static void AttackFromSensors(int32_t kind, int32_t speciality)
    {
        // Marks the enemy as a contact attacked from the sensors; DrawCombatLoot takes kind and
        // speciality from there.
        AttackedRadarContact = Contact;
        RadarContacts[Contact][Radar::Present] = 1;
        RadarContacts[Contact][Radar::Kind] = kind;
        RadarContacts[Contact][Radar::Speciality] = speciality;
    }
};

} // namespace

TEST_F(CombatOutcome, DestroyingTheEnemyPaysExperienceAndLootAndEndsTheCombat)
{
    AddPlayerEffect(Skill::Mark);
    AddEnemyEffect(Skill::Cloak);
    EnemyShip[Ship::Shields] = 0;
    PlayerShip[Ship::Shields] = -5;  // both gone: the enemy's loss is decided first
    const int32_t experience = Player[PlayerF::ExperiencePoints];
    ResolveCombatEnd();

    EXPECT_EQ(EnemyShip[Ship::InPlay], 0);
    EXPECT_EQ(PlayerShip[Ship::InPlay], 1);
    EXPECT_EQ(FindPlayerEffect(Skill::Mark), 0);
    EXPECT_EQ(FindEnemyEffect(Skill::Cloak), 0);
    EXPECT_EQ(Player[PlayerF::ExperiencePoints] - experience, GetShipBounty(EnemyClass));
    EXPECT_GT(Player[PlayerF::Credits], 0);
    ASSERT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(boxes[0].topic, "Well done!");
    EXPECT_EQ(boxes[0].picture, "explosion.jpg");
    EXPECT_EQ(boxes[1].box, "FMessage6");
    EXPECT_EQ(boxes[2].box, "FMessage7");
    EXPECT_EQ(boxes[2].text.rfind("Congratulations! You loot ", 0), 0u) << boxes[2].text;
    EXPECT_NE(CombatLogText().find("Enemy ship destroyed - The shields of the enemy ship collapse"), std::string::npos);

    // The shields are still at 0 and -5, so only the decided state keeps the reward from being
    // paid twice.
    ResolveCombatEnd();  // decided: nothing more happens
    EXPECT_EQ(boxes.Count(), 3u);
}

TEST_F(CombatOutcome, LosingTheShipEndsTheCombatUnlessTheTutorialRescuesIt)
{
    struct Case {
        const char* name;
        bool tutorial;
        int32_t step, date;
        bool rescued;
    };
    // The rescue needs an active tutorial, a step from 12 and a day up to 49. Step 11 and day 50
    // lie just outside and lose the ship.
    const Case cases[] = {
        {"free play", false, 0, 10, false},
        {"tutorial combat", true, 12, 49, true},
        {"last tutorial combat step", true, 20, 0, true},
        {"tutorial before the combat", true, 11, 10, false},
        {"tutorial after day 49", true, 15, 50, false},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        TutorialActive = c.tutorial ? 1 : 0;
        TutorialStep = c.step;
        GameDate = c.date;
        // A lost case leaves InPlay at 0, so it is set back before the next one.
        PlayerShip[Ship::InPlay] = 1;
        PlayerShip[Ship::Shields] = 0;
        // Enemy shields must be above zero, since the enemy's loss is decided first and would hide
        // the player's.
        EnemyShip[Ship::Shields] = 10;
        ResolveCombatEnd();
        EXPECT_EQ(PlayerShip[Ship::InPlay], c.rescued ? 1 : 0) << c.name;
        EXPECT_EQ(EnemyShip[Ship::InPlay], 1) << c.name;
        ASSERT_EQ(boxes.Count(), 1u) << c.name;
        EXPECT_EQ(boxes[0].topic, c.rescued ? "Tutorial" : "Your ship explodes!") << c.name;
        if (c.rescued) {
            EXPECT_EQ(PlayerShip[Ship::Shields], GetShipClassValue(PlayerClass, ShipAttr::MaxShields)) << c.name;
        }
    }
    TutorialActive = 0;
}

TEST_F(CombatOutcome, LootStaysWithinTheEnemysCargoAndTheFreeHold)
{
    struct Case {
        const char* name;
        int32_t enemyCargo, freeHold;
        int32_t contactKind, speciality;
        int32_t fewest, most;      // units taken
        int32_t factor;            // value per unit over 70..209
    };
    // With 100 units of enemy cargo a military ship yields 25 to 49 and a civilian 50 to 99. A
    // free hold of 30 cuts the treasure fleet's draw to 30, leaving 20 to 69 behind. A capacity of
    // 1 gives 0 units, and a negative free hold gives 0 rather than a negative loot.
    const Case cases[] = {
        {"military ship", 100, 100, 0, 0, 25, 49, 1},
        {"civilian from the sensors", 100, 100, Radar::KindCivilian, 0, 50, 99, 1},
        {"valuable cargo", 100, 100, Radar::KindCivilian, 3, 50, 99, 3},
        {"treasure fleet, little room", 100, 30, Radar::KindCivilian, 4, 30, 30, 20},
        {"tiny hold", 1, 100, Radar::KindCivilian, 0, 0, 0, 1},
        {"overloaded hold", 100, -20, Radar::KindCivilian, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // The draw is random, so each case runs over twenty seeds and is held to its range, not to
        // one value.
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            EnemyShip[Ship::CargoCapacity] = c.enemyCargo;
            std::fill(PlayerCargo, PlayerCargo + GoodSlots, 0);
            PlayerCargo[1] = PlayerShip[Ship::CargoCapacity] - c.freeHold;
            // The contact of an earlier case would otherwise still count; a contactKind of 0 means
            // that no contact is set.
            AttackedRadarContact = 0;
            if (c.contactKind) AttackFromSensors(c.contactKind, c.speciality);
            const CombatLoot loot = DrawCombatLoot();
            EXPECT_GE(loot.units, c.fewest) << c.name;
            EXPECT_LE(loot.units, c.most) << c.name;
            // For the treasure fleet's 30 units at factor 20 the value lies between 70 * 30 * 20 =
            // 42000 and 209 * 30 * 20 = 125400.
            EXPECT_GE(loot.value, 70 * loot.units * c.factor) << c.name;
            EXPECT_LE(loot.value, 209 * loot.units * c.factor) << c.name;
            if (c.freeHold == 30) {
                EXPECT_GE(loot.leftBehind, 20) << c.name;
                EXPECT_LE(loot.leftBehind, 69) << c.name;
            }
        }
    }
    // Left by the treasure fleet case above, as are the boxes checked below for both special
    // cargoes.
    EXPECT_EQ(NewsHeadlines[1], "Treasure fleet attacked!");
    EXPECT_EQ(NewsItems[1][News::Type], 20);
    EXPECT_GE(NewsItems[1][News::DaysLeft], 20);
    EXPECT_LE(NewsItems[1][News::DaysLeft], 49);
    const std::vector<std::string> topics = boxes.Topics();
    EXPECT_NE(std::find(topics.begin(), topics.end(), "Valuable cargo"), topics.end());
    EXPECT_NE(std::find(topics.begin(), topics.end(), "Treasure fleet"), topics.end());
}

TEST_F(CombatOutcome, AFullHoldLootsNothing)
{
    // A capacity of 1 draws no units, as in the "tiny hold" case, and a loot of nothing ends in
    // the cargo bay message with the credits unchanged.
    EnemyShip[Ship::CargoCapacity] = 1;
    EnemyShip[Ship::Shields] = 0;
    const int32_t credits = Player[PlayerF::Credits];
    ResolveCombatEnd();
    EXPECT_EQ(Player[PlayerF::Credits], credits);
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes[boxes.Count() - 1].text, "Because of your full cargobay you - unfortunately - cannot loot any cargo "
                                             "from the remains of the enemy ship.");
}
