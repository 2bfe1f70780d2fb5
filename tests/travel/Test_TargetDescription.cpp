// The words and pictures of the info window for a location, a hidden location and the story.
#include "state/GameData_Character.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/TargetDescription.h"

#include <gtest/gtest.h>

namespace {

// The star system whose rows the tests fill and read. SetUp selects it and puts the player's ship
// there, a test then sets SelectedLocation, and DescribeSelectedTarget turns the two selections
// into a TargetText. A positive selection names a location and a negative one a hidden location,
// so 3 reads Locations[System][3] and -2 reads Spawns[System][2].
constexpr int32_t System = 5;

class TargetDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables are globals that outlive a test, so the clearing has to come before the
        // writes below.
        ClearGameState();
        SelectedSystem = System;
        PlayerShip[Ship::System] = System;
        // Row 2 matches the owner given to the location below; that link is what yields "Faction:
        // Outer Rim".
        FactionNames[2][Fac::TextShortName] = "Outer Rim";
        TDataRow& place = Locations[System][3];
        place[Loc::Exists] = 1;
        place[Loc::Owner] = 2;
        place[Loc::Kind] = Sys::Mining;
        place[Loc::Picture] = 4;
        LocationTexts[System][3][Loc::TextName] = "Rust";
        LocationTexts[System][3][Loc::TextDescription] = "A red rock.";
    }
};

TEST_F(TargetDescriptionTest, ALocation)
{
    SelectedLocation = 3;
    TargetText target;
    ASSERT_TRUE(DescribeSelectedTarget(target));
    EXPECT_EQ(target.name, "Rust");
    EXPECT_EQ(target.picture, "Marsr.jpg");
    EXPECT_EQ(target.description, "A red rock.");
    EXPECT_EQ(target.faction, "Faction: Outer Rim");
    EXPECT_EQ(target.classLine, "Class: Mining");
}

TEST_F(TargetDescriptionTest, ClassLinesByKind)
{
    // Kinds -3 to -1 and 1 to 6 have a name. The last row tries 0, 7 and -4, the values just
    // outside those two ranges, which give a question mark.
    const std::pair<int32_t, const char*> cases[] = {
        {-3, "Class: Pirate hideout"}, {-2, "Class: Sun"},         {-1, "Class: Wormhole"},
        {1, "Class: Agricultural"},     {2, "Class: Mining"},       {3, "Class: Luxury"},
        {4, "Class: Industrial"},       {5, "Class: Local capital"}, {6, "Class: Capital"},
        {0, "Class: ?"},                {7, "Class: ?"},            {-4, "Class: ?"},
    };
    for (const auto& [kind, text] : cases) EXPECT_EQ(LocationClassText(kind), text) << kind;
}

TEST_F(TargetDescriptionTest, HiddenLocationsByType)
{
    struct Case {
        int32_t type;
        const char *name, *picture, *start;
    };
    // OwnFleet gets the same texts as type 9, which stands for an unknown type, and the two kinds
    // of secret data share one description.
    const Case cases[] = {
        {Spawn::Lifepod, "Lifepod", "Lifepodr.jpg", "On your sensors you notice a small lifepod"},
        {Spawn::Treasure, "Treasure", "treasurer.jpg", "On your sensors you notice a strange container"},
        {Spawn::GhostShip, "Ghost ship", "ghostshipr.jpg", "On your sensors you notice a vessel"},
        {Spawn::AlienArtifact, "Artifact", "alienartifactr.jpg", "From a source deep out in space"},
        {Spawn::OwnFleet, "?", "ghostshipr.jpg", "This is an unknown object."},
        {Spawn::SpyData, "Secret data", "GeneralMissionPic.jpg", "From this location you should be able"},
        {Spawn::TraitorData, "Secret data", "GeneralMissionPic.jpg", "From this location you should be able"},
        {9, "?", "ghostshipr.jpg", "This is an unknown object."},
    };
    for (const Case& c : cases) {
        // Each pass overwrites the same row 2, so the selection can stay at -2 while the type
        // changes.
        Spawns[System][2][Spawn::Type] = c.type;
        SelectedLocation = -2;
        TargetText target;
        ASSERT_TRUE(DescribeSelectedTarget(target));
        EXPECT_EQ(target.name, c.name) << c.type;
        EXPECT_EQ(target.picture, c.picture) << c.type;
        // With a start position of 0, rfind can match only at the very beginning, so this tests
        // the opening words and leaves the rest of the description free.
        EXPECT_EQ(target.description.rfind(c.start, 0), 0u) << c.type << ": " << target.description;
        EXPECT_EQ(target.faction, "Faction: -");
        EXPECT_EQ(target.classLine, "Class: Unknown object");
    }
}

TEST_F(TargetDescriptionTest, ASelectionOutsideTheTablesDescribesNothing)
{
    TargetText target;
    // 0 belongs to neither table, 11 lies above the location numbers and -5 below the hidden ones.
    for (int32_t selection : {0, 11, -5}) {
        SelectedLocation = selection;
        EXPECT_FALSE(DescribeSelectedTarget(target)) << selection;
    }
    // The location is valid again, so the refusal below can come only from system 0.
    SelectedLocation = 3;
    SelectedSystem = 0;
    EXPECT_FALSE(DescribeSelectedTarget(target));
    Locations[System][3][Loc::Owner] = 9;
    EXPECT_EQ(DescribeLocationTarget(System, 3).faction, "Faction: ") << "an owner outside the factions";
}

TEST_F(TargetDescriptionTest, BackgroundStory)
{
    // Column 0 of the row holds the story text, 1 the title, 2 what went before and 3 what comes
    // next.
    TTableTextRow& story = BackgroundStoryTexts[0][0];
    story[1] = "The Heir";
    story[2] = "You left home.";
    story[3] = "Find your father.";
    const StoryText shown = DescribeBackgroundStory(false);
    EXPECT_EQ(shown.title, "The Heir");
    EXPECT_EQ(shown.previously, "Previously: You left home.");
    EXPECT_EQ(shown.next, "Next: Find your father.");
    EXPECT_EQ(shown.picture, GetHeroPortraitFile());
    // An empty string and a single blank both count as no story. The normal layout shows a dash
    // for them, while the large layout, chosen by passing true, returns the string unchanged.
    for (const char* empty : {"", " "}) {
        story[0] = empty;
        EXPECT_EQ(DescribeBackgroundStory(false).text, "-") << "normal layout";
        EXPECT_EQ(DescribeBackgroundStory(true).text, empty) << "large layout";
    }
    story[0] = "Chapter one.";
    EXPECT_EQ(DescribeBackgroundStory(false).text, "Chapter one.");
}

} // namespace
