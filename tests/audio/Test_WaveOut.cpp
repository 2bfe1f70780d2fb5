/*
 * Plays buffers through the WaveOut layer and checks what comes back: result codes, the done
 * notices and, with SDL's disk driver, the very samples sent to the device. A test opens a voice
 * with Collect as its callback, prepares and writes headers, and waits until Finished has counted
 * the notices, which arrive on the audio thread. The device is shared by the voices and outlasts
 * them, so the fixture closes it after each test.
 */
#include "audio/AudioFixtures.h"
#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "platform/WaveOut.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <vector>

namespace {

// Derives the two dependent fields, which must agree with the rest: 2 channels of 16 bits give a
// BlockAlign of 4 and, at 44100 Hz, 176400 bytes a second. FormatTag keeps its default.
WaveFormat Pcm(uint16_t channels, uint32_t rate, uint16_t bits)
{
    WaveFormat format;
    format.Channels = channels;
    format.SamplesPerSec = rate;
    format.BitsPerSample = bits;
    format.BlockAlign = static_cast<uint16_t>(channels * bits / 8);
    format.AvgBytesPerSec = format.BlockAlign * rate;
    return format;
}

// Collects the notices of the audio thread.
struct Finished {
    // Guards Headers, which the audio thread appends to while the test thread polls Count.
    std::mutex Lock;
    std::vector<WaveHeader*> Headers;
    size_t Count()
    {
        std::lock_guard<std::mutex> guard(Lock);
        return Headers.size();
    }
};

// The instance is the pointer given to WaveOutOpen, so that Finished must live as long as notices
// can come. Messages other than WomDone are dropped.
void Collect(WaveOutHandle, unsigned message, void* instance, WaveHeader* header, uintptr_t)
{
    auto* finished = static_cast<Finished*>(instance);
    std::lock_guard<std::mutex> guard(finished->Lock);
    if (message == WomDone) finished->Headers.push_back(header);
}

// Header.Data points into Memory. Moving a Buffer keeps that storage and so the pointer, while a
// copy would still point at the original's bytes. The header's own address does change with a
// move, so a Buffer must stay put once its header has been written.
struct Buffer {
    std::vector<uint8_t> Memory;
    WaveHeader Header;
    explicit Buffer(size_t bytes, uint8_t fill = 0) : Memory(bytes, fill)
    {
        Header.Data = Memory.data();
        Header.BufferLength = static_cast<uint32_t>(bytes);
    }
};

struct WaveOutTest : ::testing::Test {
    ScopedEnvironment environment;
    // Closing here gives the next test a device opened afresh under its own driver settings. It
    // runs before the environment member is destroyed.
    void TearDown() override { CloseAudioDevice(); }

    // The disk driver records what the mixer sends to the device into the folder.
    void RecordOutputIn(const TempFolder& folder)
    {
        // Must be set before the first WaveOutOpen of the test, since the driver is chosen when
        // the device is opened.
        environment.Set("SDL_AUDIODRIVER", "disk");
        environment.Set("SDL_DISKAUDIOFILE", folder.Path("out.raw"));
        environment.Set("SDL_DISKAUDIODELAY", "0");
    }
    // What was recorded, once the device is closed.
    static std::vector<int16_t> Recorded(const TempFolder& folder)
    {
        // The device is closed first so that the file is complete before it is read.
        CloseAudioDevice();
        std::ifstream recorded(folder.Path("out.raw"), std::ios::binary);
        std::vector<int16_t> samples;
        for (int16_t sample; recorded.read(reinterpret_cast<char*>(&sample), 2);) samples.push_back(sample);
        return samples;
    }
};

}  // namespace

TEST_F(WaveOutTest, FormatQueryAcceptsWhatTheMixerConverts)
{
    struct Case { WaveFormat format; WaveOutResult result; };
    WaveFormat badAlign = Pcm(2, 44100, 16);
    // Stereo at 16 bits needs 4 bytes a frame, so 2 contradicts the other fields. Each refused
    // case departs from a valid format in one respect.
    badAlign.BlockAlign = 2;
    WaveFormat notPcm = Pcm(2, 44100, 16);
    notPcm.FormatTag = 3;
    const Case cases[] = {
        {Pcm(2, 44100, 16), WaveOutOk}, {Pcm(1, 22050, 16), WaveOutOk}, {Pcm(1, 8000, 8), WaveOutOk},
        {Pcm(3, 44100, 16), WaveOutBadFormat}, {Pcm(2, 44100, 24), WaveOutBadFormat},
        {Pcm(2, 1000, 16), WaveOutBadFormat}, {badAlign, WaveOutBadFormat}, {notPcm, WaveOutBadFormat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaveOutQueryFormat(c.format), c.result)
            << c.format.Channels << " ch " << c.format.SamplesPerSec << " Hz " << c.format.BitsPerSample;
}

TEST_F(WaveOutTest, WrittenBuffersFinishInWriteOrder)
{
    Finished finished;
    WaveOutHandle handle = 0;
    ASSERT_EQ(WaveOutOpen(&handle, Pcm(1, 22050, 16), Collect, &finished), WaveOutOk);
    std::vector<Buffer> buffers;
    // All buffers are made before the first is written: growth of the vector moves them, and the
    // layer hands back header addresses.
    for (size_t bytes : {2000u, 4000u, 3000u, 1000u}) buffers.emplace_back(bytes);
    for (Buffer& buffer : buffers) {
        // A header not yet prepared is refused and not queued, so it adds no notice to the count
        // below.
        EXPECT_EQ(WaveOutWrite(handle, &buffer.Header), WaveOutUnprepared);
        ASSERT_EQ(WaveOutPrepareHeader(handle, &buffer.Header), WaveOutOk);
        ASSERT_EQ(WaveOutWrite(handle, &buffer.Header), WaveOutOk);
    }
    ASSERT_TRUE(WaitFor([&] { return finished.Count() == buffers.size(); }));
    // With all four notices in, nothing more is appended, and the list can be read without the
    // lock.
    for (size_t i = 0; i < buffers.size(); ++i) EXPECT_EQ(finished.Headers[i], &buffers[i].Header);
    EXPECT_EQ(WaveOutClose(handle), WaveOutOk);
}

TEST_F(WaveOutTest, ResetAndCloseDropQueuedBuffersWithoutNotices)
{
    Finished finished;
    WaveOutHandle handle = 0;
    ASSERT_EQ(WaveOutOpen(&handle, Pcm(2, 44100, 16), Collect, &finished), WaveOutOk);
    // Long enough that it cannot play to its end before the reset, which would bring a notice.
    Buffer longBuffer(4 * 44100 * 10);  // ten seconds
    WaveOutPrepareHeader(handle, &longBuffer.Header);
    WaveOutWrite(handle, &longBuffer.Header);
    EXPECT_EQ(WaveOutReset(handle), WaveOutOk);
    EXPECT_EQ(longBuffer.Header.Flags & WaveHeaderInQueue, 0u);
    // Written again to give WaveOutClose a buffer to drop as well.
    WaveOutWrite(handle, &longBuffer.Header);
    EXPECT_EQ(WaveOutClose(handle), WaveOutOk);
    EXPECT_EQ(WaveOutWrite(handle, &longBuffer.Header), WaveOutInvalidHandle);
    EXPECT_EQ(WaveOutClose(handle), WaveOutInvalidHandle);
    // Whoever frees buffers on WomDone gets no such call for those dropped by a reset or close,
    // and must release them itself.
    EXPECT_EQ(finished.Count(), 0u);
}

TEST_F(WaveOutTest, HandlesAreNeverReused)
{
    Finished finished;
    WaveOutHandle first = 0, second = 0;
    ASSERT_EQ(WaveOutOpen(&first, Pcm(2, 44100, 16), Collect, &finished), WaveOutOk);
    WaveOutClose(first);
    ASSERT_EQ(WaveOutOpen(&second, Pcm(2, 44100, 16), Collect, &finished), WaveOutOk);
    EXPECT_NE(first, second);
    // A handle kept after its close is refused instead of reaching the voice opened later.
    EXPECT_EQ(WaveOutReset(first), WaveOutInvalidHandle);
}

TEST_F(WaveOutTest, ErrorTextsComeFromTheLayer)
{
    std::string text;
    EXPECT_EQ(WaveOutGetErrorText(WaveOutBadFormat, text), WaveOutOk);
    EXPECT_EQ(text, "The wave format is not supported.");
    EXPECT_EQ(WaveOutGetErrorText(12345, text), WaveOutBadErrorNumber);
    // An unknown number also empties the text left by the call before.
    EXPECT_EQ(text, "");
}

TEST_F(WaveOutTest, WithoutAnAudioDeviceOpenFailsWithTheReason)
{
    environment.Set("SDL_AUDIODRIVER", "no-such-driver");
    Finished finished;
    WaveOutHandle handle = 0;
    EXPECT_EQ(WaveOutOpen(&handle, Pcm(2, 44100, 16), Collect, &finished), WaveOutNoDevice);
    EXPECT_EQ(handle, 0);
    std::string text;
    WaveOutGetErrorText(WaveOutNoDevice, text);
    EXPECT_NE(text.find("No audio device: "), std::string::npos);
    EXPECT_GT(text.size(), std::string("No audio device: ").size());

    // Once failed, the device is not asked for again (every click would): not even when a driver
    // would work now.
    environment.Set("SDL_AUDIODRIVER", "dummy");
    EXPECT_EQ(WaveOutOpen(&handle, Pcm(2, 44100, 16), Collect, &finished), WaveOutNoDevice);
    // Closing the device also forgets the failure, so the next open tries again, now with the
    // dummy driver.
    CloseAudioDevice();
    EXPECT_EQ(WaveOutOpen(&handle, Pcm(2, 44100, 16), Collect, &finished), WaveOutOk);
    WaveOutClose(handle);
}

// The disk driver records what the mixer sends to the device.
TEST_F(WaveOutTest, TwoVoicesMixIntoTheRecordedOutput)
{
    TempFolder folder;
    RecordOutputIn(folder);
    Finished finished;
    WaveOutHandle first = 0, second = 0;
    ASSERT_EQ(WaveOutOpen(&first, Pcm(2, 44100, 16), Collect, &finished), WaveOutOk);
    ASSERT_EQ(WaveOutOpen(&second, Pcm(1, 22050, 8), Collect, &finished), WaveOutOk);
    std::vector<int16_t> tone(2 * 4410, 1000);  // a tenth of a second at a constant level
    WaveHeader toneHeader{reinterpret_cast<uint8_t*>(tone.data()), static_cast<uint32_t>(tone.size() * 2), 0};
    // 2205 samples at 22050 Hz last a tenth of a second, as the tone does, so the two can overlap.
    Buffer lift(2205, 128 + 16);  // unsigned 8-bit: +16 is +4096 in 16 bits
    WaveOutPrepareHeader(first, &toneHeader);
    WaveOutPrepareHeader(second, &lift.Header);
    WaveOutWrite(first, &toneHeader);
    WaveOutWrite(second, &lift.Header);
    ASSERT_TRUE(WaitFor([&] { return finished.Count() == 2; }));
    const std::vector<int16_t> samples = Recorded(folder);
    size_t mixed = 0;
    // Both voices together give 1000 + 4096 = 5096. The window from 5000 to 5200 leaves room for
    // resampling and excludes either voice alone.
    for (int16_t sample : samples) mixed += sample > 1000 + 4000 && sample < 1000 + 4200;  // resampled
    // A full overlap would give 8820 samples; fewer are asked for because the voices start one
    // after the other.
    EXPECT_GT(mixed, 2000u) << samples.size() << " samples recorded";
}

// A voice alone (the music) goes to the device as it is, and silence after it.
TEST_F(WaveOutTest, AVoiceAloneReachesTheRecordedOutputAsItIs)
{
    TempFolder folder;
    RecordOutputIn(folder);
    Finished finished;
    WaveOutHandle voice = 0;
    ASSERT_EQ(WaveOutOpen(&voice, Pcm(2, 44100, 16), Collect, &finished), WaveOutOk);
    std::vector<int16_t> tone(2 * 4410, -1234);
    WaveHeader header{reinterpret_cast<uint8_t*>(tone.data()), static_cast<uint32_t>(tone.size() * 2), 0};
    WaveOutPrepareHeader(voice, &header);
    WaveOutWrite(voice, &header);
    ASSERT_TRUE(WaitFor([&] { return finished.Count() == 1; }));
    size_t toneSamples = 0, others = 0;
    for (int16_t sample : Recorded(folder)) ++(sample == -1234 ? toneSamples : others);
    // The exact count shows that no sample was scaled, lost or repeated.
    EXPECT_EQ(toneSamples, tone.size());
    EXPECT_GT(others, 0u) << "silence after it";
}

// An open device mixes silence on its own thread for ever: once nothing plays it is closed by the
// message loop, and the next buffer written opens it again for the voice, which stayed open.
TEST_F(WaveOutTest, TheDeviceClosesWhileNothingPlaysAndOpensForTheNextSound)
{
    constexpr uint64_t PastTheIdleCheckMs = 2500;
    ScriptedEventSource script;
    Finished finished;
    WaveOutHandle handle = 0;
    ASSERT_EQ(WaveOutOpen(&handle, Pcm(1, 22050, 16), Collect, &finished), WaveOutOk);
    Buffer buffer(2000);
    WaveOutPrepareHeader(handle, &buffer.Header);
    ASSERT_EQ(WaveOutWrite(handle, &buffer.Header), WaveOutOk);
    EXPECT_TRUE(AudioDeviceOpen());
    ASSERT_TRUE(WaitFor([&] { return finished.Count() == 1; }));
    // The voice's last samples may still be on their way to the device for a moment.
    bool closed = false;
    ASSERT_TRUE(WaitFor([&] {
        script.Wait(PastTheIdleCheckMs).Call([&] { closed = !AudioDeviceOpen(); });
        // The loop has to run here, as the idle device is closed from it; merely waiting would
        // leave it open.
        Application::Instance().RunUntil([&] { return script.Finished(); });
        return closed;
    }));
    // Neither the voice nor the header is set up anew: the handle and the prepared header outlast
    // the closed device.
    ASSERT_EQ(WaveOutWrite(handle, &buffer.Header), WaveOutOk);
    EXPECT_TRUE(AudioDeviceOpen());
    ASSERT_TRUE(WaitFor([&] { return finished.Count() == 2; }));
    EXPECT_EQ(WaveOutClose(handle), WaveOutOk);
}
