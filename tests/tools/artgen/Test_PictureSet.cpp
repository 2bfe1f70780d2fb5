// The picture generator's promises about the data folder: the same catalogue gives the same bytes,
// however many threads draw; it never writes over a file it did not make; a picture of the
// repository's own folder wins by name; words that do not fit stop the picture.
#include "artgen/Catalogue.h"
#include "artgen/PictureSet.h"

#include "audio/AudioFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A few pictures of different painters: a face with a glyph, a ship, a person and a place.
const char* const SmallSet =
    "Ok.jpg | button | 120x40 | glyph=ok | Agreed\n"
    "Wasp_l_f3.jpg | ship | 280x160 | size=2 seed=Wasp faction=pirate facing=right state=fire3 |\n"
    "Barman.jpg | portrait | 180x200 | race=human sex=male age=50 seed=Barman |\n"
    "Rock.jpg | planet | 26x26 | class=moon lossless |\n";


struct PictureSetTest : ::testing::Test {
    TempFolder data;
    TempFolder given;
    PictureSetReport Update(const std::string& catalogue, unsigned jobs = 2, const std::string& folder = "")
    {
        const PictureSetPlace place{folder.empty() ? data.Path() : folder, given.Path(), VIZIZIDE_ART_FONT_DIR};
        return UpdatePictureSet(ParseCatalogue(catalogue, "test.txt"), place, 1, jobs);
    }
};

}  // namespace

TEST_F(PictureSetTest, TheSameCatalogueGivesTheSameBytes)
{
    EXPECT_EQ(Update(SmallSet, 1).drawn, 4u);
    TempFolder other;
    EXPECT_EQ(Update(SmallSet, 4, other.Path()).drawn, 4u);
    for (const char* name : {"Ok.jpg", "Wasp_l_f3.jpg", "Barman.jpg", "Rock.jpg"}) {
        const std::string bytes = ReadFileBytes(data.Path(name));
        EXPECT_GT(bytes.size(), 100u) << name;
        EXPECT_EQ(bytes, ReadFileBytes(other.Path(name))) << name;
    }
    const PictureSetReport again = Update(SmallSet);
    EXPECT_EQ(again.drawn, 0u);
    EXPECT_EQ(again.upToDate, 4u);
}

TEST_F(PictureSetTest, OnlyAChangedRowIsDrawnAgainAndARemovedOneGoes)
{
    Update(SmallSet);
    const std::string barman = ReadFileBytes(data.Path("Barman.jpg"));
    std::string changed = SmallSet;
    changed.replace(changed.find("age=50"), 6, "age=70");
    changed.erase(changed.find("Rock.jpg"));
    const PictureSetReport report = Update(changed);
    EXPECT_EQ(report.drawn, 1u);
    EXPECT_EQ(report.upToDate, 2u);
    EXPECT_EQ(report.removed, 1u);
    EXPECT_NE(ReadFileBytes(data.Path("Barman.jpg")), barman);
    EXPECT_FALSE(std::filesystem::exists(data.Path("Rock.jpg")));
}

TEST_F(PictureSetTest, APersonsPictureIsNeverDrawnOver)
{
    WriteTextFile(data.Path("ok.JPG"), "a person's button");
    const PictureSetReport report = Update(SmallSet);
    EXPECT_EQ(report.kept, 1u);
    EXPECT_EQ(report.drawn, 3u);
    EXPECT_EQ(ReadFileBytes(data.Path("ok.JPG")), "a person's button");
    EXPECT_FALSE(std::filesystem::exists(data.Path("Ok.jpg")));
}

TEST_F(PictureSetTest, ARepositorysPictureWinsByName)
{
    Update(SmallSet);
    const std::string drawn = ReadFileBytes(data.Path("Rock.jpg"));
    WriteTextFile(given.Path("Rock.jpg"), "a painted moon");
    EXPECT_EQ(Update(SmallSet).given, 1u);
    EXPECT_EQ(ReadFileBytes(data.Path("Rock.jpg")), "a painted moon");
    std::filesystem::remove(given.Path("Rock.jpg"));
    EXPECT_EQ(Update(SmallSet).drawn, 1u);
    EXPECT_EQ(ReadFileBytes(data.Path("Rock.jpg")), drawn);
}

// A small drawing stands in for its picture only while both are ours: a person's picture, given or
// put in the data folder, is shown at every size rather than our small drawing of it.
TEST_F(PictureSetTest, APersonsPictureHasNoSmallDrawingOfOurs)
{
    const std::string logo = std::string(SmallSet) + "Rock@13x13.jpg | planet | 13x13 | class=moon |\n";
    EXPECT_EQ(Update(logo).drawn, 5u);
    EXPECT_TRUE(std::filesystem::exists(data.Path("Rock@13x13.jpg")));
    WriteTextFile(given.Path("Rock.jpg"), "a painted moon");
    const PictureSetReport report = Update(logo);
    EXPECT_EQ(report.given, 1u);
    EXPECT_EQ(report.removed, 1u);
    EXPECT_FALSE(std::filesystem::exists(data.Path("Rock@13x13.jpg")));
    EXPECT_EQ(SmallDrawingOf("FederationLogo@65x59.jpg"), "FederationLogo.jpg");
    EXPECT_EQ(SmallDrawingOf("FederationLogo.jpg"), "");
}

TEST_F(PictureSetTest, AGivenPictureNoRowNamesIsCopiedButTheFoldersNoteIsNot)
{
    WriteTextFile(given.Path("README.md"), "what goes here");
    WriteTextFile(given.Path("Extra.jpg"), "a picture of its own");
    EXPECT_EQ(Update(SmallSet).given, 1u);
    EXPECT_EQ(ReadFileBytes(data.Path("Extra.jpg")), "a picture of its own");
    EXPECT_FALSE(std::filesystem::exists(data.Path("README.md")));
}

TEST_F(PictureSetTest, WordsThatDoNotFitStopThePicture)
{
    const PictureSetReport report = Update("Tiny.jpg | button | 30x12 |  | Reinforcements arriving\n");
    EXPECT_EQ(report.drawn, 0u);
    ASSERT_EQ(report.cutWords.size(), 1u);
    EXPECT_EQ(report.cutWords.front().rfind("Tiny.jpg: Reinforcements", 0), 0u) << report.cutWords.front();
    EXPECT_FALSE(std::filesystem::exists(data.Path("Tiny.jpg")));
}
