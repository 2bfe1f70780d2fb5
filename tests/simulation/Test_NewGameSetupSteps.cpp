// Steps of the new-game set-up beyond the captain's start values: the planet story tiers, the
// hidden pirate hideouts, the governors, the factions, and what is decided after the warm-up.
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "simulation/NewGameSetup.h"
#include "state/CampaignTables.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/LocationStoryRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class NewGameSteps : public ::testing::Test {
protected:
    ScriptedEventSource script;
    BoxRecorder boxes{script};

    void SetUp() override { CreateMessageBoxes(); }

    static void StartAs(int32_t profession, uint64_t seed)
    {
        SeedRandom(seed);
        CaptainChoices choices;
        choices.profession = profession;
        ASSERT_TRUE(StartNewGameHeadless(choices).Ok());
    }
};

std::array<int32_t, 4> StoryState(int32_t s, int32_t l)
{
    const TDataRow& row = LocationStoryState[s][l];
    return {row[LocStory::Tier], row[LocStory::AppliedStep], row[LocStory::NextStep], row[LocStory::ChosenOption]};
}

TEST(PlanetStoryTiers, DrawUpToTwentySixTimesForATitledTier)
{
    ClearGameState();
    SeedRandom(3);
    // Every location row titles tier 3 only: 26 draws of ten tiers miss it about 6 times in 100.
    CampaignTextTable& titles = WritableCampaignTexts();
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l) titles[s][l][3][0][1] = "The tier";
    // Titles the draw can never use: a lone blank, and tier 10 which is never drawn.
    titles[5][5][3][0][1] = " ";
    titles[5][6][3][0][1] = "";
    titles[5][6][10][0][1] = "Tier ten";
    LocationStoryState[5][5][LocStory::NextStep] = 7;  // only the tier field is written on a miss

    DrawPlanetStoryTiers();

    int hits = 0, misses = 0;
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l) {
            if (s == 5 && (l == 5 || l == 6)) continue;
            const auto state = StoryState(s, l);
            if (state[0] == 3) {
                EXPECT_EQ(state, (std::array<int32_t, 4>{3, 0, 1, 0})) << s << "/" << l;
                ++hits;
            } else {
                EXPECT_EQ(state, (std::array<int32_t, 4>{})) << s << "/" << l;
                ++misses;
            }
        }
    EXPECT_GT(misses, 5);
    EXPECT_GT(hits, 300);
    EXPECT_EQ(StoryState(5, 5), (std::array<int32_t, 4>{0, 0, 7, 0}));
    EXPECT_EQ(StoryState(5, 6), (std::array<int32_t, 4>{}));
}

TEST_F(NewGameSteps, HideoutsShowOnlyToTheSyndicate)
{
    for (int32_t profession : {1, 5}) {
        StartAs(profession, 21);
        const int32_t shown = profession == 5 ? 1 : 0;  // droskers start with "Syndicate"
        int hideouts = 0;
        for (int s = 1; s <= LastSystem; ++s)
            for (int l = 1; l <= LastLocation; ++l) {
                if (Locations[s][l][Loc::Kind] != Loc::KindPirateHideout) continue;
                ++hideouts;
                EXPECT_EQ(Locations[s][l][Loc::Exists], shown) << s << "/" << l;
                EXPECT_EQ(Locations[s][l][Loc::HideoutRevealed], shown) << s << "/" << l;
                EXPECT_EQ(LocationTexts[s][l][Loc::TextCodeName], LocationTexts[s][l][Loc::TextName]);
            }
        EXPECT_GT(hideouts, 0);
    }
}

TEST_F(NewGameSteps, FactionsGovernorsWarAndTheStartSystem)
{
    StartAs(1, 22);
    const char* names[][3] = {{"Pirate", "Pirate", "CivilianLogo"},
                              {"Federation", "Federation", "FederationLogo"},
                              {"Outer Rim Alliance", "Outer Rim", "OuterRimLogo"},
                              {"Trading Coalition", "Coalition", "CoalitionLogo"},
                              {"Dedivez Empire", "Dedivez", "DedivezLogo"},
                              {"Pirate Empire", "Pirate Empire", "PirateEmpireLogo"}};
    for (int f = 0; f <= 5; ++f) {
        EXPECT_EQ(FactionNames[f][Fac::TextLongName], names[f][0]);
        EXPECT_EQ(FactionNames[f][Fac::TextShortName], names[f][1]);
        EXPECT_EQ(FactionNames[f][Fac::TextLogo], names[f][2]);
    }
    EXPECT_EQ(Factions[0][Fac::Exists], 0);
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(Factions[f][Fac::Exists], 1) << f;
    EXPECT_EQ(Factions[5][Fac::Exists], 0);

    // The Federation and the Dedivez Empire are at war when the game begins.
    EXPECT_EQ(Factions[Fac::Federation][Fac::AtWar(Fac::Dedivez)], 1);
    EXPECT_EQ(Factions[Fac::Dedivez][Fac::AtWar(Fac::Federation)], 1);

    // Governors sit on planets only; rumours during the warm-up can only have raised them.
    for (int s = 1; s <= LastSystem; ++s)
        for (int l = 1; l <= LastLocation; ++l) {
            const TDataRow& row = Locations[s][l];
            if (row[Loc::Exists] > 0 && row[Loc::Kind] > 0)
                EXPECT_GE(row[Loc::GovernorPopularity], 40) << s << "/" << l;
            else
                EXPECT_EQ(row[Loc::GovernorPopularity], 0) << s << "/" << l;
        }

    int spawns = 0;
    for (int slot = 1; slot <= LastSpawn; ++slot) spawns += Spawns[1][slot][Spawn::Present] > 0;
    EXPECT_GE(spawns, 1) << "a hidden location waits in the start system";
    EXPECT_EQ(Player[PlayerF::Credits], 10'000);
    EXPECT_EQ(GameDate, 1);
}

// About every other game begins with a treasure fleet, at Westwind while the Federation holds it,
// else at Baiton.
TEST_F(NewGameSteps, TreasureFleetStartsAtAFederationSystem)
{
    int started = 0, games = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed, ++games) {
        StartAs(3, seed);
        const int32_t system = Player[PlayerF::TreasureFleetSystem];
        if (system == 0) continue;
        ++started;
        EXPECT_EQ(Player[PlayerF::TreasureFleetCounter], 60);
        EXPECT_EQ(StarSystems[system][Sys::Owner], Fac::Federation);
        if (system == 11) {
            EXPECT_NE(StarSystems[22][Sys::Owner], Fac::Federation);
        } else {
            EXPECT_EQ(system, 22);
        }
    }
    EXPECT_GT(started, 0);
    EXPECT_LT(started, games);
}

} // namespace
