/*
 * Checks the texts shown for missions: briefings, nicknames of bounty and abduction targets, and
 * titles. A mission row keeps the number of its text variant; reading a briefing or nickname draws
 * one when the number is 0 and stores it, so later reads give the same text. The tests write such
 * numbers into a board offer or into ActiveMission, read the text and then look at the number left
 * in the row. The mode argument decides which of the two rows is read.
 */
#include "simulation/MissionBriefings.h"
#include "simulation/MissionKinds.h"
#include "state/GameData_Character.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t Board = 4;
constexpr int32_t Slot = 2;

class MissionBriefings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearGameState();
        // A fixed seed makes the drawn variants the same in each run.
        SeedRandom(13);
    }

    // Returns the live row in MissionBoards, so writes through it change the offer. Fields other
    // than Present and Kind keep what an earlier call left there.
    static TDataRow& Offer(int32_t kind)
    {
        TDataRow& offer = MissionBoards[Board][Slot];
        offer[Mission::Present] = 1;
        offer[Mission::Kind] = kind;
        return offer;
    }

    // Accepting copies the offer into the active mission.
    static void Accept()
    {
        ActiveMission = MissionBoards[Board][Slot];
        MissionBoards[Board][Slot].fill(0);
    }
};

// The size of every kind's list: the last variant reads, the one after it is drawn anew.
TEST_F(MissionBriefings, EveryKindKeepsItsListSize)
{
    // Indexed by kind - 1. Adding or removing a variant in a briefing list means changing its
    // number here.
    const int32_t sizes[] = {20, 10, 10, 10, 10, 30, 10, 10, 10, 10, 10, 10, 10, 10,
                             10, 10, 10, 10, 10, 10, 20, 20, 20, 20, 20, 20, 10};
    for (int32_t kind = 1; kind <= MissionKind::Last; ++kind) {
        TDataRow& offer = Offer(kind);
        offer[Mission::BriefingVariant] = sizes[kind - 1];
        EXPECT_FALSE(BriefMission(kind, BriefingMode::Offer, Board, Slot).empty()) << kind;
        EXPECT_EQ(offer[Mission::BriefingVariant], sizes[kind - 1]);
        // One past the end counts as not drawn: the call must replace it with a number from 1 to
        // the list size and store that in the offer. The text is ignored here, only the stored
        // number matters.
        offer[Mission::BriefingVariant] = sizes[kind - 1] + 1;
        BriefMission(kind, BriefingMode::Offer, Board, Slot);
        EXPECT_GE(offer[Mission::BriefingVariant], 1) << kind;
        EXPECT_LE(offer[Mission::BriefingVariant], sizes[kind - 1]) << kind;
    }
    // 28 is the first number after the last kind and gives an empty text.
    EXPECT_EQ(BriefMission(28, BriefingMode::Offer, Board, Slot), "");
}

TEST_F(MissionBriefings, OfferAndAcceptedMissionReadTheSame)
{
    for (int round = 0; round < 20; ++round) {
        // Zero means no variant has been drawn. The first read draws and stores one, and the
        // second has to find it again.
        Offer(MissionKind::Supply)[Mission::BriefingVariant] = 0;
        std::string onBoard = BriefMission(MissionKind::Supply, BriefingMode::Offer, Board, Slot);
        EXPECT_FALSE(onBoard.empty());  // a fresh draw never gives the empty variant 0
        EXPECT_EQ(BriefMission(MissionKind::Supply, BriefingMode::Offer, Board, Slot), onBoard);
        Accept();
        // System 1 and slot 0 are not where the offer stood; the text still matches because this
        // mode reads the variant that Accept copied along with the row.
        EXPECT_EQ(BriefMission(MissionKind::Supply, BriefingMode::ActiveMission, 1, 0), onBoard);
    }
}

TEST_F(MissionBriefings, QuotedBriefingsKeepTheirNumbers)
{
    struct Quoted {
        int32_t kind, variant;
        const char* begins;
    };
    // Rows store only the variant number, so reordering a list would change the text of missions
    // already drawn. These entries pin some of the positions.
    const Quoted quoted[] = {
        {MissionKind::Ambush, 2, "Our sensors have detected an enemy capital ship."},
        {MissionKind::Strike, 4, "One of our patrols has located an enemy vessel in the area."},
        {MissionKind::Infiltrate, 8, "Our spies report enemy forces"},
        {MissionKind::Recon, 4, "We suspect the enemy have installed an outpost"},
        {MissionKind::Flanking, 3, "Enemy forces are gathering at a point"},
        {MissionKind::Flagship, 9, "This mission is top priority"},
    };
    for (const Quoted& q : quoted) {
        Offer(q.kind)[Mission::BriefingVariant] = q.variant;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the beginning of the text.
        EXPECT_EQ(BriefMission(q.kind, BriefingMode::Offer, Board, Slot).rfind(q.begins, 0), 0u) << q.kind;
    }
}

TEST_F(MissionBriefings, SuppressionAndBombingRunNameTheMissionsTarget)
{
    SystemNames[9][Sys::TextName] = "Kerrigan";
    LocationTexts[9][3][Loc::TextName] = "Land´s End";
    // Board is also passed as the system argument. If a briefing named that system and not the
    // mission's target, this name would show up in the text.
    SystemNames[Board][Sys::TextName] = "Elsewhere";
    TDataRow& offer = Offer(MissionKind::BombingRun);
    offer[Mission::TargetLocation] = 3;
    offer[Mission::TargetSystem] = 9;
    offer[Mission::BriefingVariant] = 8;
    Accept();
    EXPECT_EQ(BriefMission(MissionKind::BombingRun, BriefingMode::ActiveMission, Board, 0),
              "Our fleet was successful in the Kerrigan system. Planet Land´s End has only a few remaining waves "
              "defending it. Your task is to defeat those waves and start a bombing run on the planet. You’ll "
              "have several ships to escort you.");
    // Changes kind and variant in place, so the target from the accepted bombing run, location 3
    // of system 9, stays valid for the second text.
    ActiveMission[Mission::Kind] = MissionKind::Suppression;
    ActiveMission[Mission::BriefingVariant] = 5;
    EXPECT_EQ(BriefMission(MissionKind::Suppression, BriefingMode::ActiveMission, Board, 0),
              "You might be curious to know that the citizens of Land´s End in the Kerrigan system are rebelling "
              "against us. Your task is to suppress this rebellion and bring peace and order again. Be prepared "
              "to use force if necessary.");
}

TEST_F(MissionBriefings, FlagshipAddressesThePlayerByRank)
{
    Player[PlayerF::Faction] = 1;
    Player[PlayerF::Rank] = 3;
    PlayerName = "Ada Varn";
    ActiveMission[Mission::BriefingVariant] = 2;
    std::string text = BriefMission(MissionKind::Flagship, BriefingMode::ActiveMission, 0, 0);
    // Only the opening is compared: the short rank name for faction 1 and rank 3, then the
    // player's name and a comma.
    EXPECT_EQ(text.rfind(GetRankShortName(1, 3) + " Ada Varn, ", 0), 0u) << text;
}

TEST_F(MissionBriefings, NicknamesAreKeptAndDamagedOnesReadTroublemaker)
{
    Offer(MissionKind::Bounty)[Mission::NicknameVariant] = 3;
    EXPECT_EQ(GetBountyTargetName(BriefingMode::Offer, Board, Slot), "\"Black Joe\"");
    Accept();
    EXPECT_EQ(GetBountyTargetName(BriefingMode::ActiveMission, 0, 0), "\"Black Joe\"");
    ActiveMission[Mission::NicknameVariant] = 10;
    EXPECT_EQ(GetAbductionTargetName(BriefingMode::ActiveMission, 0, 0), "\"Lady\"");
    // Nicknames run from 1 to 10. A number outside this range falls back to a fixed name, unlike a
    // briefing variant past the end, which is drawn again.
    for (int32_t damaged : {11, -2}) {
        ActiveMission[Mission::NicknameVariant] = damaged;
        EXPECT_EQ(GetBountyTargetName(BriefingMode::ActiveMission, 0, 0), "\"Troublemaker\"");
        EXPECT_EQ(GetAbductionTargetName(BriefingMode::ActiveMission, 0, 0), "\"Troublemaker\"");
    }
    // Zero is not damage but a nickname not yet drawn: the first read picks one and stores it, and
    // the second must return the same.
    ActiveMission[Mission::NicknameVariant] = 0;
    std::string drawn = GetAbductionTargetName(BriefingMode::ActiveMission, 0, 0);
    EXPECT_GE(ActiveMission[Mission::NicknameVariant], 1);
    EXPECT_EQ(GetAbductionTargetName(BriefingMode::ActiveMission, 0, 0), drawn);
}

// System 0, slot 7 and system 40 lie outside the boards. A briefing is then empty, while a
// nickname still gives the fallback so that a sentence around it has a name.
TEST_F(MissionBriefings, SlotOutsideTheBoardsReadsNothing)
{
    EXPECT_EQ(BriefMission(MissionKind::Patrol, BriefingMode::Offer, 0, 1), "");
    EXPECT_EQ(BriefMission(MissionKind::Patrol, BriefingMode::Offer, 3, 7), "");
    EXPECT_EQ(GetBountyTargetName(BriefingMode::Offer, 40, 1), "\"Troublemaker\"");
}

// Needs no fixture, since a title depends on the kind number alone. The doubled ampersand belongs
// to the returned string, and the kinds just outside the range, 0 and 28, have no title.
TEST(MissionTitles, AreTheScreensTitles)
{
    EXPECT_EQ(GetMissionTitle(MissionKind::SearchAndDestroy), "Search && Destroy");
    EXPECT_EQ(GetMissionTitle(MissionKind::ReportForDuty), "Report for duty");
    EXPECT_EQ(GetMissionTitle(MissionKind::Flagship), "Flagship");
    EXPECT_EQ(GetMissionTitle(0), "");
    EXPECT_EQ(GetMissionTitle(28), "");
}

} // namespace
