// The census of the pictures the data files name: every step of every background story and every
// step of every planet story tier of the campaign, read from the build's data folder.
#include "pictures/PictureCensus.h"

#include "state/DataFiles.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "story/PlanetStoryTiers.h"
#include "story/StoryStepPage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path DataFolder = VIZIZIDE_GAMEDATA_DIR;
constexpr int BackgroundStories = 5;

TEST(StoryPictures, EveryStepOfEveryBackgroundStory)
{
    PictureCensus census;
    PlayerShip[Ship::ShipClass] = 1;  // a story's captain has a ship to show
    for (int story = 1; story <= BackgroundStories; ++story) {
        const DataFileStatus read = LoadBackgroundStoryFile(story, false, DataFolder / BackgroundStoryFileName(story));
        ASSERT_TRUE(read.Ok()) << read.error;
        for (int chapter = 0; chapter < ChapterSlots; ++chapter)
            for (int step = 0; step < ChapterStepSlots; ++step)
                census.Count("StoryStepPicture of " + BackgroundStoryFileName(story),
                             StoryStepPicture(BackgroundStoryData[chapter][step], BackgroundStoryTexts[chapter][step]));
    }
    census.ExpectAllInTheSet();
}

TEST(StoryPictures, EveryStepOfEveryPlanetTier)
{
    const DataFileStatus read = LoadCampaignFile(DataFolder / "TheOstrand.vgx");
    ASSERT_TRUE(read.Ok()) << read.error;
    PictureCensus census;
    for (int system = 0; system < SystemSlots; ++system)
        for (int location = 0; location < LocationSlots; ++location)
            for (int tier = 0; tier < TierSlots; ++tier)
                for (int step = 0; step < TierStepSlots; ++step)
                    census.Count("TierStepPicture", TierStepPicture(system, location, tier, step));
    census.ExpectAllInTheSet();
}

} // namespace
