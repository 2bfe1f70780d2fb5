/*
 * Checks the wave player's contract: its four buffers, its format, its error texts and the order
 * of its callbacks. A test opens a player, attaches a data source and calls Play, which fills the
 * free buffers at once. Buffers come back only while the message loop runs, so tests call
 * RunLoopUntil to let playback advance, or sleep without it to let notices pile up undelivered.
 * The last tests use that to close or destroy a player with notices still pending.
 */
#include "audio/AudioFixtures.h"
#include "audio/AudioWaveOut.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// A data source that hands out `chunks` pieces of `bytes` each, numbering the buffers it fills.
struct CountingSource {
    int Chunks;
    int32_t Bytes;
    int Given = 0;
    int32_t operator()(TWaveBuffer& buffer, int32_t capacity, double& start)
    {
        // A return of 0 means the end of the track, and it repeats on every later call.
        if (Given == Chunks) return 0;
        // The start position carries the chunk's number, taken before Given is raised; the first
        // byte of the buffer holds the same number.
        start = Given;
        buffer.Memory[0] = static_cast<uint8_t>(Given++);
        return std::min(Bytes, capacity);
    }
};

struct AudioWaveOutTest : ::testing::Test {
    ScopedEnvironment environment;
    // Runs after the test's local player is gone and before the fixture's environment is restored.
    void TearDown() override { CloseAudioDevice(); }
};

// Compares the whole message, not a part of it. An exception of another type is not caught here
// and fails the test through the framework.
void ExpectRaises(const std::function<void()>& action, const std::string& text)
{
    try {
        action();
        ADD_FAILURE() << "no error, expected: " << text;
    } catch (const EWaveOut& error) {
        EXPECT_EQ(error.what(), text);
    }
}

}  // namespace

TEST_F(AudioWaveOutTest, ANewPlayerHasFourFreeBuffersAndCdFormat)
{
    TWaveOut player;
    EXPECT_EQ(player.FreeCount(), 4u);
    EXPECT_EQ(player.Format().Channels, 2);
    EXPECT_EQ(player.Format().SamplesPerSec, 44100u);
    EXPECT_EQ(player.Format().BlockAlign, 4);
    // 44100 frames a second of 4 bytes each, two channels of two bytes, make 176400.
    EXPECT_EQ(player.Format().AvgBytesPerSec, 176400u);
    EXPECT_EQ(player.Format().ExtraSize, 18);
    EXPECT_FALSE(player.IsOpen());
}

TEST_F(AudioWaveOutTest, DeviceErrorsCarryTheirTexts)
{
    TWaveOut player;
    // The first argument 1 selects stereo and 0 mono. The rate in the text is 1000 frames of 4
    // bytes, 32000 bits a second.
    ExpectRaises([&] { player.SetFormat(1, 1000, 16); },
                 "Wave format not supported (Stereo; 1.0 KHz; 16 bits (32 kb/s) - waveOutOpen: "
                 "The wave format is not supported.");
    EXPECT_EQ(player.Format().SamplesPerSec, 44100u) << "a refused format changes nothing";
    player.Open();
    ExpectRaises([&] { player.Open(); }, "WaveOut device already opened");
    // Far more chunks than the four buffers hold, so the source is not used up when the format
    // change is tried.
    player.OnData = CountingSource{100, 4000};
    player.Play();
    ExpectRaises([&] { player.SetFormat(0, 22050, 16); },
                 "Cannot change waveOut device parameters while playing");
    EXPECT_EQ(TWaveOut::GetErrorText(777), "Unknown error - waveOutGetErrorText: 9");
}

TEST_F(AudioWaveOutTest, OpeningWithoutADeviceRaises)
{
    environment.Set("SDL_AUDIODRIVER", "no-such-driver");
    TWaveOut player;
    try {
        player.Open();
        FAIL() << "no error";
    } catch (const EWaveOut& error) {
        // rfind from position 0 tests only the beginning of the text, as the reason after it
        // depends on the audio library.
        EXPECT_EQ(std::string(error.what()).rfind("Unable to open wave device - waveOutOpen: No audio device: ", 0), 0u)
            << error.what();
    }
    EXPECT_FALSE(player.IsOpen());
}

TEST_F(AudioWaveOutTest, ChangingTheFormatOfAnIdleDeviceReopensIt)
{
    TWaveOut player;
    player.Open();
    player.SetFormat(1, 44100, 16);  // the same format: the device is not touched
    EXPECT_TRUE(player.IsOpen());
    player.SetFormat(0, 22050, 16);
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(player.Format().Channels, 1);
    EXPECT_EQ(player.Format().BlockAlign, 2);
}

TEST_F(AudioWaveOutTest, BuffersCompleteInOrderThenTheEndIsReported)
{
    TWaveOut player;
    player.Open();
    std::vector<int> finished;
    int doneCalls = 0, bufferEvents = 0;
    // Six chunks for four buffers: Play hands over four, and the other two go out in buffers that
    // have come back.
    player.OnData = CountingSource{6, 3000};
    player.OnBufferDone = [&](TWaveOut&) { ++bufferEvents; };
    player.OnDone = [&](TWaveOut& done) {
        ++doneCalls;
        EXPECT_EQ(&done, &player);
        EXPECT_EQ(done.FreeCount(), 4u);
    };
    player.Play();
    // Still exactly four, since no message has been dispatched yet.
    EXPECT_EQ(player.QueuedCount(), 4u);
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(RunLoopUntil([&] { return doneCalls > 0; }));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(bufferEvents, 6 + 6) << "once when handed over, once when back";
}

TEST_F(AudioWaveOutTest, AShortTrackStopsQueueingAtItsEnd)
{
    TWaveOut player;
    player.Open();
    bool done = false;
    player.OnData = CountingSource{2, 2000};
    player.OnDone = [&](TWaveOut&) { done = true; };
    player.Play();
    EXPECT_EQ(player.QueuedCount(), 2u);
    // Play already met the end of the source while filling the third buffer. IsPlaying is false
    // from then on, although two buffers are still queued and OnDone is yet to come.
    EXPECT_FALSE(player.IsPlaying());
    ASSERT_TRUE(RunLoopUntil([&] { return done; }));
}

TEST_F(AudioWaveOutTest, AnEmptySourceQueuesNothing)
{
    TWaveOut player;
    player.Open();
    player.OnData = CountingSource{0, 2000};
    player.Play();
    EXPECT_EQ(player.QueuedCount(), 0u);
    EXPECT_EQ(player.FreeCount(), 4u);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioWaveOutTest, CloseGivesEveryBufferBackAndLateNoticesAreDropped)
{
    TWaveOut player;
    player.Open();
    bool done = false;
    player.OnData = CountingSource{3, 400};  // tiny buffers: their notices come at once
    player.OnDone = [&](TWaveOut&) { done = true; };
    player.Play();
    // Each chunk is 100 frames, little more than 2 ms of sound, so the notices have time to be
    // posted, but no loop runs to deliver them.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    player.Close();
    EXPECT_EQ(player.FreeCount(), 4u);
    EXPECT_EQ(player.QueuedCount(), 0u);
    player.Open();  // the closed device's messages must not count for the new one
    // The condition never holds, so this simply dispatches messages for 200 ms; OnDone is still
    // attached and would betray a stale notice.
    RunLoopUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(done);
    EXPECT_EQ(player.FreeCount(), 4u);
}

TEST_F(AudioWaveOutTest, NoticesOfADestroyedPlayerAreDropped)
{
    auto player = std::make_unique<TWaveOut>();
    player->Open();
    player->OnData = CountingSource{3, 400};
    player->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    player.reset();
    RunLoopUntil([] { return false; }, std::chrono::milliseconds(200));  // nothing reaches it
}

TEST_F(AudioWaveOutTest, TheEndHandlerMayDestroyThePlayer)
{
    auto player = std::make_unique<TWaveOut>();
    player->Open();
    player->OnData = CountingSource{2, 400};
    // The player is destroyed inside its own callback, so TWaveOut must not touch its members once
    // OnDone has returned.
    player->OnDone = [&](TWaveOut&) { player.reset(); };
    player->Play();
    ASSERT_TRUE(RunLoopUntil([&] { return player == nullptr; }));
}
