/*
 * Checks the galaxy that WriteGalaxyData puts into the global tables of systems, locations, texts
 * and spawn slots. The fixture clears the game state and writes the galaxy anew before each test,
 * so every test starts from the same rows. The tests walk all systems to check counts and general
 * rules, then compare single rows, among them the irregular ones that break a rule. Systems,
 * locations and spawn slots count from 1, and the entries around the used range must stay empty.
 */
#include "state/GalaxyData.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GalaxyData : public ::testing::Test {
protected:
    // Clearing comes before writing, so unused entries read as empty and nothing from an earlier
    // test shows through.
    void SetUp() override
    {
        ClearGameState();
        WriteGalaxyData();
    }

    // These helpers index the global tables directly and check no bounds. A name and the Exists
    // flag are separate facts: a location can have a name and still be absent, so the tests ask
    // for each on its own.
    static const TDataRow& At(int s, int l) { return Locations[s][l]; }
    static const std::string& Name(int s, int l) { return LocationTexts[s][l][Loc::TextName]; }
    static bool Present(int s, int l) { return Locations[s][l][Loc::Exists] == 1; }
};

TEST_F(GalaxyData, ThirtySystemsWithTheirLocationCounts)
{
    // Locations in use per system 1..30, as the galaxy's system list gives them.
    const int expected[GalaxySystemCount] = {8, 9, 7, 7, 7, 10, 8, 10, 8, 10, 9, 10, 9, 7, 9,
                                             7, 10, 7, 10, 10, 10, 8, 9, 9, 6, 7, 8, 9, 9, 7};
    int rows = 0;
    for (int s = 1; s <= GalaxySystemCount; ++s) {
        EXPECT_EQ(StarSystems[s][Sys::Exists], 1) << s;
        EXPECT_TRUE(StarSystems[s][Sys::Owner] == 1 || StarSystems[s][Sys::Owner] == 4) << s;
        EXPECT_FALSE(SystemNames[s][Sys::TextDescription].empty()) << s;
        int defined = 0;
        // Counts rows with a name, not rows marked as existing, so a defined but absent location
        // is included.
        for (int l = 1; l <= LastLocation; ++l) defined += Name(s, l).empty() ? 0 : 1;
        EXPECT_EQ(defined, expected[s - 1]) << SystemNames[s][Sys::TextName];
        rows += defined;
        // The slots on either side of the ten locations must not be filled by a shifted index.
        EXPECT_TRUE(Name(s, 0).empty() && Name(s, 11).empty()) << s;
    }
    EXPECT_EQ(rows, 254);
    // The tables reach beyond the 30 systems, and these entries must stay unused.
    for (int s : {0, 31, 34, 35}) {
        EXPECT_EQ(StarSystems[s][Sys::Exists], 0) << s;
        EXPECT_TRUE(SystemNames[s][Sys::TextName].empty()) << s;
    }
    EXPECT_EQ(SystemNames[1][Sys::TextName], "Sol");
    EXPECT_EQ(SystemNames[15][Sys::TextName], "Land\u00B4s End");
    EXPECT_EQ(SystemNames[30][Sys::TextName], "Hrrasnath");
    EXPECT_EQ(StarSystems[30][Sys::Type], Sys::Capital);
    EXPECT_EQ(StarSystems[13][Sys::Owner], 4);
}

TEST_F(GalaxyData, WormholesComeInPairsExceptTheKnownOddities)
{
    struct Link { int system, location, destination; };
    // Every wormhole of the system list: location and destination.
    const Link links[] = {
        {1, 7, 2}, {2, 5, 1}, {2, 6, 5}, {2, 7, 3}, {2, 8, 4}, {3, 5, 2}, {3, 6, 7}, {4, 5, 2}, {4, 6, 8},
        {5, 5, 2}, {5, 6, 6}, {6, 5, 15}, {6, 6, 17}, {6, 7, 5}, {6, 8, 16}, {6, 10, 18}, {7, 5, 3},
        {7, 6, 23}, {7, 7, 17}, {8, 7, 9}, {8, 8, 4}, {8, 9, 10}, {9, 6, 20}, {9, 8, 8}, {10, 6, 8},
        {10, 7, 12}, {10, 8, 14}, {10, 9, 11}, {11, 7, 10}, {11, 8, 20}, {12, 8, 15}, {12, 9, 10},
        {13, 7, 17}, {13, 8, 19}, {14, 6, 10}, {15, 6, 24}, {15, 7, 6}, {15, 8, 12}, {16, 6, 6},
        {17, 6, 13}, {17, 7, 6}, {17, 8, 7}, {17, 9, 19}, {18, 6, 6}, {19, 6, 13}, {19, 7, 20},
        {19, 8, 21}, {19, 9, 17}, {20, 6, 11}, {20, 7, 9}, {20, 8, 19}, {20, 9, 21}, {21, 6, 20},
        {21, 7, 22}, {21, 8, 24}, {21, 10, 29}, {22, 6, 21}, {22, 7, 23}, {23, 6, 22}, {23, 7, 7},
        {23, 8, 24}, {24, 6, 15}, {24, 7, 21}, {24, 8, 23}, {25, 5, 29}, {26, 6, 27}, {27, 6, 28},
        {27, 7, 26}, {28, 6, 30}, {28, 7, 27}, {28, 8, 29}, {29, 6, 21}, {29, 7, 28}, {29, 8, 25},
        {30, 6, 28},
    };
    // The only jumps whose way back has another length.
    struct Jump { int from, to, distance; };
    // Both directions are listed because each is checked when its own link comes up: 4 to 8 takes
    // 6, and 8 to 4 takes 2.
    const Jump unevenJumps[] = {{4, 8, 6}, {8, 4, 2}, {6, 15, 8}, {15, 6, 9}, {13, 19, 4}, {19, 13, 5}};
    int wormholeRows = 0;
    for (int s = 1; s <= GalaxySystemCount; ++s)
        for (int l = 1; l <= LastLocation; ++l) wormholeRows += At(s, l)[Loc::Kind] == Loc::KindWormhole;
    // Catches a wormhole in the tables that the list above does not mention; the loop below only
    // looks at listed ones.
    EXPECT_EQ(wormholeRows, static_cast<int>(std::size(links)));

    for (const Link& link : links) {
        SCOPED_TRACE(Name(link.system, link.location));
        const TDataRow& row = At(link.system, link.location);
        // The destination and distance columns have this meaning for wormholes only, so the test
        // stops if the kind is wrong.
        ASSERT_EQ(row[Loc::Kind], Loc::KindWormhole);
        EXPECT_EQ(row[Loc::Destination], link.destination);
        EXPECT_EQ(row[Loc::Picture], Loc::PictureWormhole);
        // The name normally repeats the name of the target system; this one location uses a
        // different form.
        std::string target = link.system == 8 && link.location == 9 ? "N. Ireland" : SystemNames[link.destination][Sys::TextName];
        EXPECT_EQ(Name(link.system, link.location), "Wormhole to " + target);
        if (link.system == 19 && link.location == 8) {
            EXPECT_FALSE(Present(19, 8));  // defined but absent; Barbados has no way back
            // Skips the search for a way back, which would fail here.
            continue;
        }
        EXPECT_TRUE(Present(link.system, link.location));
        // Locations start at 1, so 0 means that no wormhole leads back.
        int back = 0;
        for (int l = 1; l <= LastLocation; ++l)
            if (At(link.destination, l)[Loc::Kind] == Loc::KindWormhole && At(link.destination, l)[Loc::Destination] == link.system)
                back = l;
        ASSERT_NE(back, 0);
        EXPECT_TRUE(Present(link.destination, back));
        int there = row[Loc::JumpDistance];
        bool uneven = false;
        for (const Jump& jump : unevenJumps) {
            if (jump.from == link.system && jump.to == link.destination) {
                EXPECT_EQ(there, jump.distance);
                uneven = true;
            }
        }
        // All other pairs must have the same length in both directions.
        if (!uneven) {
            EXPECT_EQ(there, At(link.destination, back)[Loc::JumpDistance]);
        }
    }
}

TEST_F(GalaxyData, KindsAndOddRowsAreKeptAsTheyAre)
{
    int suns = 0, hideouts = 0, planets = 0, withoutMarket = 0;
    for (int s = 1; s <= GalaxySystemCount; ++s) {
        for (int l = 1; l <= LastLocation; ++l) {
            const TDataRow& row = At(s, l);
            // Goes by name because the kind is not unique to suns: Milano in system 17 has the sun
            // kind too.
            if (Name(s, l) == "Sun") {
                ++suns;
                EXPECT_EQ(l, 1);
                EXPECT_EQ(row[Loc::Kind], Loc::KindSun);
                EXPECT_EQ(row[Loc::Picture], Loc::PictureSun);
            }
            if (row[Loc::Kind] == Loc::KindPirateHideout) {
                ++hideouts;
                EXPECT_EQ(Name(s, l), "Pirate hideout");
                EXPECT_EQ(row[Loc::Picture], Loc::PictureHideout);
                // In these six systems the hideout belongs to owner 1; elsewhere it has the owner
                // of its system.
                bool federationInDedivezSpace = s == 13 || s == 17 || s == 19 || s == 20 || s == 21 || s == 25;
                EXPECT_EQ(row[Loc::Owner], federationInDedivezSpace ? 1 : StarSystems[s][Sys::Owner]) << s;
            } else if (row[Loc::Exists] == 1) {
                EXPECT_EQ(row[Loc::Owner], StarSystems[s][Sys::Owner]) << Name(s, l);
            }
            if (row[Loc::Kind] >= 1) {
                ++planets;
                // For a planet this column is not a target system: a 1 marks it as having no
                // market.
                withoutMarket += row[Loc::Destination] == 1;
            }
            bool described = !LocationTexts[s][l][Loc::TextDescription].empty();
            // Exactly the named rows have a description, apart from location 7 of system 26, which
            // has a name only.
            EXPECT_EQ(described, !Name(s, l).empty() && !(s == 26 && l == 7)) << s << "/" << l;
        }
    }
    EXPECT_EQ(suns, 30);
    EXPECT_EQ(hideouts, 30);
    EXPECT_EQ(planets, 117);
    EXPECT_EQ(withoutMarket, 26);

    struct Odd { int s, l; const char* name; int kind; };
    // Names are compared letter by letter and the kinds as stored, so tidying a spelling or a kind
    // in the data makes this fail.
    const Odd odd[] = {
        {9, 4, "Boron", 0},           {17, 3, "Milano", Loc::KindSun},    {10, 5, "Asteriods C", 2},
        {28, 5, "Asteriods", 4},      {23, 3, "Kim II (\"Sin\")", 3},     {8, 9, "Wormhole to N. Ireland", Loc::KindWormhole},
        {6, 5, "Wormhole to Land\u00B4s End", Loc::KindWormhole},
    };
    for (const Odd& o : odd) {
        EXPECT_EQ(Name(o.s, o.l), o.name);
        EXPECT_EQ(At(o.s, o.l)[Loc::Kind], o.kind) << o.name;
    }
    // System 9 has a gap: location 7 is blank although location 8 is in use. Code that walks the
    // locations must not stop at the first empty name.
    EXPECT_TRUE(Name(9, 7).empty());
    EXPECT_FALSE(Present(9, 7));
    EXPECT_EQ(At(10, 2)[Loc::Picture], Loc::PictureHideout);  // Hyperion
    EXPECT_EQ(At(3, 2)[Loc::CityPicture], 11);
    EXPECT_EQ(At(1, 2)[Loc::X], 441);
    EXPECT_EQ(At(30, 7)[Loc::Y], 286);
}

TEST_F(GalaxyData, SunAndWormholeDescriptionsAreVerbatim)
{
    const std::string sun = "A common sun, spreading warmth and life throughout the solar system.";
    for (int s = 1; s <= GalaxySystemCount; ++s) {
        // The text differs in two systems: 17 has no full stop at the end and 20 has two.
        std::string expected = s == 17 ? sun.substr(0, sun.size() - 1) : s == 20 ? sun + "." : sun;
        EXPECT_EQ(LocationTexts[s][1][Loc::TextDescription], expected) << s;
    }
    EXPECT_EQ(LocationTexts[2][5][Loc::TextDescription],
              "Wormholes (\"Jumppoints\") allow interstellar travel between different star systems.");
}

TEST_F(GalaxyData, SpawnSlotsStartEmptyAtTheirPositions)
{
    struct Slot { int s, k, x, y; };
    const Slot slots[] = {{1, 1, 160, 369}, {1, 4, 482, 207}, {15, 2, 404, 390}, {30, 4, 408, 151}};
    for (const Slot& slot : slots) {
        EXPECT_EQ(Spawns[slot.s][slot.k][Spawn::X], slot.x);
        EXPECT_EQ(Spawns[slot.s][slot.k][Spawn::Y], slot.y);
    }
    for (int s = 1; s <= GalaxySystemCount; ++s)
        for (int k = 1; k <= GalaxySpawnSlots; ++k) {
            EXPECT_EQ(Spawns[s][k][Spawn::Present], 0);
            // A position is stored even though nothing is present, so an X of 0 would mean a slot
            // that was never written.
            EXPECT_GT(Spawns[s][k][Spawn::X], 0);
        }
    // The neighbours of the used range, system 31 and slot 5, must not receive a position.
    EXPECT_EQ(Spawns[31][1][Spawn::X], 0);
    EXPECT_EQ(Spawns[1][5][Spawn::X], 0);
}

} // namespace
