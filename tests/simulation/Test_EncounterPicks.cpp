/*
 * Checks the random choices behind an encounter: the situation of a system, the faction met there
 * and the class of the ship it sends. Most tests replay a seed: they read the number the pick is
 * about to draw, rewind the generator, call the pick and compare its answer with the band that
 * number falls in. The order and range of the draws are therefore part of what is tested, and an
 * additional draw ahead of the first breaks these tests even when the odds stay the same. The
 * records are global, so the fixtures clear and refill them before a test runs.
 */
#include "simulation/Encounters.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int32_t HomeSystem = 7;

class EncounterPicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first: the tables outlive a test, and clearing them later would wipe the
        // records set below.
        ClearGameState();
        for (int f = 1; f <= 4; ++f) Factions[f][Fac::Exists] = 1;
        StarSystems[HomeSystem][Sys::Exists] = 1;
        StarSystems[HomeSystem][Sys::Owner] = 1;
        // Mining makes the system an ordinary one, Situation::Other, until a test changes its
        // type.
        StarSystems[HomeSystem][Sys::Type] = Sys::Mining;
    }

    // War is stored once per side, so both flags are set; with one of them missing, only one
    // faction would find the other as its enemy.
    static void DeclareWar(int a, int b)
    {
        Factions[a][Fac::AtWar(b)] = 1;
        Factions[b][Fac::AtWar(a)] = 1;
    }

    // The first draw a pick will make with this seed.
    static int32_t FirstDraw(uint64_t seed, int32_t n)
    {
        SeedRandom(seed);
        int32_t d = Random(n);
        // Seeding again rewinds the generator. The pick must be the next call that draws, or it
        // will not see the number returned here.
        SeedRandom(seed);
        return d;
    }
};

TEST_F(EncounterPicks, SituationOfASystem)
{
    EXPECT_EQ(EncounterSituation(HomeSystem), Situation::Other);
    StarSystems[HomeSystem][Sys::Type] = Sys::Capital;
    EXPECT_EQ(EncounterSituation(HomeSystem), Situation::Capital);
    // The type is still Capital at this point, so this also fixes the precedence: a siege outranks
    // the capital.
    StarSystems[HomeSystem][Sys::Sieged] = 3;
    EXPECT_EQ(EncounterSituation(HomeSystem), Situation::Besieged);
}

TEST_F(EncounterPicks, EnemyFactionIsOneAtWarAndNeverLoopsWithoutWar)
{
    EXPECT_EQ(PickEnemyFaction(1), 0);
    // A war flag with a faction that is gone (faction 5 never founded) is no war.
    Factions[1][Fac::AtWar(5)] = 1;
    EXPECT_EQ(PickEnemyFaction(1), 0);
    EXPECT_EQ(PickEnemyFaction(-1), 0);
    EXPECT_EQ(PickEnemyFaction(9), 0);

    DeclareWar(1, 2);
    DeclareWar(1, 4);
    std::set<int32_t> seen;
    SeedRandom(5);
    // The exact comparison after these 200 picks demands both enemies and rules out 0, the faction
    // itself and faction 3, which exists but is at peace.
    for (int i = 0; i < 200; ++i) seen.insert(PickEnemyFaction(1));
    EXPECT_EQ(seen, (std::set<int32_t>{2, 4}));
}

// Band edges of the first draw, by situation, for an owner at war with nobody but faction 3.
struct FactionBand {
    int32_t situation;
    // Both ends are inclusive. For Situation::Other, 0 to 30 gives the pirates, 31 to 60 the owner
    // and 61 to 99 the enemy.
    int32_t pirateFrom, pirateTo, ownerFrom, ownerTo;  // the rest is the enemy
};

TEST_F(EncounterPicks, FactionBandsBySituation)
{
    // With a single enemy the enemy band has one possible answer, so the test need not foresee the
    // further draws that choose among enemies.
    DeclareWar(1, 3);
    const FactionBand bands[] = {
        {Situation::Other, 0, 30, 31, 60},
        {Situation::Besieged, 0, 30, 31, 40},
    };
    for (const FactionBand& band : bands) {
        std::set<int32_t> firstDraws;
        for (uint64_t seed = 1; seed <= 3000; ++seed) {
            int32_t d = FirstDraw(seed, 100);
            firstDraws.insert(d);
            // A draw of 45 shows the difference between the rows: it gives the owner, 1, in an
            // ordinary system but the enemy, 3, in a besieged one, where the owner's band ends at
            // 40.
            int32_t expected = d >= band.pirateFrom && d <= band.pirateTo ? 0
                               : d >= band.ownerFrom && d <= band.ownerTo ? 1
                                                                           : 3;
            ASSERT_EQ(PickEncounterFaction(band.situation, 1), expected)
                << "situation " << band.situation << ", draw " << d;
        }
        // Proves that the seeds produced all 100 possible draws, so both sides of each band edge
        // were really tried.
        EXPECT_EQ(firstDraws.size(), 100u);
    }
    EXPECT_EQ(PickEncounterFaction(4, 1), 0);
    EXPECT_EQ(PickEncounterFaction(0, 1), 0);
}

TEST_F(EncounterPicks, CapitalSecondDrawAboveThirtyGivesTheOwner)
{
    // A capital pick draws twice. With a first draw of 80 the enemy, 3, is chosen; a second draw
    // of 30 keeps him, while 31 puts the owner, 1, in his place.
    DeclareWar(1, 3);
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        SeedRandom(seed);
        int32_t d = Random(100);
        int32_t first = d <= 50 ? 1 : d <= 70 ? 0 : 3;
        // The enemy is found by redrawing until a faction at war comes up. The replay must use up
        // the same number of draws, or its second draw would be out of step with the pick's.
        if (d > 70)
            while (Random(6) != 3) {}
        int32_t second = Random(100);
        SeedRandom(seed);
        ASSERT_EQ(PickEncounterFaction(Situation::Capital, 1), second > 30 ? 1 : first) << "seed " << seed;
    }
}

TEST_F(EncounterPicks, EnemyBandFallsBackToTheOwnerWithoutWar)
{
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        int32_t d = FirstDraw(seed, 100);
        int32_t f = PickEncounterFaction(Situation::Other, 2);
        // Draws from 61 up belong to the enemy band, but faction 2 has no war, so it comes itself
        // instead of the 0 that PickEnemyFaction returns for nobody.
        ASSERT_EQ(f, d <= 30 ? 0 : 2);
    }
}

// Draw bands of the size class for a player of size class 3 (so the result is 2, 3 or 4).
struct SizeBand {
    int32_t situation;
    bool ownSystem;
    // Inclusive upper ends, with the rest one size bigger. For 20 and 70, draws 0 to 20 give size
    // 2, 21 to 70 size 3 and 71 to 99 size 4.
    int32_t smallerTo, sameTo;
};

// Adds a player of faction 2, while the system belongs to faction 1. It therefore counts as
// foreign until a test hands it over.
class ShipClassPicks : public EncounterPicks {
protected:
    static constexpr int32_t PlayerSize = 3;
    static constexpr int32_t Pirates = 0;

    void SetUp() override
    {
        EncounterPicks::SetUp();
        Player[PlayerF::Faction] = 2;
    }
};

TEST_F(ShipClassPicks, SizeClassBandsBySituationAndOwner)
{
    // The player's own capital is left out because it follows a different rule, tested separately
    // below.
    const SizeBand bands[] = {
        {Situation::Capital, false, 10, 60}, {Situation::Other, false, 20, 70},
        {Situation::Besieged, false, 10, 60}, {Situation::Other, true, 30, 79},
        {Situation::Besieged, true, 10, 60},
    };
    for (const SizeBand& band : bands) {
        StarSystems[HomeSystem][Sys::Owner] = band.ownSystem ? Player[PlayerF::Faction] : 1;
        for (uint64_t seed = 1; seed <= 1500; ++seed) {
            int32_t e = FirstDraw(seed, 100);
            int32_t z = PlayerSize + (e <= band.smallerTo ? -1 : e <= band.sameTo ? 0 : 1);
            int32_t k = PickEncounterShipClass(band.situation, HomeSystem, PlayerSize, 0, Pirates);
            ASSERT_GT(k, 0);
            ASSERT_EQ(GetShipSizeClass(k), z) << "situation " << band.situation << ", draw " << e;
        }
    }
}

TEST_F(ShipClassPicks, OwnCapitalSendsBiggerShipsOfOtherFactions)
{
    StarSystems[HomeSystem][Sys::Owner] = Player[PlayerF::Faction];
    for (uint64_t seed = 1; seed <= 1500; ++seed) {
        int32_t e = FirstDraw(seed, 100);
        // Draw 50 gives size 2 and stays; draw 75 gives 3 and is raised to 4; draw 95 is 4
        // already. The player's own size 3 therefore does not occur here.
        int32_t z = PlayerSize + (e <= 70 ? -1 : e <= 89 ? 0 : 1);
        int32_t k = PickEncounterShipClass(Situation::Capital, HomeSystem, PlayerSize, 0, Pirates);
        // Above size class 2 a foreign ship comes one size above the player's.
        ASSERT_EQ(GetShipSizeClass(k), z > 2 ? PlayerSize + 1 : z) << "draw " << e;
    }
}

TEST_F(ShipClassPicks, BiggerForcesOneSizeAboveAndIsClamped)
{
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        EXPECT_EQ(GetShipSizeClass(PickEncounterShipClass(Situation::Other, HomeSystem, 2, 1, Pirates)), 3);
        // Size class 5 is the top, so the forced step up has to stop there instead of asking for a
        // class 6.
        EXPECT_EQ(GetShipSizeClass(PickEncounterShipClass(Situation::Other, HomeSystem, 5, 1, 1)), 5);
        // A fighter pilot never meets a class below size class 1.
        EXPECT_GE(GetShipSizeClass(PickEncounterShipClass(Situation::Other, HomeSystem, 1, 0, Pirates)), 1);
    }
}

TEST_F(ShipClassPicks, OnlyClassesTheFactionFliesAndNeverExcludedOnes)
{
    Factions[Fac::OwnFaction][Fac::OwnSide] = 4;
    SeedRandom(11);
    for (int32_t faction = 0; faction <= 5; ++faction) {
        // Faction 5 has no ships of its own here: it flies those of its side, set to 4 above, so
        // its picks are judged by faction 4's availability.
        int32_t flown = faction == 5 ? 4 : faction;
        for (int i = 0; i < 300; ++i) {
            int32_t k = PickEncounterShipClass(Situation::Other, HomeSystem, 1 + i % 5, 0, faction);
            // No class may fit a given size and faction; 0 is then a valid answer and has no
            // attributes to check.
            if (k == 0) continue;
            ASSERT_TRUE(AvailabilityAdmitsFaction(GetShipClassValue(k, ShipAttr::Availability), flown)) << k;
            ASSERT_NE(k, 23);
            ASSERT_FALSE(k >= 28 && k <= 33) << k;
            ASSERT_NE(GetShipClassValue(k, ShipAttr::Carrier), 1) << k;
        }
    }
}

TEST_F(ShipClassPicks, NoFittingClassGivesNoShip)
{
    // Faction 5 flying the ships of a faction number no class admits.
    Factions[Fac::OwnFaction][Fac::OwnSide] = 9;
    SeedRandom(3);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(PickEncounterShipClass(Situation::Other, HomeSystem, PlayerSize, 0, 5), NoShipClass);
}

TEST_F(ShipClassPicks, UnknownSituationKeepsThePlayersSize)
{
    // Situation 6 has no bands, so the size must stay at 3 whatever the seed.
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        SeedRandom(seed);
        EXPECT_EQ(GetShipSizeClass(PickEncounterShipClass(6, HomeSystem, PlayerSize, 0, Pirates)), PlayerSize);
    }
}

struct AvailabilityCase {
    int32_t code;
    std::set<int32_t> factions;
};

TEST(AvailabilityCodes, AdmitTheirFactions)
{
    // Codes -1 to -4 reserve a class for the one faction of that number, 0 and 1 admit all six,
    // and the unknown codes 9 and -5 admit nobody.
    const AvailabilityCase cases[] = {
        {-1, {1}}, {-2, {2}}, {-3, {3}}, {-4, {4}}, {0, {0, 1, 2, 3, 4, 5}}, {1, {0, 1, 2, 3, 4, 5}},
        {2, {2, 3, 4}}, {3, {0, 2, 3}}, {4, {1, 2, 3, 4, 5}}, {5, {0, 3, 4}}, {6, {0, 2, 4}},
        {7, {0, 2, 3, 4, 5}}, {8, {0}}, {9, {}}, {-5, {}},
    };
    for (const AvailabilityCase& c : cases)
        for (int32_t f = 0; f <= 5; ++f)
            EXPECT_EQ(AvailabilityAdmitsFaction(c.code, f), c.factions.count(f) == 1) << c.code << " " << f;
}

} // namespace
