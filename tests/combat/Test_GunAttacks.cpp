/*
 * Fires the player's gun skills through ResolvePlayerAction and checks hit chance, damage, cost,
 * log lines, used-up effects and refusals. PrepareShot brings both ships to a known state, a test
 * adds its effects, and the generator is seeded last so that the wanted roll comes up. The chance
 * is not read from the rules but measured by firing with different rolls, and damage is read from
 * the enemy's shields. Ships, effects, skills and the log are globals, so tables prepare the shot
 * anew for each case and compare only the log lines written since a remembered position.
 */
#include "combat/CombatTurnFixture.h"
#include "combat/PlayerActions.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Skills.h"
#include "state/records/MissileRecord.h"
#include "state/records/PlayerRecord.h"

#include <functional>

namespace {

// A Starwolf (class 1) fires its laser: hit chance 45, damage 12, 2 AP. At rank 5, outside the
// tutorial and without crew, the player's chance is the gun's + a fifth: 54.
class GunAttacks : public CombatTurnTest {
protected:
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        PrepareShot(Starwolf);
    }
    // The tutorial flag is a global and would otherwise carry over from the tutorial test into
    // whatever runs next.
    void TearDown() override { TutorialActive = 0; }

    // Both ships ready, the player's of `playerClass`, against a Starwolf.
    static void PrepareShot(int32_t playerClass)
    {
        SetShips(playerClass, Starwolf);
        Player[PlayerF::Rank] = 5;
        TutorialActive = 0;
        VeteranMode = 0;
        // Crew raises both chance and damage, so the whole range of crew fields is emptied to
        // leave the bare numbers of the gun.
        for (int32_t field = Ship::Crewmen; field <= Ship::BattleDroids; ++field) PlayerShip[field] = 0;
        PlayerShip[Ship::GunType] = 0;
        PlayerShip[Ship::TargetingComputer] = 0;
        // Eight points pay for four plain shots of 2 AP but for only one focus beam of 5. Tests
        // that fire more often have to refill them.
        PlayerShip[Ship::ActionPoints] = 8;
    }

    // The first ship class with that special and guns.
    static int32_t ClassWithSpecial(int32_t special)
    {
        // Searches upwards from class 1 and has no upper limit, so the special asked for must
        // exist on a class with guns. Looking the class up keeps the tests free of fixed class
        // numbers.
        int32_t shipClass = 1;
        while (GetShipClassValue(shipClass, ShipAttr::Special) != special ||
               GetShipClassValue(shipClass, ShipAttr::GunDamage) == 0)
            ++shipClass;
        return shipClass;
    }

    // The special of `shipClass` in force on that side.
    static void SetSpecialInForce(TDataRow& ship, TDataRow* effects, int32_t shipClass)
    {
        // The class supplies the special and the effect switches it on, so both are needed. Slot 8
        // leaves the low slots free for the effects a case sets itself.
        ship[Ship::ShipClass] = shipClass;
        SetEffect(effects, 8, Skill::ShipSpecial, 3);
    }

    // Fires with the hit roll `roll` (1..100); true when the shot hit. The guns' sound draws its
    // variant before the roll.
    static bool HitsWithRoll(int32_t skill, int32_t roll)
    {
        // The second draw decides the hit and counts from 0, so roll 100 needs a draw of 99.
        // Anything that draws after this seeding and before the shot would shift the rolls.
        SeedForDraws([roll](const std::vector<int32_t>& draws) { return draws[1] + 1 == roll; }, 2);
        const size_t first = CombatLogLines().size();
        ResolvePlayerAction(skill);
        // A hit is recognised by its damage line among the lines this action wrote. The line
        // appears even when the damage is 0, as with the enemy's anti-phase emitter.
        for (const std::string& line : LogFrom(first))
            if (line.find("pts. of damage.") != std::string::npos) return true;
        return false;
    }

    // The chance p the shot had, from the lowest roll that misses (a shot hits on rolls below p).
    static int32_t MeasureChance(int32_t skill, const std::function<void()>& arrange)
    {
        // Halves the range until one roll is left. For a chance of 54: 51 hits, 76, 64, 58 and 55
        // miss, 53 hits and 54 misses, so 54 is returned. Roll 101 is never fired; it would be the
        // result if even 100 hit.
        int32_t low = 1, high = 101;  // the lowest missing roll lies in [low, high]
        while (low < high) {
            const int32_t roll = (low + high) / 2;
            // A shot spends action points and may use up the very effect being measured, so the
            // state is rebuilt before each try. This comes before the seeding in HitsWithRoll, so
            // it cannot disturb the roll.
            arrange();
            if (HitsWithRoll(skill, roll)) low = roll + 1;
            else high = roll;
        }
        return low;
    }

    // The damage of a shot that hits (roll 1).
    static int32_t DamageOfHit(int32_t skill)
    {
        // Roll 1 hits with any chance above 1, so the difference in shields is the damage alone.
        // The expectation reports a refused or missed shot instead of passing it off as 0 damage.
        const int32_t before = EnemyShip[Ship::Shields];
        EXPECT_TRUE(HitsWithRoll(skill, 1));
        return before - EnemyShip[Ship::Shields];
    }
};

TEST_F(GunAttacks, TheHitChanceTakesEveryStepInOrderAndIsCappedAt90)
{
    struct Case {
        const char* name;
        int32_t skill;
        std::function<void()> arrange;
        int32_t expected;
    };
    const auto lock = [] { SetEffect(PlayerEffects, 1, Skill::TargetLock, 2); };
    // The gun's own chance is changed before the player's fifth is added: a target lock gives 55 +
    // 11 = 66. The skill's share comes after that: a focus beam takes 66 / 4 = 16 off and leaves
    // 50, a scattergun adds 54 / 4 = 13 and reaches 67. Divisions round down.
    const Case cases[] = {
        {"plain", Skill::FireGuns, [] {}, 54},
        {"enemy taunt", Skill::FireGuns, [] { SetEffect(EnemyEffects, 1, Skill::Taunt, 2); }, 42},
        {"enemy evading", Skill::FireGuns, [] { SetEffect(EnemyEffects, 1, Skill::Evading, 2); }, 18},
        {"enemy break manouver", Skill::FireGuns, [] { SetEffect(EnemyEffects, 1, Skill::BreakManouver, 2); }, 36},
        {"discipline", Skill::FireGuns, [] { SetEffect(PlayerEffects, 1, Skill::Discipline, 2); }, 90},
        {"target lock", Skill::FireGuns, lock, 66},
        {"targeting computer Mk. I", Skill::FireGuns, [] { PlayerShip[Ship::TargetingComputer] = 1; }, 60},
        {"particle gun", Skill::FireGuns, [] { PlayerShip[Ship::GunType] = 3; }, 60},
        {"enemy engine boosters", Skill::FireGuns,
         [] { SetSpecialInForce(EnemyShip, EnemyEffects, ClassWithSpecial(ShipSpecial::EngineBoosters)); }, 13},
        {"focus beam takes a quarter off", Skill::FocusBeam, lock, 50},
        {"focus beam II takes a quarter off", Skill::FocusBeam2, lock, 50},
        {"scattergun adds a quarter", Skill::Scattergun, [] {}, 67},
        {"90 crewmen, 10 officers", Skill::FireGuns,
         [] {
             PlayerShip[Ship::Crewmen] = 90;
             PlayerShip[Ship::Officers] = 10;
         },
         70},
        {"discipline, lock and Mk. II: 95 and more is capped", Skill::FireGuns,
         [] {
             // Discipline alone already reaches 90. The lock and the computer on top of it show
             // that nothing goes beyond the cap.
             SetEffect(PlayerEffects, 1, Skill::Discipline, 2);
             SetEffect(PlayerEffects, 2, Skill::TargetLock, 2);
             PlayerShip[Ship::TargetingComputer] = 2;
         },
         90},
        {"sharpshooter hits on 1 to 99", Skill::FireGuns, [] { SetEffect(PlayerEffects, 1, Skill::Sharpshooter, 2); },
         100},
    };
    for (const Case& c : cases) {
        // PrepareShot has to come first, since it resets crew, gun, computer and rank and would
        // wipe out what the case sets. The skill is marked as owned before the case's own changes.
        const auto arrange = [&] {
            PrepareShot(Starwolf);
            PlayerCombatSkills[c.skill] = 1;
            c.arrange();
        };
        EXPECT_EQ(MeasureChance(c.skill, arrange), c.expected) << c.name;
    }
}

TEST_F(GunAttacks, DisciplineAndSharpshooterAreUsedUpByOneShotHitOrMiss)
{
    // Two effects with two rolls make four shots of 2 AP, exactly the 8 points PrepareShot gave.
    // One more round would need a refill, or its shot would be refused.
    for (const int32_t effect : {Skill::Discipline, Skill::Sharpshooter}) {
        // Roll 1 hits and roll 100 misses even here: discipline is capped at 90, and a
        // sharpshooter hits only up to 99.
        for (const int32_t roll : {1, 100}) {
            ClearAllEffects();
            SetEffect(PlayerEffects, 1, effect, 2);
            HitsWithRoll(Skill::FireGuns, roll);
            EXPECT_EQ(FindPlayerEffect(effect), 0) << effect << " roll " << roll;
        }
    }
}

TEST_F(GunAttacks, TheDamageFollowsTheMembersFormulaAndTheEffectsInOrder)
{
    struct Case {
        const char* name;
        int32_t skill;
        std::function<void()> arrange;
        int32_t expected;
    };
    // Fills the first count random slots of the enemy's bar and empties the rest, so skills left
    // from an earlier case do not count. Taunt is merely a filler; the cases depend on how many
    // slots are taken.
    const auto withEnemySkills = [](int32_t count) {
        for (int32_t slot = BarSlot::FirstRandom; slot <= BarSlot::LastRandom; ++slot)
            EnemySkillBar[slot] = slot - BarSlot::FirstRandom < count ? Skill::Taunt : 0;
    };
    // Starting from 12 points, the skill's factor and the effects multiply: a focus beam gives 36,
    // and with ace of aces 72. Rank 8 adds 12 / 4 = 3 and gives 15. Expected values are whole
    // points, as the shields are.
    const Case cases[] = {
        {"fire guns", Skill::FireGuns, [] {}, 12},
        {"fire guns at rank 8 adds a quarter", Skill::FireGuns, [] { Player[PlayerF::Rank] = 8; }, 15},
        {"focus beam triples", Skill::FocusBeam, [] { SetEffect(PlayerEffects, 1, Skill::TargetLock, 2); }, 36},
        {"focus beam II quadruples", Skill::FocusBeam2, [] { SetEffect(PlayerEffects, 1, Skill::TargetLock, 2); }, 48},
        {"scattergun halves", Skill::Scattergun, [] {}, 6},
        {"exploit doubles", Skill::Exploit, [] { SetEffect(PlayerEffects, 1, Skill::Emp, 2); }, 24},
        {"exploit II triples the base", Skill::Exploit2, [] { SetEffect(PlayerEffects, 1, Skill::Emp2, 2); }, 36},
        {"ace of aces", Skill::FireGuns, [] { SetEffect(PlayerEffects, 1, Skill::AceOfAces, 2); }, 24},
        {"ace of aces, focus beam", Skill::FocusBeam,
         [] {
             SetEffect(PlayerEffects, 1, Skill::AceOfAces, 2);
             SetEffect(PlayerEffects, 2, Skill::TargetLock, 2);
         },
         72},
        {"90 crewmen, 10 officers", Skill::FireGuns,
         [] {
             PlayerShip[Ship::Crewmen] = 90;
             PlayerShip[Ship::Officers] = 10;
         },
         15},
        {"energy transmitter", Skill::FireGuns,
         [] { SetSpecialInForce(PlayerShip, PlayerEffects, ClassWithSpecial(ShipSpecial::EnergyTransmitter)); }, 28},
        {"energy cage, 7 enemy skills", Skill::FireGuns,
         [&] {
             // Seven skills let the cage add 3 to the 12. Energy flux doubles that share to 6
             // below, four skills add nothing, and cage II adds 9.
             withEnemySkills(7);
             SetEffect(PlayerEffects, 1, Skill::EnergyCage, 2);
         },
         15},
        {"energy cage with energy flux", Skill::FireGuns,
         [&] {
             withEnemySkills(7);
             SetEffect(PlayerEffects, 1, Skill::EnergyCage, 2);
             SetEffect(PlayerEffects, 2, Skill::EnergyFlux, 2);
         },
         18},
        {"energy cage, 4 enemy skills", Skill::FireGuns,
         [&] {
             withEnemySkills(4);
             SetEffect(PlayerEffects, 1, Skill::EnergyCage, 2);
         },
         12},
        {"energy cage II, 7 enemy skills", Skill::FireGuns,
         [&] {
             withEnemySkills(7);
             SetEffect(PlayerEffects, 1, Skill::EnergyCage2, 2);
         },
         21},
        {"manouvers of both sides", Skill::FireGuns,
         [] {
             SetEffect(PlayerEffects, 1, Skill::Manouvers, 2);
             SetEffect(EnemyEffects, 1, Skill::Manouvers, 2);
         },
         22},
        {"player immelmann", Skill::FireGuns, [] { SetEffect(PlayerEffects, 1, Skill::Immelmann, 2); }, 15},
        {"enemy immelmann", Skill::FireGuns, [] { SetEffect(EnemyEffects, 1, Skill::Immelmann, 2); }, 13},
        {"reflection shield keeps a twelfth", Skill::FireGuns,
         [] {
             // Ace of aces lifts the hit to 24 so that the share kept by the shield is easy to
             // tell apart: 24 / 12 = 2 leaves 22 here, and 24 / 8 = 3 leaves 21 for shield II.
             SetEffect(PlayerEffects, 1, Skill::AceOfAces, 2);
             SetEffect(EnemyEffects, 1, Skill::ReflectionShield, 2);
         },
         22},
        {"reflection shield II keeps an eighth", Skill::FireGuns,
         [] {
             SetEffect(PlayerEffects, 1, Skill::AceOfAces, 2);
             SetEffect(EnemyEffects, 1, Skill::ReflectionShield2, 2);
         },
         21},
        {"both focused shields: halved, then a third", Skill::FireGuns,
         [] {
             // The two shields work one after the other: 12 is halved to 6, and a third of that is
             // 2.
             SetEffect(EnemyEffects, 1, Skill::FocusedShield, 2);
             SetEffect(EnemyEffects, 2, Skill::FocusedShield2, 2);
         },
         2},
        {"enemy anti-phase emitter", Skill::FireGuns,
         [] { SetSpecialInForce(EnemyShip, EnemyEffects, ClassWithSpecial(ShipSpecial::AntiPhaseEmitter)); }, 0},
    };
    for (const Case& c : cases) {
        // Sets ships and player back before the skill and the case's effects are added; the other
        // way round the case's rank or crew would be lost.
        PrepareShot(Starwolf);
        PlayerCombatSkills[c.skill] = 1;
        c.arrange();
        EXPECT_EQ(DamageOfHit(c.skill), c.expected) << c.name;
    }
}

TEST_F(GunAttacks, TheEnemysDefencesReportAndAreUsedUp)
{
    SetEffect(PlayerEffects, 1, Skill::AceOfAces, 2);  // 24 a hit
    SetEffect(EnemyEffects, 1, Skill::ReflectionShield, 2);
    SetEffect(EnemyEffects, 2, Skill::FocusedShield, 2);
    SetEffect(EnemyEffects, 3, Skill::FocusedShield2, 2);
    // The player's own shields are noted too, because the 2 points held back by the reflection
    // shield return to the player's ship.
    const int32_t shields = PlayerShip[Ship::Shields];
    const size_t first = CombatLogLines().size();
    EXPECT_EQ(DamageOfHit(Skill::FireGuns), 3);  // 24 - 2 = 22, 11, 3
    EXPECT_EQ(PlayerShip[Ship::Shields], shields - 2);
    // The defences report in the order in which they act, and the shot's own line comes last with
    // the damage left over. Comparing the whole list also rules out extra lines.
    const std::vector<std::string> expected = {
        "Reflection shield - The enemy shields reflect some of the damage back to you.",
        "Focused shield - The enemies focused shields are able to reduce the damage of your fire.",
        "Focused shield II - The enemies focused shields are able to reduce the damage of your fire.",
        "Firing guns - You fire your guns and cause 3 pts. of damage.",
    };
    EXPECT_EQ(LogFrom(first), expected);
    // All three defences are gone after a single hit, so a second shot would meet none of them.
    for (const int32_t effect : {Skill::ReflectionShield, Skill::FocusedShield, Skill::FocusedShield2})
        EXPECT_EQ(FindEnemyEffect(effect), 0) << effect;
    EXPECT_EQ(Form15->EnemyMessage1.topic->Caption(), "Focused shield II !!") << "the panel shows the last defence";
    EXPECT_EQ(Form15->PlayerMessage1.topic->Caption(), "Firing guns !!");

    // With the player's own anti-phase emitter the reflected points do not come back.
    PrepareShot(ClassWithSpecial(ShipSpecial::AntiPhaseEmitter));
    // Passing the ship's present class leaves it as it is and only puts the special in force.
    SetSpecialInForce(PlayerShip, PlayerEffects, PlayerShip[Ship::ShipClass]);
    SetEffect(EnemyEffects, 1, Skill::ReflectionShield2, 2);
    // Read after PrepareShot, which has just changed the player's ship; the earlier value belongs
    // to another class.
    const int32_t ownShields = PlayerShip[Ship::Shields];
    // With rank 5, no crew and gun model 0, the table's damage is the full hit, so only the eighth
    // kept by the shield has to be taken off.
    const int32_t base = GetGunDamage(PlayerShip[Ship::ShipClass], 0);
    EXPECT_EQ(DamageOfHit(Skill::FireGuns), base - base / 8);
    EXPECT_EQ(PlayerShip[Ship::Shields], ownShields);
}

TEST_F(GunAttacks, EnergyCageLogsItsShareForFireGunsOnly)
{
    // Every random slot is filled so that the cage has its share to add.
    for (int32_t slot = BarSlot::FirstRandom; slot <= BarSlot::LastRandom; ++slot) EnemySkillBar[slot] = Skill::Taunt;
    SetEffect(PlayerEffects, 1, Skill::EnergyCage, 2);
    SetEffect(PlayerEffects, 2, Skill::AceOfAces, 2);  // 24 a hit
    const size_t first = CombatLogLines().size();
    DamageOfHit(Skill::FireGuns);
    EXPECT_EQ(LogFrom(first).front(), "Energy cage skill increases damage (3/3");

    PlayerCombatSkills[Skill::Scattergun] = 1;
    // Neither effect is set again: cage and ace of aces stay in force after the first shot. The
    // single new line is the scattergun's own, without one for the cage.
    const size_t second = CombatLogLines().size();
    DamageOfHit(Skill::Scattergun);
    EXPECT_EQ(LogFrom(second).size(), 1u);
}

TEST_F(GunAttacks, EachMemberPaysItsCostAndReportsItsMiss)
{
    struct Case {
        const char* name;
        int32_t playerClass;
        int32_t gunModel;
        int32_t skill;
        int32_t requiredEffect;
        bool specialInForce;
        int32_t cost;
        const char* missLine;
    };
    // These two classes are looked up by their special, so their gun costs are not known in
    // advance. The volley's is read from the table, while for the minigun a fixed cost of 1 is
    // expected.
    const int32_t minigun = ClassWithSpecial(ShipSpecial::Minigun);
    const int32_t volley = ClassWithSpecial(ShipSpecial::GunVolley);
    const int32_t volleyGunCost = GetGunApCost(volley, 0);
    // The Starwolf's gun costs 2, and the skills build on that: a focus beam costs 3 more and a
    // scattergun half. Half of a 1-AP gun is still charged as 1, not 0. In a gun volley the focus
    // beam costs 4 more than the gun. A required effect of 0 means none.
    const Case cases[] = {
        {"fire guns", Starwolf, 0, Skill::FireGuns, 0, false, 2, "Firing guns - You fire your guns, but miss the enemy ship."},
        {"focus beam", Starwolf, 0, Skill::FocusBeam, Skill::TargetLock, false, 5,
         "Focused fire - You fire your guns, but miss the enemy ship."},
        {"focus beam II", Starwolf, 0, Skill::FocusBeam2, Skill::TargetLock, false, 5,
         "Focus fire II - You fire your guns, but miss the enemy ship."},
        {"scattergun", Starwolf, 0, Skill::Scattergun, 0, false, 1,
         "Scattergun - You reconfigure your guns, but miss the enemy ship."},
        {"scattergun with a 1-AP turbo-laser", Starwolf, 1, Skill::Scattergun, 0, false, 1,
         "Scattergun - You reconfigure your guns, but miss the enemy ship."},
        {"exploit", Starwolf, 0, Skill::Exploit, Skill::Emp, false, 4, "Exploit - You fire your guns, but miss the enemy ship."},
        {"exploit II", Starwolf, 0, Skill::Exploit2, Skill::Emp2, false, 4,
         "Exploit II - You fire your guns, but miss the enemy ship."},
        {"fire guns with the minigun", minigun, 0, Skill::FireGuns, 0, true, 1,
         "Firing guns - You fire your guns, but miss the enemy ship."},
        {"focus beam in a gun volley", volley, 0, Skill::FocusBeam, Skill::TargetLock, true, volleyGunCost + 4,
         "Focused fire - You fire your guns, but miss the enemy ship."},
    };
    for (const Case& c : cases) {
        PrepareShot(c.playerClass);
        // Set after PrepareShot, which puts the gun back to model 0.
        PlayerShip[Ship::GunType] = c.gunModel;
        PlayerCombatSkills[c.skill] = 1;
        if (c.requiredEffect) SetEffect(PlayerEffects, 1, c.requiredEffect, 2);
        if (c.specialInForce) SetSpecialInForce(PlayerShip, PlayerEffects, c.playerClass);
        const size_t first = CombatLogLines().size();
        // Roll 100 misses for every case in the table, and the full cost is still paid.
        EXPECT_FALSE(HitsWithRoll(c.skill, 100)) << c.name;
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8 - c.cost) << c.name;
        // Asserted because front() on an empty list is undefined. Only the first line is compared,
        // since a focus beam writes a second one about the lost target lock.
        ASSERT_FALSE(LogFrom(first).empty()) << c.name;
        EXPECT_EQ(LogFrom(first).front(), c.missLine) << c.name;
        // A refusal would show a box, so a count of 0 confirms that the shot was really fired.
        EXPECT_EQ(boxes.Count(), 0u) << c.name;
    }
}

TEST_F(GunAttacks, AFocusBeamLosesTheTargetLockHitOrMiss)
{
    PlayerCombatSkills[Skill::FocusBeam] = 1;
    for (const int32_t roll : {1, 100}) {
        // The lock is used up by each focus beam and has to be given again, and the 8 points are
        // refilled because two beams would cost 10.
        SetEffect(PlayerEffects, 1, Skill::TargetLock, 2);
        PlayerShip[Ship::ActionPoints] = 8;
        HitsWithRoll(Skill::FocusBeam, roll);
        EXPECT_EQ(FindPlayerEffect(Skill::TargetLock), 0) << roll;
        // The loss is reported after the shot's own line, so it is the last one in the log.
        EXPECT_EQ(CombatLogLines().back().text, "Target lock - You lose your target lock on the enemy ship.") << roll;
    }
}

TEST_F(GunAttacks, AScattergunHitMayDestroyTheEnemyMissile)
{
    PlayerCombatSkills[Skill::Scattergun] = 1;
    struct Case {
        int32_t secondRoll;  // Random(100) + 1 of the follow-up
        bool destroyed;
    };
    // The missile is destroyed on rolls below 20, so 19 and 20 are the two sides of the limit.
    for (const Case c : {Case{19, true}, Case{20, false}}) {
        // The first case destroys the missile, so it is launched again for the second.
        EnemyMissile[Missile::Flying] = 1;
        PlayerShip[Ship::ActionPoints] = 8;
        // The guns' sound, the hit roll, the follow-up.
        SeedForDraws([&](const std::vector<int32_t>& d) { return d[1] == 0 && d[2] + 1 == c.secondRoll; }, 3);
        ResolvePlayerAction(Skill::Scattergun);
        EXPECT_EQ(EnemyMissile[Missile::Flying], c.destroyed ? 0 : 1) << c.secondRoll;
        // Compares the line's presence with the expected outcome, so it also fails if the text
        // appears although the missile survived.
        EXPECT_EQ(CombatLogLines().back().text == "Scattergun - Your sprayed scattergun volley hits the enemy missile "
                                                  "and destroys it.",
                  c.destroyed)
            << c.secondRoll;
    }
}

TEST_F(GunAttacks, EveryRefusalShowsItsBoxLogsItsLineAndSpendsNothing)
{
    struct Case {
        const char* name;
        int32_t playerClass;
        int32_t skill;
        std::function<void()> arrange;
        const char* topic;
        std::string text;
        std::string logLine;  // empty: none
    };
    const std::string shieldPlus = "As long as you have the ShieldPlus device activated (ship´s special ability) you "
                                   "cannot fire your guns.";
    const std::string lockText = "This ability requires you to have the ability \"target lock\" activated.";
    const std::string stunText = "The enemy needs to be stunned by an EMP attack.";
    const std::string overheated = GetCombatSkillDescription(Skill::Overheated);
    const std::string notEnough = "In this game every combat action uses up action-points (AP). For this action you do "
                                  "not have enough AP left. Your AP is displayed as a progress bar at the left bottom "
                                  "of the screen above your shields.";
    // The opposite search to ClassWithSpecial: the first class without gun damage. One has to
    // exist for the loop to end.
    int32_t unarmed = 1;
    while (GetShipClassValue(unarmed, ShipAttr::GunDamage) != 0) ++unarmed;
    const int32_t shieldPlusClass = ClassWithSpecial(ShipSpecial::ShieldPlusDevice);
    // Uses the class PrepareShot has just given the player's ship, so one lambda serves both
    // ShieldPlus cases.
    const auto inForce = [] { SetSpecialInForce(PlayerShip, PlayerEffects, PlayerShip[Ship::ShipClass]); };
    // The exploit with the ShieldPlus device has no EMP either, yet the device is what gets
    // reported, so that check comes first and logs under the name of the plain shot. An EMP
    // standing among the enemy's effects does not count as the player's. A missing gun or too few
    // points show a box but log nothing.
    const Case cases[] = {
        {"ShieldPlus device, fire guns", shieldPlusClass, Skill::FireGuns, inForce, "N/A", shieldPlus,
         "Firing guns - " + shieldPlus},
        {"ShieldPlus device, exploit", shieldPlusClass, Skill::Exploit, inForce, "N/A", shieldPlus,
         "Firing guns - " + shieldPlus},
        {"overheated", Starwolf, Skill::FireGuns, [] { SetEffect(PlayerEffects, 1, Skill::Overheated, 2); }, "N/A",
         overheated, overheated},
        {"no guns", unarmed, Skill::FireGuns, [] {}, "N/A", "Your ship does not have any guns.", ""},
        {"focus beam without lock", Starwolf, Skill::FocusBeam, [] {}, "N/A", lockText, "Focus beam - " + lockText},
        {"focus beam II without lock", Starwolf, Skill::FocusBeam2, [] {}, "N/A", lockText, "Focus beam - " + lockText},
        {"exploit without EMP", Starwolf, Skill::Exploit, [] {}, "Problem", stunText, "Exploit - " + stunText},
        {"exploit II with the enemy's own EMP", Starwolf, Skill::Exploit2,
         [] { SetEffect(EnemyEffects, 1, Skill::Emp, 2); }, "Problem", stunText, "Exploit II - " + stunText},
        {"not enough AP", Starwolf, Skill::FocusBeam,
         [] {
             // The lock is supplied so that the points are the only obstacle: a focus beam costs 5
             // and 4 are left.
             SetEffect(PlayerEffects, 1, Skill::TargetLock, 2);
             PlayerShip[Ship::ActionPoints] = 4;
         },
         "Not enough AP!", notEnough, ""},
    };
    for (const Case& c : cases) {
        PrepareShot(c.playerClass);
        boxes.Clear();
        PlayerCombatSkills[c.skill] = 1;
        c.arrange();
        // Read after the case has been arranged, because one case lowers the points itself.
        const int32_t ap = PlayerShip[Ship::ActionPoints];
        const int32_t shields = EnemyShip[Ship::Shields];
        const size_t first = CombatLogLines().size();
        ResolvePlayerAction(c.skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], ap) << c.name;
        EXPECT_EQ(EnemyShip[Ship::Shields], shields) << c.name;
        // Exactly one box, so the first failing check ends the action. The count is asserted
        // because boxes[0] is read next.
        ASSERT_EQ(boxes.Count(), 1u) << c.name;
        EXPECT_EQ(boxes[0].topic, c.topic) << c.name;
        EXPECT_EQ(boxes[0].text, c.text) << c.name;
        const std::vector<std::string> lines = LogFrom(first);
        // An empty logLine demands that nothing at all was logged, rather than skipping the check.
        if (c.logLine.empty()) {
            EXPECT_TRUE(lines.empty()) << c.name;
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{c.logLine}) << c.name;
        }
    }
}

TEST_F(GunAttacks, FiringInTheTutorialsGunStepSpendsTheRestOfTheTurn)
{
    // Set here because PrepareShot, run by SetUp, has switched the tutorial off.
    TutorialActive = 1;
    TutorialStep = 17;
    ResolvePlayerAction(Skill::FireGuns);
    // Outside the tutorial 8 - 2 = 6 points would be left. The roll is not fixed, so the test says
    // nothing about hit or miss.
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 0);
    EXPECT_EQ(TutorialStep, 18);
}

} // namespace
