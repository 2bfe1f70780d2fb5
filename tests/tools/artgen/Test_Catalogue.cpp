// The picture catalogue: rows, number ranges and variant sets expand to the pictures the game asks
// for, and a row that cannot be read stops the build with its file and line.
#include "artgen/Catalogue.h"

#include "audio/AudioFixtures.h"
#include "generation/SourceText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives short catalogue texts to ParseCatalogue, and a folder of two files to ReadCatalogue, then
// checks the orders or the error that come back. Names reduces the orders to their file names, so
// one comparison covers both the set and its order. Failure turns a thrown SourceError into its
// message, so a table of faulty texts can be checked by plain comparison.
std::vector<std::string> Names(const std::vector<PictureOrder>& orders)
{
    std::vector<std::string> names;
    for (const PictureOrder& order : orders) names.push_back(order.name);
    return names;
}

std::string Failure(const std::string& text)
{
    try {
        ParseCatalogue(text, "art.txt");
    } catch (const generation::SourceError& error) {
        return error.what();
    }
    // No error was thrown. This text equals none of the expected messages, so a faulty row that
    // gets read fails its comparison.
    return "(read)";
}

}  // namespace

TEST(PictureCatalogue, VariantSetsStandForEveryCombination)
{
    // The ship row gives 2 factions times 3 poses, 6 pictures, and the skill row 1 skill times 3
    // numbers: nine in all.
    const std::vector<PictureOrder> orders = ParseCatalogue(
        "# ships\n"
        "@faction Red  | faction=pirate\n"
        "@faction Blue | faction=federation   # a comment\n"
        "@pose n\n"
        "@pose s     | state=shield\n"
        "@pose scene | 300x150 view=scene\n"
        "{faction}_Wasp_{pose}.jpg | ship | 280x160 | seed=Wasp_class |\n"
        "@skill Luck | glyph=clover | Lucky~strike\n"
        "Skill_{skill}_{00..02}.jpg | button | 57x57 | icon |\n",
        "ships.txt");
    // The leftmost part of the name changes slowest, so all Red ships come before the Blue ones.
    // The numbers keep the two digits of the range. The indexes used below rest on this order: 3
    // to 5 are Blue n, s and scene, and 7 is Skill_Luck_01.
    EXPECT_EQ(Names(orders), (std::vector<std::string>{"Red_Wasp_n.jpg", "Red_Wasp_s.jpg", "Red_Wasp_scene.jpg", "Blue_Wasp_n.jpg",
                                                       "Blue_Wasp_s.jpg", "Blue_Wasp_scene.jpg", "Skill_Luck_00.jpg",
                                                       "Skill_Luck_01.jpg", "Skill_Luck_02.jpg"}));
    const PictureOrder& shielded = orders[4];
    EXPECT_EQ(shielded.Option("faction"), "federation");
    EXPECT_EQ(shielded.Option("state"), "shield");
    EXPECT_EQ(shielded.Option("seed"), "Wasp class");  // an underscore in a value is a blank
    EXPECT_EQ(shielded.width, 280);
    EXPECT_EQ(shielded.source, "ships.txt:7");
    // An item's options go only to the pictures made with that item; shield belongs to pose s, and
    // this is pose n.
    EXPECT_FALSE(orders[3].Has("state"));
    // The scene item brings its own size, which replaces the row's 280x160.
    EXPECT_EQ(orders[5].width, 300);
    EXPECT_EQ(orders[5].height, 150);
    EXPECT_EQ(orders[7].words, "Lucky\xC2\xADstrike");  // "~" is where the word may break
    // The number the range put into the name: "01" gives 1.
    EXPECT_EQ(orders[7].value, 1);
    EXPECT_TRUE(orders[7].Has("icon"));
    EXPECT_EQ(orders[7].Option("glyph"), "clover");
}

TEST(PictureCatalogue, ARowItCannotReadIsNamedWithItsLine)
{
    const struct {
        const char* text;
        const char* told;
    } faults[] = {
        {"a.jpg | button\n", "art.txt:1: a row needs at least a name, a kind and a size"},
        {"a.jpg | button | 57 |\n", "art.txt:1: the size \"57\" is not WIDTHxHEIGHT"},
        {"a.jpg | button | 9000x10 |\n", "art.txt:1: the size \"9000x10\" is not WIDTHxHEIGHT"},
        {"a.jpg | button | 5x5 | look=lit look=grey |\n", "art.txt:1: \"look\" is set twice"},
        {"a{5..1}.jpg | button | 5x5 |\n", "art.txt:1: the range {5..1} is backwards or too long"},
        {"{side}.jpg | button | 5x5 |\n@side l\n", "art.txt:1: no variant set \"side\" above the row"},
        {"@side\n", "art.txt:1: an item is \"@set part | options | words\""},
        {"@side l r | look=lit\n", "art.txt:1: an item is \"@set part | options | words\""},
        {"@side l | 0x5\n", "art.txt:1: the size \"0x5\" is not WIDTHxHEIGHT"},
        {"@side l\n@side l\n", "art.txt:2: \"l\" is already an item of side (art.txt:1)"},
        {"@side l | look=lit\n{side}.jpg | button | 5x5 | look=grey |\n",
         "art.txt:2: \"look\" is set by the row and by l (art.txt:1)"},
        {"@side l | | Left\n{side}.jpg | button | 5x5 | | Right\n", "art.txt:2: the words are given by the row and by l (art.txt:1)"},
    };
    for (const auto& fault : faults) EXPECT_EQ(Failure(fault.text), fault.told) << fault.text;
}

TEST(PictureCatalogue, TwoRowsNeverClaimOneName)
{
    TempFolder folder;
    WriteTextFile(folder.Path("a.txt"), "@side l\n@side r\nArrow_{side}.jpg | button | 5x5 |\n");
    WriteTextFile(folder.Path("b.txt"), "\narrow_R.JPG | button | 5x5 |\n");
    try {
        ReadCatalogue(folder.Path());
        FAIL() << "read";
    } catch (const generation::SourceError& error) {
        EXPECT_STREQ(error.what(), "b.txt:2: \"arrow_R.JPG\" is already made by a.txt:3");
    }
}
