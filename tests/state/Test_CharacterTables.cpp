/*
 * Checks the lookup functions that turn the player's record and the game date into an age, a
 * portrait file, an experience threshold or a rank title. Apart from arguments such as level,
 * faction and rank, the functions read their input from global state, so the tests write Player,
 * GameDate and NoAging before each lookup. Portraits build on the age, which is why one helper
 * sets the date backwards from a wanted age. Values outside a table give an empty text.
 */
#include "state/GameData_Character.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <gtest/gtest.h>

namespace {

class CharacterTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        Player.fill(0);
        GameDate = 0;
        NoAging = 0;
    }

    // A profession-2 character (no extra years) of the given age, without doses.
    static void SetAge(int32_t years)
    {
        Player[PlayerF::Profession] = 2;
        Player[PlayerF::AgeDrugDoses] = 0;
        // Inverts the age rule for a start at 21 and years of 360 days: age 30 needs (30 - 21) *
        // 360 = 3240 days. It holds only while NoAging is off.
        GameDate = (years - 21) * 360;
    }
};

TEST_F(CharacterTables, AgeCountsYearsDosesNoAgingAndProfession)
{
    struct Case { int32_t date, doses, profession; uint8_t noAging; int32_t age; };
    // Age starts at 21, gains one per full 360 days, and 14 more for professions 1 and 3. One to
    // five doses take off 10, 15, 20, 22 and 24 years, so date 36000 with four doses and
    // profession 1 gives 21 + 100 + 14 - 22 = 113. Counts of -3 and 10001 change nothing, and
    // NoAging drops both the passed days and the doses.
    const Case cases[] = {
        {0, 0, 2, 0, 21},      {359, 0, 2, 0, 21},   {360, 0, 2, 0, 22},    {3600, 0, 2, 0, 31},
        {3600, 0, 2, 1, 21},   {3600, 0, 1, 1, 35},  {0, 0, 3, 0, 35},      {0, 0, 4, 0, 21},
        {3600, 1, 2, 0, 21},   {3600, 2, 2, 0, 16},  {3600, 3, 2, 0, 11},   {3600, 5, 2, 0, 7},
        {1, 4, 2, 0, -1},      {0, 6, 2, 0, -6},     {0, 10000, 2, 0, -10000}, {0, 10001, 2, 0, 21},
        {0, -3, 2, 0, 21},     {36000, 4, 2, 1, 21}, {36000, 4, 1, 0, 113},
    };
    for (const Case& c : cases) {
        GameDate = c.date;
        Player[PlayerF::AgeDrugDoses] = c.doses;
        Player[PlayerF::Profession] = c.profession;
        NoAging = c.noAging;
        EXPECT_EQ(GetPlayerAge(), c.age)
            << "date " << c.date << " doses " << c.doses << " profession " << c.profession << " no ageing " << int(c.noAging);
    }
}

TEST_F(CharacterTables, PortraitBandFollowsTheAge)
{
    struct Case { int32_t age; const char* file; };
    // The pairs sit on both sides of the band limits 35, 50, 70 and 120. Above 100000 there is no
    // picture. Portrait 3 gives hero4, as file numbers start at one.
    const Case cases[] = {
        {21, "hero4_20y.jpg"},   {34, "hero4_20y.jpg"},  {35, "hero4_35y.jpg"},   {49, "hero4_35y.jpg"},
        {50, "hero4_50y.jpg"},   {69, "hero4_50y.jpg"},  {70, "hero4_70y.jpg"},   {119, "hero4_70y.jpg"},
        {120, "hero4_150y.jpg"}, {100000, "hero4_150y.jpg"}, {100001, ""},
    };
    Player[PlayerF::Portrait] = 3;
    for (const Case& c : cases) {
        SetAge(c.age);
        EXPECT_EQ(GetHeroPortraitFile(), c.file) << c.age;
    }
}

TEST_F(CharacterTables, AnAgeBelowZeroHasNoPortrait)
{
    // One day is not a full year, so three doses leave 21 - 20 = 1, still in the youngest band,
    // and a fourth leaves 21 - 22 = -1.
    GameDate = 1;
    Player[PlayerF::Profession] = 2;
    Player[PlayerF::AgeDrugDoses] = 3;
    ASSERT_EQ(GetPlayerAge(), 1);
    EXPECT_EQ(GetHeroPortraitFile(), "hero1_20y.jpg");
    Player[PlayerF::AgeDrugDoses] = 4;
    ASSERT_EQ(GetPlayerAge(), -1);
    EXPECT_EQ(GetHeroPortraitFile(), "");
    Player[PlayerF::AgeDrugDoses] = 10000;
    EXPECT_EQ(GetHeroPortraitFile(), "");
}

TEST_F(CharacterTables, PortraitStemByRaceAndPortraitNumber)
{
    struct Case { int32_t race, portrait; const char* file; };
    // Race 4 has its own file stem with two portraits, 0 and 1; the other races tried share a set
    // of seven, 0 to 6. A number outside the set gives no file rather than the nearest one.
    const Case cases[] = {
        {1, 0, "hero1_20y.jpg"}, {1, 6, "hero7_20y.jpg"}, {0, 2, "hero3_20y.jpg"},
        {1, 7, ""},              {1, -1, ""},             {4, 0, "Dedivezhero1_20y.jpg"},
        {4, 1, "Dedivezhero2_20y.jpg"}, {4, 2, ""},       {4, -1, ""},
    };
    SetAge(30);
    for (const Case& c : cases) {
        Player[PlayerF::Race] = c.race;
        Player[PlayerF::Portrait] = c.portrait;
        EXPECT_EQ(GetHeroPortraitFile(), c.file) << "race " << c.race << " portrait " << c.portrait;
    }
    // Stem and age band are chosen independently, so race 4 must also get the picture of the older
    // band.
    Player[PlayerF::Race] = 4;
    Player[PlayerF::Portrait] = 1;
    SetAge(40);
    EXPECT_EQ(GetHeroPortraitFile(), "Dedivezhero2_35y.jpg");
}

TEST_F(CharacterTables, ExperienceThresholdsPerLevel)
{
    // From level 8 to 15 a level costs 150000 more than the one before. The step to 16 is 1425000,
    // and later steps grow by 300000 each, so level 21 needs 11250000 + 2925000 = 14175000.
    const int32_t expected[21] = {0,      4000,   7500,    12500,   17500,   27500,   37500,
                                  55000,  75000,  225000,  375000,  525000,  675000,  825000,
                                  975000, 1125000, 2550000, 4275000, 6300000, 8625000, 11250000};
    for (int32_t level = 0; level <= 20; ++level) EXPECT_EQ(GetExperienceForLevel(level), expected[level]) << level;
    EXPECT_EQ(GetExperienceForLevel(-1), 0);
    EXPECT_EQ(GetExperienceForLevel(-2), -1425000); // below -1 the formula runs on
    EXPECT_EQ(GetExperienceForLevel(21), 14175000);
    // The formula overflows 32 bits at both extremes; the result must stick at the maximum or stay
    // negative, not wrap to the other sign.
    EXPECT_EQ(GetExperienceForLevel(MaxInt32), MaxInt32);
    EXPECT_LT(GetExperienceForLevel(MinInt32), 0);
}

TEST_F(CharacterTables, RankTitlesPerFactionAndProfession)
{
    struct Case { int32_t faction, rank, profession; const char* name; const char* shortName; };
    // For factions 0 and 5 the profession selects the title: rank 7 of faction 0 is "Crime boss"
    // for profession 1 but "Great Tycoon" for profession 2. Factions outside 0 to 5 and ranks
    // outside 1 to 8 give empty names.
    const Case cases[] = {
        {1, 1, 1, "Ensign", "Ens."},
        {2, 4, 1, "Lieutenant Commander", "Lt. Com."},
        {1, 8, 2, "Admiral", "Adm."},
        {3, 1, 1, "F\u00E4hnrich", "Fhnr."},
        {3, 5, 2, "Fregattenkapit\u00E4n", "FKpt."},
        {3, 7, 1, "Konteradmiral", "KAdm."},
        {4, 1, 1, "2nd Claw", "2nd Cl."},
        {4, 5, 1, "First Warrior", "1st Warr."},
        {4, 8, 1, "Great Warlord", "Gr.Wrl."},
        {0, 7, 1, "Crime boss", "Boss"},
        {0, 7, 2, "Great Tycoon", "Gr.Tyc."},
        {5, 3, 6, "Capo", "Capo"},
        {5, 3, 2, "Wholesaler", "Wh.s."},
        {0, 8, 5, "Pirate Admiral", "Adm."},
        {5, 1, 2, "Trader", "Trd."},
        {6, 1, 1, "", ""},
        {-1, 1, 1, "", ""},
        {1, 0, 1, "", ""},
        {1, 9, 1, "", ""},
    };
    for (const Case& c : cases) {
        // The profession is not an argument of the name functions; they take it from the player's
        // record, even when asked about another faction.
        Player[PlayerF::Profession] = c.profession;
        EXPECT_EQ(GetRankName(c.faction, c.rank), c.name) << c.faction << "/" << c.rank << "/" << c.profession;
        EXPECT_EQ(GetRankShortName(c.faction, c.rank), c.shortName) << c.faction << "/" << c.rank << "/" << c.profession;
    }
}

} // namespace
