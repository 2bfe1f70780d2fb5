/*
 * These tests check which pictures make up a captain's uniform and where each one lies. Compose
 * writes a captain into the global player record and returns the layers worked out from it; Shown
 * and Places turn those layers into short strings that the tables can hold as expected values.
 * Compose clears the game state each time, so the rows do not affect one another.
 */
#include "crew/Uniform.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tables fill this by position, so the order of the fields matters: {1, 5, 2} is faction 1,
// rank 5, gender 2, with race 1 and no decorations by default.
struct Captain {
    int32_t faction;
    int32_t rank;
    int32_t gender = 1;
    int32_t race = 1;
    int32_t wings = 0;
    int32_t ribbons = 0;
    int32_t silver = 0;
    int32_t gold = 0;
    int32_t honour = 0;
};

UniformLayers Compose(const Captain& c)
{
    ClearGameState();
    Player[PlayerF::Faction] = c.faction;
    Player[PlayerF::Rank] = c.rank;
    Player[PlayerF::Gender] = c.gender;
    Player[PlayerF::Race] = c.race;
    Player[PlayerF::PilotWings] = c.wings;
    Player[PlayerF::Ribbons] = c.ribbons;
    Player[PlayerF::SilverMedal] = c.silver;
    Player[PlayerF::GoldMedal] = c.gold;
    Player[PlayerF::WarVictoryMedal] = c.honour;
    return ComposeUniformLayers();
}

// "picture@left,top" for a shown layer, "-" for a hidden one.
std::string Shown(const UniformLayer& layer)
{
    // A hidden layer gives just the dash, so its picture and position are not checked.
    if (!layer.visible) return "-";
    return layer.picture + "@" + std::to_string(layer.left) + "," + std::to_string(layer.top);
}

// The order of the pointers sets the order of the text, and a hidden layer still takes its place:
// a single middle wing reads "- Fed-Pilotwings.jpg@112,152 -".
std::string Places(const std::vector<const UniformLayer*>& layers)
{
    std::string text;
    for (const UniformLayer* layer : layers) text += (text.empty() ? "" : " ") + Shown(*layer);
    return text;
}

TEST(Uniform, PicturesAndInsigniaByFactionRankAndRace)
{
    // Factions 0 and 5 share one set of pictures, numbered by rank and without insignia. For
    // faction 1, ranks 7 and 8 share the "com" uniform, but only rank 8 has insignia on it. Gender
    // 2 selects a "fem" picture in the rows that use it, and race 4 is the alien race.
    const struct {
        Captain captain;
        const char* uniform;
        const char* shoulder;
        const char* collar;
    } cases[] = {
        {{0, 3, 2}, "Uni-Ind-blank-fem-03.jpg", "-", "-"},
        {{5, 1}, "Uni-Ind-blank-01.jpg", "-", "-"},
        {{0, 10}, "Uni-Ind-blank-10.jpg", "-", "-"},
        {{1, 8}, "Uni-Fed-blank-com.jpg", "Uni-Fed-Adm-shoulder.jpg@167,67", "Uni-Fed-Adm-collar.jpg@4,54"},
        {{1, 7}, "Uni-Fed-blank-com.jpg", "-", "-"},
        {{1, 3}, "Uni-Fed-blank.jpg", "Uni-Fed-1stLt-shoulder.jpg@82,52", "Uni-Fed-1stLt-collar.jpg@3,37"},
        {{1, 5, 2}, "Uni-Fed-blank-fem.jpg", "Uni-Fed-Comm-shoulder.jpg@82,52", "Uni-Fed-Comm-collar.jpg@9,44"},
        {{1, 1}, "Uni-Fed-blank.jpg", "Uni-Fed-ensign-shoulder.jpg@82,52", "Uni-Fed-ensign-collar.jpg@3,41"},
        {{2, 6}, "Uni-Outerrim-blank.jpg", "Uni-Outerrim-Capt-shoulder.jpg@88,51", "Uni-Outerrim-Capt-collar.jpg@7,57"},
        {{3, 2}, "Uni-Coal-blank.jpg", "Uni-Coal-2ndLt-shoulder.jpg@96,59", "Uni-Coal-2ndLt-collar.jpg@3,51"},
        {{4, 4}, "Uni-Tig-blank.jpg", "Uni-Tig-Lt-shoulder.jpg@95,57", "Uni-Tig-Lt-collar.jpg@11,39"},
        // A captain of the alien race wears the alien uniform without insignia, whatever the faction.
        {{1, 8, 1, 4}, "Uni-Tig-blank-com.jpg", "-", "-"},
        {{0, 3, 1, 4}, "Uni-Tig-blank.jpg", "-", "-"},
    };
    for (const auto& c : cases) {
        const UniformLayers u = Compose(c.captain);
        EXPECT_EQ(u.uniform, c.uniform);
        EXPECT_EQ(Shown(u.shoulder), c.shoulder) << c.uniform;
        EXPECT_EQ(Shown(u.collar), c.collar) << c.uniform;
    }
}

TEST(Uniform, WingsRibbonsAndMedals)
{
    // Ribbons stand four to a row, 37 apart, with rows 16 apart, and an unfilled first or last row
    // is centred: the fifth of five lies at 120,192, while the fifth of nine starts a full row at
    // 64,192. The medals move down with the rows, to 200, 216 and 232 for one, two and three rows.
    // They are centred too: one at 123, two at 99 and 147, three at 75, 123 and 171 with the
    // honour medal in the middle.
    const struct {
        const char* what;
        Captain captain;
        const char* wings;
        const char* ribbons;  // the first six
        const char* medals;   // silver, gold, honour, award place
    } cases[] = {
        {"an independent shows nothing but the uniform", {0, 3, 1, 1, 3, 5, 1, 1, 1}, "- - -", "- - - - - -",
         "- - - -"},
        {"one wing, one ribbon, gold and honour",
         {1, 5, 1, 1, 1, 1, 0, 1, 1},
         "- Fed-Pilotwings.jpg@112,152 -",
         "Fed-ribbon1.jpg@120,176 - - - - -",
         "- Fed-Medal-GoldStar.jpg@99,200 Fed-MedalofHonor.jpg@147,200 -"},
        {"five ribbons push the medals down a row",
         {2, 4, 1, 1, 2, 5, 1, 0, 0},
         "Outerrim-Pilotwings.jpg@88,152 - Outerrim-Pilotwings.jpg@136,152",
         "Outerrim-ribbon1.jpg@64,176 Outerrim-ribbon2.jpg@101,176 Outerrim-ribbon3.jpg@138,176 "
         "Outerrim-ribbon4.jpg@175,176 Outerrim-ribbon5.jpg@120,192 -",
         "Outerrim-Medal-SilverStar.jpg@123,216 - - -"},
        {"three medals under nine ribbons",
         {3, 6, 1, 1, 3, 9, 1, 1, 1},
         "Coal-Pilotwings.jpg@64,152 Coal-Pilotwings.jpg@112,152 Coal-Pilotwings.jpg@160,152",
         "Coal-ribbon1.jpg@64,176 Coal-ribbon2.jpg@101,176 Coal-ribbon3.jpg@138,176 Coal-ribbon4.jpg@175,176 "
         "Coal-ribbon5.jpg@64,192 Coal-ribbon6.jpg@101,192",
         "Coal-Medal-SilverStar.jpg@75,232 Coal-Medal-GoldStar.jpg@171,232 Coal-MedalofHonor.jpg@123,232 -"},
        {"an admiral wears the medals on the award place and no wings",
         {1, 8, 1, 1, 3, 2, 1, 1, 1},
         "- - -",
         "Fed-ribbon1.jpg@103,176 Fed-ribbon2.jpg@140,176 - - - -",
         "Fed-Medal-SilverStar.jpg@182,19 Fed-Medal-GoldStar.jpg@216,19 Fed-MedalofHonor.jpg@253,12 "
         "Uni-Fed-awardplace.jpg@170,0"},
        {"the alien race keeps wings and the medal row at any rank",
         {0, 8, 1, 4, 1, 3, 1, 0, 0},
         "- Tig-Pilotwings.jpg@112,152 -",
         "Tig-ribbon1.jpg@83,176 Tig-ribbon2.jpg@120,176 Tig-ribbon3.jpg@157,176 - - -",
         "Tig-Medal-SilverStar.jpg@123,200 - - -"},
    };
    for (const auto& c : cases) {
        const UniformLayers u = Compose(c.captain);
        EXPECT_EQ(Places({&u.wings[0], &u.wings[1], &u.wings[2]}), c.wings) << c.what;
        // Six places are compared even where more ribbons are worn; in the row with nine, the
        // third ribbon row shows up only through the medals at 232.
        EXPECT_EQ(Places({&u.ribbons[0], &u.ribbons[1], &u.ribbons[2], &u.ribbons[3], &u.ribbons[4], &u.ribbons[5]}),
                  c.ribbons)
            << c.what;
        EXPECT_EQ(Places({&u.silverStar, &u.goldStar, &u.medalOfHonour, &u.awardPlace}), c.medals) << c.what;
    }
}

TEST(Uniform, TwelveRibbonsFillThreeRows)
{
    // The count of 40 is well above twelve, yet the twelfth ribbon keeps its normal place: fourth
    // column at 175, third row at 176 + 2 * 16 = 208.
    const UniformLayers u = Compose({1, 6, 1, 1, 0, 40});
    EXPECT_EQ(Shown(u.ribbons[11]), "Fed-ribbon12.jpg@175,208");
}

} // namespace
