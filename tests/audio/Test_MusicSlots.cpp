#include "audio/AudioFixtures.h"
#include "audio/Halvo_Sound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

struct MusicSlotsTest : ::testing::Test {
    TempFolder folder;
    void TearDown() override
    {
        for (int slot = FirstMusicSlot; slot <= LastMusicSlot; ++slot) FreeMusicSlot(slot);
        CloseAudioDevice();
    }
    // A freed slot has given back its decoder as well as its file and player.
    bool Empty(int slot) const
    {
        return !MusicSlotStreams[slot] && !MusicSlotPlayers[slot] && !MusicSlotDecoders[slot].IsOpen();
    }
};

}  // namespace

TEST_F(MusicSlotsTest, AMissingFileRaisesAndLeavesTheSlotEmpty)
{
    EXPECT_THROW(OpenMusicSlot(2, folder.Path("nothing.ogg")), EMusicFile);
    EXPECT_TRUE(Empty(2));
    StartMusicSlot(2);
    FreeMusicSlot(2);
}

TEST_F(MusicSlotsTest, APipeUnderAMusicFilesNameIsRefusedAtOnce)
{
    // Without a writer, opening it for reading would wait for one, and the game with it.
    ASSERT_EQ(::mkfifo(folder.Path("pipe.ogg").c_str(), 0600), 0);
    try {
        OpenMusicSlot(2, folder.Path("pipe.ogg"));
        ADD_FAILURE() << "a pipe was taken for music";
    } catch (const EMusicFile& refusal) {
        EXPECT_EQ(std::string(refusal.what()), folder.Path("pipe.ogg") + ": not a regular file");
    }
    EXPECT_TRUE(Empty(2));
}

TEST_F(MusicSlotsTest, AFileThatIsNotVorbisLeavesTheSlotSilentUntilFreed)
{
    WriteTextFile(folder.Path("fake.ogg"), "OggS but not really");
    OpenMusicSlot(3, folder.Path("fake.ogg"));
    EXPECT_NE(MusicSlotStreams[3], nullptr);
    EXPECT_EQ(MusicSlotPlayers[3], nullptr);
    StartMusicSlot(3);
    FreeMusicSlot(3);
    EXPECT_TRUE(Empty(3));
}

TEST_F(MusicSlotsTest, SurroundMusicIsRefusedWithItsReasonAndLeavesTheSlotEmpty)
{
    WriteOggFile(folder.Path("surround.ogg"), 44100, 6, 4410);
    try {
        OpenMusicSlot(2, folder.Path("surround.ogg"));
        ADD_FAILURE() << "six channels were taken for mono";
    } catch (const EMusicFile& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("6 channels"), std::string::npos) << refusal.what();
    }
    EXPECT_TRUE(Empty(2));
    StartMusicSlot(2);
}

TEST_F(MusicSlotsTest, TheDataHandlerDecodesTheWholeTrack)
{
    WriteOggFile(folder.Path("track.ogg"), 44100, 2, 40000);
    OpenMusicSlot(4, folder.Path("track.ogg"));
    ASSERT_NE(MusicSlotPlayers[4], nullptr);
    EXPECT_EQ(MusicSlotPlayers[4]->Format().Channels, 2);
    EXPECT_TRUE(MusicSlotPlayers[4]->IsOpen());
    TWaveBuffer buffer;
    buffer.Memory.assign(65536, 0);
    int64_t total = 0;
    std::vector<double> starts;
    for (int32_t filled; (filled = MusicSlotData(4, buffer, 65536, buffer.StartPosition)) > 0;) {
        total += filled;
        starts.push_back(buffer.StartPosition);
    }
    EXPECT_EQ(total, 40000 * 2 * 2);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_DOUBLE_EQ(starts[0], 0.0);
    EXPECT_NEAR(starts[1], 16384 / 44100.0, 1e-6);
}

TEST_F(MusicSlotsTest, ADamagedTrackGivesOnlyWholeDecodedBytes)
{
    constexpr int Frames = 400000;
    WriteOggFile(folder.Path("damaged.ogg"), 44100, 2, Frames);
    {  // a few scrambled bytes in the middle leave a hole in the decoded sound
        std::fstream file(folder.Path("damaged.ogg"), std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(0, std::ios::end);
        std::streamoff size = file.tellg();
        file.seekp(size / 2);
        for (int i = 0; i < 50; ++i) file.put(static_cast<char>(i * 37));
    }
    OpenMusicSlot(5, folder.Path("damaged.ogg"));
    ASSERT_NE(MusicSlotPlayers[5], nullptr);
    TWaveBuffer buffer;
    buffer.Memory.assign(65536, 0);
    int64_t total = 0;
    for (int call = 0; call < 100; ++call) {
        int32_t filled = MusicSlotData(5, buffer, 65536, buffer.StartPosition);
        ASSERT_GE(filled, 0);
        ASSERT_LE(filled, 65536);
        if (filled == 0) break;
        total += filled;
    }
    EXPECT_GT(total, Frames * 4 / 2) << "the decoder goes on after the hole";
    EXPECT_LT(total, Frames * 4);
    EXPECT_EQ(total % 4, 0) << "only whole frames";
    EXPECT_EQ(MusicSlotData(5, buffer, 65536, buffer.StartPosition), 0) << "the track has ended";
}

TEST_F(MusicSlotsTest, ATrackPlaysToItsEndAndTheSlotFreesItself)
{
    WriteOggFile(folder.Path("jingle.ogg"), 22050, 1, 11025);  // half a second, mono
    OpenMusicSlot(1, folder.Path("jingle.ogg"));
    ASSERT_NE(MusicSlotPlayers[1], nullptr);
    EXPECT_EQ(MusicSlotPlayers[1]->Format().SamplesPerSec, 22050u);
    StartMusicSlot(1);
    EXPECT_EQ(MusicSlotPlayers[1]->QueuedCount(), 1u);
    ASSERT_TRUE(RunLoopUntil([&] { return Empty(1); }));
}

TEST_F(MusicSlotsTest, ReopeningASlotCutsItsTrackAndOtherSlotsPlayOn)
{
    WriteOggFile(folder.Path("long.ogg"), 44100, 2, 44100 * 3);
    WriteOggFile(folder.Path("short.ogg"), 44100, 2, 4410);
    OpenMusicSlot(2, folder.Path("long.ogg"));
    StartMusicSlot(2);
    OpenMusicSlot(3, folder.Path("long.ogg"));
    StartMusicSlot(3);
    OpenMusicSlot(2, folder.Path("short.ogg"));
    StartMusicSlot(2);
    ASSERT_TRUE(RunLoopUntil([&] { return Empty(2); }));
    ASSERT_NE(MusicSlotPlayers[3], nullptr);
    EXPECT_TRUE(MusicSlotPlayers[3]->IsPlaying());
}
