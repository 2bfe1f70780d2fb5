// The generators' promise about the data folder: they make a file again only when its recipe
// changed, and never write over or remove a file they did not make; the repository's own files win
// by name, and the drawing comes back when one goes.
#include "generation/GivenFiles.h"
#include "generation/MadeFiles.h"

#include "audio/AudioFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using generation::Fate;
using generation::MadeFiles;

namespace {

constexpr const char* Manifest = ".test-manifest";


struct MadeFilesTest : ::testing::Test {
    TempFolder folder;
    TempFolder given;
    // One run of a generator that asks for the names with their recipes and makes what it must,
    // writing "<name> from <recipe>"; returns the fates in order.
    std::vector<Fate> Run(const std::vector<std::pair<std::string, uint64_t>>& wanted)
    {
        MadeFiles files(folder.Path(), Manifest);
        std::vector<Fate> fates;
        for (const auto& [name, recipe] : wanted) {
            fates.push_back(files.Decide(name, recipe));
            if (fates.back() == Fate::Make) files.Write(name, recipe, name + " from " + std::to_string(recipe));
        }
        files.RemoveUnasked();
        files.Save();
        return fates;
    }
};

}  // namespace

TEST_F(MadeFilesTest, MakesOnlyWhatIsMissingOrMadeFromAnotherRecipe)
{
    EXPECT_EQ(Run({{"a.jpg", 1}, {"b.jpg", 1}}), (std::vector<Fate>{Fate::Make, Fate::Make}));
    EXPECT_EQ(Run({{"a.jpg", 1}, {"b.jpg", 2}}), (std::vector<Fate>{Fate::UpToDate, Fate::Make}));
    EXPECT_EQ(ReadFileBytes(folder.Path("b.jpg")), "b.jpg from 2");
    // Asked for under another letter case, the file the generator made is the same file.
    EXPECT_EQ(Run({{"A.JPG", 1}, {"b.jpg", 2}}), (std::vector<Fate>{Fate::UpToDate, Fate::UpToDate}));
}

TEST_F(MadeFilesTest, NeverWritesOverOrRemovesAPersonsFile)
{
    Run({{"a.jpg", 1}, {"b.jpg", 1}, {"c.jpg", 1}});
    WriteTextFile(folder.Path("b.jpg"), "changed by hand");
    WriteTextFile(folder.Path("D.JPG"), "a person's own");
    EXPECT_EQ(Run({{"a.jpg", 2}, {"b.jpg", 2}, {"c.jpg", 1}, {"d.jpg", 1}}),
              (std::vector<Fate>{Fate::Make, Fate::Kept, Fate::UpToDate, Fate::Kept}));
    EXPECT_EQ(ReadFileBytes(folder.Path("b.jpg")), "changed by hand");
    EXPECT_EQ(ReadFileBytes(folder.Path("D.JPG")), "a person's own");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("d.jpg"))) << "a second file beside the person's own";

    // Names nobody asks for any more: the generator's own go, a person's stay.
    Run({{"a.jpg", 2}});
    EXPECT_FALSE(std::filesystem::exists(folder.Path("c.jpg")));
    EXPECT_EQ(ReadFileBytes(folder.Path("b.jpg")), "changed by hand");
    EXPECT_EQ(ReadFileBytes(folder.Path("D.JPG")), "a person's own");
}

// A run that stops before it has made everything (a drawing failed, the build was stopped) leaves
// the files it did not reach the generator's, so the next run makes them instead of keeping them.
TEST_F(MadeFilesTest, ARunCutShortLeavesItsOldFilesItsOwn)
{
    Run({{"a.jpg", 1}, {"b.jpg", 1}});
    {
        MadeFiles files(folder.Path(), Manifest);
        EXPECT_EQ(files.Decide("a.jpg", 2), Fate::Make);
        EXPECT_EQ(files.Decide("b.jpg", 2), Fate::Make);
        files.Discard("b.jpg");  // its drawing failed
        files.Save();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("b.jpg")));
    EXPECT_EQ(Run({{"a.jpg", 2}, {"b.jpg", 2}}), (std::vector<Fate>{Fate::Make, Fate::Make}));
}

TEST_F(MadeFilesTest, AGivenFileWinsByNameUntilItGoes)
{
    WriteTextFile(given.Path("Logo.jpg"), "an artist's logo");
    Run({{"logo.jpg", 1}});
    // A generator's run: the given file when there is one, its own drawing otherwise.
    auto run = [&] {
        MadeFiles files(folder.Path(), Manifest);
        generation::GivenFiles sources(given.Path());
        std::optional<Fate> fate = sources.CopyInstead(files, "logo.jpg");
        if (!fate && (fate = files.Decide("logo.jpg", 1)) == Fate::Make) files.Write("logo.jpg", 1, "drawn");
        files.Save();
        return *fate;
    };
    EXPECT_EQ(run(), Fate::Make);
    EXPECT_EQ(ReadFileBytes(folder.Path("logo.jpg")), "an artist's logo");
    EXPECT_EQ(run(), Fate::UpToDate);
    std::filesystem::remove(given.Path("Logo.jpg"));
    EXPECT_EQ(run(), Fate::Make) << "the drawing comes back where the given file was";
    EXPECT_EQ(ReadFileBytes(folder.Path("logo.jpg")), "drawn");
    // A person's file in the data folder is still theirs, given file or not.
    WriteTextFile(folder.Path("logo.jpg"), "the person's");
    WriteTextFile(given.Path("logo.jpg"), "an artist's logo");
    EXPECT_EQ(run(), Fate::Kept);
    EXPECT_EQ(ReadFileBytes(folder.Path("logo.jpg")), "the person's");
}
