/*
 * Checks the stream callbacks through which a Vorbis decoder reads a C file, and then the decoder
 * on top of them. The callbacks get the address of the fixture's stream variable, not the FILE
 * itself, so closing can set that variable to null and later calls can tell. The first tests call
 * the callbacks directly; the last two pass them to VorbisDecoder, after
 * InitVorbisStreamCallbacks.
 */
#include "audio/AudioFixtures.h"
#include "platform/VorbisFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Whoever closes the stream leaves null here, so TearDown closes just what a test left open and no
// file is closed twice.
struct VorbisStreamTest : ::testing::Test {
    TempFolder folder;
    VorbisStream stream = nullptr;

    void OpenText(const std::string& text)
    {
        WriteTextFile(folder.Path("data.bin"), text);
        stream = std::fopen(folder.Path("data.bin").c_str(), "rb");
        ASSERT_NE(stream, nullptr);
    }
    void TearDown() override
    {
        if (stream) std::fclose(stream);
    }
};

}  // namespace

TEST_F(VorbisStreamTest, ReadGivesWholeItems)
{
    OpenText("0123456789");
    char target[16] = {};
    struct Case { size_t size, count, items; };
    // The cases share one read position, so their order matters. With 10 bytes left, 4 x 3 asks
    // for 12 and gets 2 whole items; the odd 2 bytes are used up too, which leaves nothing for 1 x
    // 2.
    const Case cases[] = {{0, 3, 0}, {4, 0, 0}, {4, 3, 2}, {1, 2, 0}};  // the last at the end
    for (const Case& c : cases) {
        EXPECT_EQ(VorbisReadFromStream(target, c.size, c.count, &stream), c.items)
            << c.size << " x " << c.count;
    }
    EXPECT_EQ(std::string(target, 8), "01234567");
}

TEST_F(VorbisStreamTest, SeekAndTellFollowTheOrigin)
{
    OpenText("0123456789");
    EXPECT_EQ(VorbisSeekStream(&stream, 3, 0), 0);
    EXPECT_EQ(VorbisTellStream(&stream), 3);
    EXPECT_EQ(VorbisSeekStream(&stream, 2, 1), 0);
    EXPECT_EQ(VorbisTellStream(&stream), 5);
    // One back from the end of 10 bytes is position 9.
    EXPECT_EQ(VorbisSeekStream(&stream, -1, 2), 0);
    EXPECT_EQ(VorbisTellStream(&stream), 9);
    EXPECT_EQ(VorbisSeekStream(&stream, 0, 7), 0);  // an unknown origin moves nothing
    EXPECT_EQ(VorbisTellStream(&stream), 9);
    // A target before the beginning is refused.
    EXPECT_EQ(VorbisSeekStream(&stream, -20, 0), -1);
}

TEST_F(VorbisStreamTest, CloseFreesTheStreamOnceAndLaterCallsFail)
{
    OpenText("abc");
    EXPECT_EQ(VorbisCloseStream(&stream), 0);
    EXPECT_EQ(stream, nullptr);
    char target[4];
    EXPECT_EQ(VorbisCloseStream(&stream), -1);
    EXPECT_EQ(VorbisReadFromStream(target, 1, 3, &stream), 0u);
    EXPECT_EQ(VorbisSeekStream(&stream, 0, 0), -1);
    EXPECT_EQ(VorbisTellStream(&stream), -1);
}

TEST_F(VorbisStreamTest, ATrackDecodesCompletelyWithEverySample)
{
    struct Case { int rate, channels, frames; };
    const Case cases[] = {{44100, 2, 30000}, {22050, 1, 5000}};
    InitVorbisStreamCallbacks();
    for (const Case& c : cases) {
        WriteOggFile(folder.Path("track.ogg"), c.rate, c.channels, c.frames);
        stream = std::fopen(folder.Path("track.ogg").c_str(), "rb");
        VorbisDecoder decoder;
        ASSERT_EQ(decoder.Open(&stream, VorbisStreamCallbacks), 0);
        EXPECT_EQ(decoder.Channels(), c.channels);
        EXPECT_EQ(decoder.Rate(), c.rate);
        std::vector<uint8_t> pcm(4096);
        long total = 0;
        for (long got; (got = decoder.Read(pcm.data(), static_cast<int>(pcm.size()))) > 0;) total += got;
        // Samples are 16 bits wide: 30000 frames x 2 channels x 2 bytes make 120000 bytes.
        EXPECT_EQ(total, static_cast<long>(c.frames) * c.channels * 2);
        EXPECT_NEAR(decoder.TimeTell(), static_cast<double>(c.frames) / c.rate, 1e-6);
        decoder.Clear();
        EXPECT_EQ(stream, nullptr) << "the decoder closes its stream through the callback";
    }
}

TEST_F(VorbisStreamTest, ARefusedFileLeavesTheStreamToTheCaller)
{
    OpenText("this is not an Ogg Vorbis file at all");
    InitVorbisStreamCallbacks();
    VorbisDecoder decoder;
    EXPECT_NE(decoder.Open(&stream, VorbisStreamCallbacks), 0);
    EXPECT_FALSE(decoder.IsOpen());
    // After a failed Open the caller still owns the stream; here TearDown closes it.
    EXPECT_NE(stream, nullptr);
    uint8_t pcm[16];
    EXPECT_LT(decoder.Read(pcm, sizeof pcm), 0);
}
