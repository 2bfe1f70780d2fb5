#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <gtest/gtest.h>

namespace {

int hookCalls = 0;
void CountHook() { ++hookCalls; }

// Fills the edges of every range ClearGameState walks, and the slots just beyond them.
void FillEdges()
{
    Locations[34][10][100] = 7;
    Locations[35][11][5] = 8;             // beyond: systems 35 and locations 11 are left
    Locations[3][4][101] = 9;             // field 101 carries nothing and is left
    LocationTexts[34][10][10] = "x";
    LocationTexts[2][2][11] = "kept";
    GoodNames[100] = "last";
    LocationPrices[34][10][100] = 5;
    KnownPrices[34][100] = 5;
    Spawns[34][4][1] = 1;
    Spawns[34][5][1] = 1;                 // slot 5 is beyond the cleared range
    NewsItems[20][1] = 1;
    NewsHeadlines[20] = "headline";
    Player[PlayerF::Credits] = 1000;
    PlayerName = "Captain";
    SkillBar[19] = 3;
    SkillBar[20] = 4;
    PlayerCooldowns[20] = 2;
    PlayerEffects[8][1] = 1;
    MissionBoards[34][6][2] = 12;
    CampaignData[34][10][10][11][100] = 3;
    CampaignTexts[34][10][10][11][10] = "tier text";
    LocationStoryState[34][10][3] = 1;
    GameDate = 500;
    SelectedLocation = -2;
    GameEnded = 1;
    // State that ClearGameState leaves alone
    HighScoreData[1][2] = 4242;
    HighScoreNames[1] = "Best";
    StartCounter = 3;
    PlaySoundEffects = 1;
    PricesKnownSystems[5] = 1;
    EnemyCombatSkills[4] = 1;
    BackgroundStoryData[1][1][1] = 4;
    BackgroundStoryTexts[1][1][1] = "chapter text";
    StoryFileName = "Story1";
    // The running story's state and the no-ageing cheat are cleared too
    BackgroundStoryTexts[0][0][1] = "Old story";
    BackgroundStoryTexts[0][0][5] = "entry 5 is not story state";
    NoAging = 1;
}

} // namespace

TEST(ClearGameState, ClearsEveryRangeToItsEdge)
{
    FillEdges();
    ClearGameState();
    EXPECT_EQ(Locations[34][10][100], 0);
    EXPECT_EQ(LocationTexts[34][10][10], "");
    EXPECT_EQ(GoodNames[100], "");
    EXPECT_EQ(LocationPrices[34][10][100], 0);
    EXPECT_EQ(KnownPrices[34][100], 0);
    EXPECT_EQ(Spawns[34][4][1], 0);
    EXPECT_EQ(NewsItems[20][1], 0);
    EXPECT_EQ(NewsHeadlines[20], "");
    EXPECT_EQ(Player[PlayerF::Credits], 0);
    EXPECT_EQ(PlayerName, "");
    EXPECT_EQ(SkillBar[19], 0);
    EXPECT_EQ(PlayerEffects[8][1], 0);
    EXPECT_EQ(MissionBoards[34][6][2], 0);
    EXPECT_EQ(CampaignData[34][10][10][11][100], 0);
    EXPECT_EQ(CampaignTexts[34][10][10][11][10], "");
    EXPECT_EQ(LocationStoryState[34][10][3], 0);
    EXPECT_EQ(SelectedLocation, 0);
    EXPECT_EQ(GameEnded, 0);
    EXPECT_EQ(BackgroundStoryTexts[0][0][1], "");
    EXPECT_EQ(NoAging, 0);
}

TEST(ClearGameState, StartsTheCalendarOnDayOne)
{
    GameDate = 0;
    ClearGameState();
    EXPECT_EQ(GameDate, 1);
}

TEST(ClearGameState, LeavesWhatLiesBeyondItsRangesAndOutsideTheGame)
{
    FillEdges();
    ClearGameState();
    EXPECT_EQ(Locations[35][11][5], 8);
    EXPECT_EQ(Locations[3][4][101], 9);
    EXPECT_EQ(LocationTexts[2][2][11], "kept");
    EXPECT_EQ(Spawns[34][5][1], 1);
    EXPECT_EQ(SkillBar[20], 4);
    EXPECT_EQ(PlayerCooldowns[20], 2);
    EXPECT_EQ(HighScoreData[1][2], 4242);
    EXPECT_EQ(HighScoreNames[1], "Best");
    EXPECT_EQ(StartCounter, 3);
    EXPECT_EQ(PlaySoundEffects, 1);
    EXPECT_EQ(PricesKnownSystems[5], 1);
    EXPECT_EQ(EnemyCombatSkills[4], 1);
    EXPECT_EQ(BackgroundStoryData[1][1][1], 4);
    EXPECT_EQ(BackgroundStoryTexts[1][1][1], "chapter text");
    EXPECT_EQ(BackgroundStoryTexts[0][0][5], "entry 5 is not story state");
    EXPECT_EQ(StoryFileName, "Story1");
}

TEST(ClearGameState, HidesTheScreensThroughTheRegisteredHook)
{
    hookCalls = 0;
    SetClearGameStateScreenHook(CountHook);
    ClearGameState();
    SetClearGameStateScreenHook(nullptr);
    EXPECT_EQ(hookCalls, 1);
}
