/*
 * Checks the body texts of news items, which are put together from numbered variants and the names
 * of systems, factions, companies and the player. Describing an item draws the variant numbers it
 * lacks and writes them back into the item's row, so later calls read the same. The tests use this
 * in both directions: they set the numbers beforehand to get a known text, or leave them at 0 and
 * look at what was stored. The fixture supplies the names, and Item makes an item about system 4
 * that a test can then adjust.
 */
#include "WorldFixture.h"

#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "state/Random.h"
#include "state/SaveGame.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/SystemRecord.h"
#include "support/TempHome.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

// A galaxy with the names the texts insert.
class NewsTexts : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        MakeSystem(4, 1);
        SystemNames[4][Sys::TextName] = "Carse";
        MakeSystem(9, 2);
        SystemNames[9][Sys::TextName] = "Tortuga";
        // Row 0 is a filler, so that the faction number is the index. Long and short names differ
        // for factions 2, 3 and 4, which lets an expected text show which of the two was inserted.
        const char* names[][2] = {{"", ""},
                                  {"Federation", "Federation"},
                                  {"Outer Rim Alliance", "Outer Rim"},
                                  {"Trading Coalition", "Coalition"},
                                  {"Dedivez Empire", "Dedivez"},
                                  {"Pirate Empire", "Pirate Empire"}};
        for (int f = 1; f <= 5; ++f) {
            FactionNames[f][Fac::TextLongName] = names[f][0];
            FactionNames[f][Fac::TextShortName] = names[f][1];
        }
        PlayerName = "Jane Vale";
    }

    // An item of a type about system 4, with factions 1 and 2 (or the good of field 3).
    static int32_t Item(int32_t type, int32_t subject = 1, int32_t second = 2)
    {
        // AddNews is given only the type, system and subject, so the second party is written into
        // the row afterwards.
        const int32_t n = AddNews(type, 4, subject);
        NewsItems[n][News::Second] = second;
        return n;
    }
};

TEST_F(NewsTexts, AnItemReadsTheSameEveryTimeAndAfterASaveAndLoad)
{
    const int32_t n = Item(NewsType::SystemAttacked);
    NewsHeadlines[n] = "Carse system under attack!";
    const std::string first = DescribeNewsItem(n);
    EXPECT_EQ(DescribeNewsItem(n), first);
    // The first description has filled these fields in; each of the three parts of this type has
    // ten variants.
    for (int field : {News::BodyVariant1, News::BodyVariant2, News::BodyVariant3}) {
        EXPECT_GE(NewsItems[n][field], 1);
        EXPECT_LE(NewsItems[n][field], 10);
    }

    // The kept variants travel in the saved game: the loaded item reads the same without a draw.
    TempHome home;
    const std::filesystem::path path = home.Path() / "news.vg2";
    ASSERT_TRUE(SaveGameToFile(path).ok);
    // This has to be a copy, since ClearGameState wipes the row it is later compared with.
    const TDataRow kept = NewsItems[n];
    ClearGameState();
    ASSERT_TRUE(LoadGameFromFile(path).ok);
    EXPECT_EQ(NewsItems[n], kept);
    EXPECT_EQ(NewsHeadlines[n], "Carse system under attack!");
    // The first seeding finds out which number comes next. After the second, describing the loaded
    // item must leave that same number next, which shows that it drew nothing.
    SeedRandom(99);
    const int32_t nextDraw = Random(1000000);
    SeedRandom(99);
    EXPECT_EQ(DescribeNewsItem(n), first);
    EXPECT_EQ(Random(1000000), nextDraw);

    // A new item pushed on top takes none of them along.
    PushNewsItem();
    EXPECT_EQ(NewsItems[1][News::BodyVariant1], 0);
    // The old item has moved down one place with its variant numbers intact.
    EXPECT_EQ(NewsItems[n + 1], kept);
}

TEST_F(NewsTexts, EveryVariantOfEveryTypeIsAWholeText)
{
    struct Parts {
        int32_t type;
        int counts[4];  // variants of fields 21..24, 0 where unused
    };
    const Parts table[] = {
        {1, {10, 10, 10, 0}},  {2, {10, 10, 10, 0}},  {3, {10, 10, 10, 0}},  {4, {10, 10, 10, 0}},
        {5, {20, 30, 0, 20}},  {6, {10, 10, 10, 0}},  {7, {10, 10, 10, 0}},  {8, {10, 10, 10, 0}},
        {9, {10, 10, 10, 0}},  {10, {10, 1, 2, 0}},   {11, {10, 2, 10, 0}},  {12, {3, 1, 1, 0}},
        {13, {3, 1, 1, 0}},    {14, {3, 2, 4, 0}},    {15, {3, 2, 4, 0}},    {16, {3, 0, 0, 0}},
        {17, {3, 0, 0, 0}},    {18, {2, 0, 0, 0}},    {19, {2, 0, 0, 0}},    {20, {2, 0, 0, 0}},
        {21, {3, 0, 10, 0}},   {22, {3, 0, 10, 0}},   {23, {0, 0, 0, 0}},    {24, {0, 0, 0, 0}},
        {25, {0, 0, 0, 0}},
    };
    std::set<std::string> texts;
    for (const Parts& p : table) {
        // The longest part sets the number of rounds, and shorter parts start again from 1. For
        // type 5 round 25 uses variant 5 of the first part, 25 of the second and 5 of the fourth.
        // A type without variants still gets one round.
        int most = 1;
        for (int c : p.counts) most = std::max(most, c);
        for (int v = 1; v <= most; ++v) {
            const int32_t n = Item(p.type, p.type == 1 || p.type == 2 ? 3 : 1);
            // The joined and left factions are set for every type, so that a text naming them
            // finds a real name and not the blank row 0.
            NewsItems[n][News::JoinedFaction] = 3;
            NewsItems[n][News::LeftFaction] = 1;
            for (int part = 0; part < 4; ++part)
                if (p.counts[part] > 0) NewsItems[n][News::BodyVariant1 + part] = (v - 1) % p.counts[part] + 1;
            const std::string text = DescribeNewsItem(n);
            ASSERT_GT(text.size(), 40u) << p.type << "/" << v;
            // A brace left in the text would be a slot that no name was put into.
            ASSERT_EQ(text.find('{'), std::string::npos) << text;
            // Types 1 to 22 are wrapped in quotation marks; 23, 24 and 25 are plain prose.
            const bool quoted = p.type < 23;
            EXPECT_EQ(text.front() == '"' && text.back() == '"', quoted) << text;
            for (int part = 0; part < 4; ++part) {
                // Type 8 is left out because its first part can force the second, and the second
                // the third, so the numbers set above may be replaced. Types 21 and 22 keep theirs
                // here, as their second field stays 0.
                if (p.counts[part] > 0 && p.type != 8) {
                    EXPECT_EQ(NewsItems[n][News::BodyVariant1 + part], (v - 1) % p.counts[part] + 1) << p.type;
                }
            }
            texts.insert(text);
        }
    }
    EXPECT_EQ(DescribeNewsItem(Item(26)), "") << "an unknown type has no text";
    // The set drops equal texts, so the size matches only if no two rounds read alike. The rounds
    // of types 1 to 22 add up to 176, and types 23 to 25 add one each.
    EXPECT_EQ(texts.size(), 179u) << "every variant reads differently";
}

TEST_F(NewsTexts, VerbatimTextsWithTheirNames)
{
    const int32_t need = Item(NewsType::Need, 3);
    // With all three parts fixed nothing is left to chance, and the whole string can be compared.
    NewsItems[need][News::BodyVariant1] = NewsItems[need][News::BodyVariant2] = NewsItems[need][News::BodyVariant3] = 1;
    EXPECT_EQ(DescribeNewsItem(need),
              "\"Good morning! Today we have some news for space traders and merchants. We’ve got reports of a "
              "shortage of Weapons in the Carse system. Supplies have already reached a critical point. The "
              "government announced that at this time there is no way they can influence the markets to balance "
              "the current situation.\"");

    // Type 13's openings end with a blank of their own.
    const int32_t suppress = Item(NewsType::PirateSuppression);
    NewsItems[suppress][News::JoinedFaction] = 4;
    // Only the opening needs a number. The other two parts of this type have a single variant
    // each, so drawing them can give nothing but 1.
    NewsItems[suppress][News::BodyVariant1] = 2;
    EXPECT_EQ(DescribeNewsItem(suppress),
              "\"Breaking news - War:  Recent reports show that ships hostile to the Dedivez Empire in the Carse "
              "system have been attacked several times by pirate vessels. Rumors say that the criminal mastermind "
              "Jane Vale is behind those attacks. Our analysts believe this will seriously affect the current "
              "ostrand in this system.\"");

    // Here the subject is a system, not a faction: 9 puts Tortuga into the text, although the item
    // itself is about system 4.
    const int32_t lost = Item(NewsType::OwnFactionLost, 9);
    NewsItems[lost][News::BodyVariant1] = 2;
    EXPECT_EQ(DescribeNewsItem(lost),
              "\"Breaking news: Today the Pirate Empire ceased to exist with the Tortuga system declaring it´s "
              "independency and joining the Outer Rim Alliance. Government officials were not available for "
              "comments. It is also reported that the Outer Rim Alliance are wanting Jane Vale for the alleged "
              "crime of intentional state bancruptcy.\"");

    // The company's debt is what its balance is below zero.
    const int32_t bankrupt = Item(NewsType::Bankruptcy, 9, 3);
    LocationTexts[9][3][Loc::TextCompanyName] = "Zentek";
    LocationTexts[9][3][Loc::TextCompanyProduct] = "Robotics";
    // The minus sign is dropped and the thousands are grouped, so this reads as 1,250,000$.
    Locations[9][3][Loc::Balance] = -1250000;
    NewsItems[bankrupt][News::BodyVariant1] = 2;
    EXPECT_EQ(DescribeNewsBankruptcy("Tortuga", bankrupt),
              "\"Breaking news: The known producer of Zentek-Robotics  today declared bancruptcy. The governor of "
              "the Tortuga system explained that the company has a debt of 1,250,000$ and that the known tycoon Jane "
              "Vale would be responsible for that.\"");

    // Only the first 91 characters are compared, which end just after the player's name; another
    // PlayerName would need another length.
    EXPECT_EQ(DescribeNewsFederationFalls(Item(NewsType::FederationFalls)).substr(0, 91),
              "The Federation is no more. The President was publicly executed earlier today as Jane Vale, ");
}

TEST_F(NewsTexts, MissingNamesStillJoinThePieces)
{
    const int32_t n = Item(NewsType::WarDeclared);
    NewsItems[n][News::BodyVariant1] = 1;
    // The two blanks after "The" are those on either side of the empty name. The prefix of 41
    // characters stops where the second name would follow.
    EXPECT_EQ(DescribeNewsWarDeclared("", "", n).substr(0, 41), "\"The  has officially declared war on the ");
    // A name that looks like a slot is inserted as it stands.
    EXPECT_NE(DescribeNewsWarDeclared("{B}", "x", n).find("The {B} has officially"), std::string::npos);
}

TEST_F(NewsTexts, ConquestAndRebellionPartsFollowTheirForcedVariants)
{
    struct Case {
        int32_t type, first, second, third;  // kept fields 21..23 before
        int32_t wantSecond, wantThird;
    };
    // A first part of 6 or 7 in type 8 sets the second to 4, whatever it held. A second part of 2
    // or 10 sets the third to 4, in types 8, 21 and 22 alike. Otherwise the numbers stay: 1, 3, 7
    // remains 1, 3, 7. A wanted third of -1 means it is not checked.
    const Case cases[] = {
        {8, 6, 0, 0, 4, -1},  {8, 7, 9, 0, 4, -1}, {8, 5, 2, 0, 2, 4}, {8, 1, 10, 7, 10, 4},
        {8, 1, 3, 7, 3, 7},   {21, 1, 2, 0, 2, 4}, {22, 3, 10, 9, 10, 4}, {21, 1, 0, 9, 0, 9},
    };
    for (const Case& c : cases) {
        const int32_t n = Item(c.type);
        NewsItems[n][News::BodyVariant1] = c.first;
        NewsItems[n][News::BodyVariant2] = c.second;
        NewsItems[n][News::BodyVariant3] = c.third;
        // The text is not needed here, only the numbers the call writes back into the row.
        DescribeNewsItem(n);
        EXPECT_EQ(NewsItems[n][News::BodyVariant2], c.wantSecond) << c.type << " " << c.first;
        if (c.wantThird > 0) {
            EXPECT_EQ(NewsItems[n][News::BodyVariant3], c.wantThird) << c.type << " " << c.first;
        }
    }
}

TEST_F(NewsTexts, AVariantNumberFromADamagedSaveIsDrawnAgain)
{
    const int32_t n = Item(NewsType::Patrols);
    // One number is above the ten variants of this part and the other below 1, so both ends of the
    // range are tried.
    NewsItems[n][News::BodyVariant1] = 37;
    NewsItems[n][News::BodyVariant2] = -2;
    const std::string text = DescribeNewsItem(n);
    EXPECT_GE(NewsItems[n][News::BodyVariant1], 1);
    EXPECT_LE(NewsItems[n][News::BodyVariant1], 10);
    EXPECT_GE(NewsItems[n][News::BodyVariant2], 1);
    // The numbers drawn as replacements were stored, so the second reading agrees with the first.
    EXPECT_EQ(DescribeNewsItem(n), text);
}

} // namespace
