/*
 * Tests the music slots from opening a file to the slot freeing itself at the end of the track.
 * Opening fills a slot's stream, decoder and player, starting queues the first buffers, and the
 * message loop then drives refills and the final release. The slots are global arrays shared by
 * all tests, so the fixture empties them after each one. Some tests call the data handler directly
 * to check the decoded bytes without playing; the last one records the device's output and
 * searches it for gaps.
 */
#include "audio/AudioFixtures.h"
#include "audio/Halvo_Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct MusicSlotsTest : ::testing::Test {
    TempFolder folder;
    void TearDown() override
    {
        // The slots are freed before the device closes and while the folder with their files still
        // exists. Freeing an empty slot must be harmless, as most are empty here.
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
    // Starting and freeing a slot that holds nothing must pass quietly.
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
    // The text begins with Ogg's page marker but no valid page follows, so the file opens and the
    // decoder refuses it. The slot then keeps its stream but has no player.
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
    // 40000 stereo frames of 4 bytes are 160000 bytes: two full buffers of 65536 and one of 28928,
    // hence the three starts expected below.
    WriteOggFile(folder.Path("track.ogg"), 44100, 2, 40000);
    OpenMusicSlot(4, folder.Path("track.ogg"));
    ASSERT_NE(MusicSlotPlayers[4], nullptr);
    EXPECT_EQ(MusicSlotPlayers[4]->Format().Channels, 2);
    EXPECT_TRUE(MusicSlotPlayers[4]->IsOpen());
    TWaveBuffer buffer;
    buffer.Memory.assign(65536, 0);
    int64_t total = 0;
    std::vector<double> starts;
    // The handler is called directly, without starting the player. It returns the bytes filled, 0
    // at the end, and writes the buffer's start in seconds through its last argument.
    for (int32_t filled; (filled = MusicSlotData(4, buffer, 65536, buffer.StartPosition)) > 0;) {
        total += filled;
        starts.push_back(buffer.StartPosition);
    }
    EXPECT_EQ(total, 40000 * 2 * 2);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_DOUBLE_EQ(starts[0], 0.0);
    // The second buffer starts after 65536 / 4 = 16384 frames, about 0.37 seconds.
    EXPECT_NEAR(starts[1], 16384 / 44100.0, 1e-6);
}

TEST_F(MusicSlotsTest, ADamagedTrackGivesOnlyWholeDecodedBytes)
{
    constexpr int Frames = 400000;
    WriteOggFile(folder.Path("damaged.ogg"), 44100, 2, Frames);
    {  // a few scrambled bytes in the middle leave a hole in the decoded sound
        // Opened for reading and writing together, as output alone would empty the file. The
        // damage sits in the middle, so the headers stay readable.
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
    // The whole track would need 25 buffers, so 100 calls are ample, and the bound keeps a handler
    // that never reports the end from hanging the test.
    for (int call = 0; call < 100; ++call) {
        int32_t filled = MusicSlotData(5, buffer, 65536, buffer.StartPosition);
        ASSERT_GE(filled, 0);
        ASSERT_LE(filled, 65536);
        if (filled == 0) break;
        total += filled;
    }
    // More than half proves that decoding resumed past the damage, and less than the whole proves
    // that the damage cost some sound.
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
    // 11025 mono frames are 22050 bytes, which fit in a single buffer.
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
    // Slot 2 is opened again without being freed first, so opening must drop the three-second
    // track itself.
    OpenMusicSlot(2, folder.Path("short.ogg"));
    StartMusicSlot(2);
    ASSERT_TRUE(RunLoopUntil([&] { return Empty(2); }));
    // The short track lasts a tenth of a second, so slot 3 still has most of its three seconds
    // left.
    ASSERT_NE(MusicSlotPlayers[3], nullptr);
    EXPECT_TRUE(MusicSlotPlayers[3]->IsPlaying());
}

// The disk driver records the mix at the pace of a real device. The main thread refills each buffer
// when the audio thread's notice of it arrives, one notice per finished buffer: the tone must sound
// from its start to its end with no stretch of silence, and no buffer may come back early.
TEST_F(MusicSlotsTest, ATrackPlaysWithoutAGapOneNoticePerFinishedBuffer)
{
    constexpr int Frames = 44100 * 3 / 2;
    constexpr int64_t Bytes = int64_t(Frames) * 4;
    // Rounded up: 66150 frames are 264600 bytes, four full buffers and a small rest, so 5.
    constexpr int Buffers = int((Bytes + 65535) / 65536);
    ScopedEnvironment environment;
    // Both variables must be set before the slot opens the device, which picks its driver then.
    environment.Set("SDL_AUDIODRIVER", "disk");
    environment.Set("SDL_DISKAUDIOFILE", folder.Path("out.raw"));
    WriteOggFile(folder.Path("tone.ogg"), 44100, 2, Frames);
    OpenMusicSlot(2, folder.Path("tone.ogg"));
    ASSERT_NE(MusicSlotPlayers[2], nullptr);
    int queued = 0, returned = 0;
    size_t lastFree = MusicSlotPlayers[2]->FreeCount();
    MusicSlotPlayers[2]->OnBufferDone = [&](TWaveOut& player) {
        // The event fires both when a buffer is handed over and when it comes back, and the free
        // count tells which: from 4 to 3 is a handover, from 0 to 1 a return.
        ++(player.FreeCount() > lastFree ? returned : queued);
        lastFree = player.FreeCount();
    };
    StartMusicSlot(2);
    ASSERT_TRUE(RunLoopUntil([&] { return Empty(2); }));
    EXPECT_EQ(queued, Buffers);
    EXPECT_EQ(returned, Buffers) << "notices for buffers that had not finished";
    // What the converter still held when the last buffer was reported reaches the device.
    RunLoopUntil([] { return false; }, std::chrono::milliseconds(200));
    // Closed before the recording is read, so that the driver has finished with the file.
    CloseAudioDevice();

    const std::string recording = ReadFileBytes(folder.Path("out.raw"));
    std::vector<int16_t> samples(recording.size() / 2);
    std::memcpy(samples.data(), recording.data(), samples.size() * 2);
    // The samples are interleaved, left then right, and a frame is loud if either side reaches
    // 1000. The tone peaks near 16000, so around each zero crossing only two or three frames fall
    // below that, well under the limit of 16 used at the end.
    auto loud = [&](size_t frame) { return std::abs(samples[frame * 2]) >= 1000 || std::abs(samples[frame * 2 + 1]) >= 1000; };
    const size_t frames = samples.size() / 2;
    size_t first = 0, last = 0, longestQuiet = 0;
    while (first < frames && !loud(first)) ++first;
    for (size_t frame = first, quiet = 0; frame < frames; ++frame) {  // silence after the end is no gap
        if (!loud(frame)) {
            ++quiet;
            continue;
        }
        // A quiet stretch is counted only once a loud frame follows it, which is what keeps the
        // trailing silence out.
        longestQuiet = std::max(longestQuiet, quiet);
        quiet = 0;
        last = frame;
    }
    ASSERT_LT(first, frames) << "nothing was heard";
    // Two percent of slack: at least 64827 of the 66150 frames must lie between the first and the
    // last loud one.
    EXPECT_GE(last - first, size_t(Frames) * 98 / 100) << "the tone was cut short";
    EXPECT_LT(longestQuiet, 16u) << "a gap of " << longestQuiet << " frames in the tone";
}
