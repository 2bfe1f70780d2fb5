// The window's sky kept between starts: the file is taken only for the very picture and window size
// it was kept for, and whole; a later start shows it without decoding the picture, and a start after
// the picture changed decodes and keeps it anew.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/KeptSky.h"
#include "platform/PlatformTestSupport.h"
#include "platform/SdlEventSource.h"
#include "platform/Screenshot.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A sky of 3 x 2 pixels in rows of 4, the fourth pixel of each row not the sky's.
constexpr int Width = 3, Height = 2, Pitch = 4 * 4;
const std::vector<uint32_t> Rows = {0xFF102030, 0xFF405060, 0xFF708090, 0xDEADBEEF,
                                    0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203, 0xDEADBEEF};
const std::vector<uint32_t> Sky = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203};

std::vector<uint32_t> PixelsOf(const KeptSky& kept, int count)
{
    return {kept.Pixels(), kept.Pixels() + count};
}

} // namespace

TEST(KeptSky, IsTakenOnlyForTheVeryPictureAndSizeItWasKeptFor)
{
    const TempHome home;
    const fs::path picture = home.Path() / "Sky.jpg", file = home.Path() / "cache" / "sky-pixels";
    home.Write(picture, "the sky's picture");
    const SkyOrigin origin = *SkyOriginOf(picture, Width, Height);
    ASSERT_EQ(KeepSky(file, origin, Rows.data(), Pitch), "") << "its folder made as it is kept";
    const std::unique_ptr<KeptSky> kept = KeptSky::Open(file, origin);
    ASSERT_TRUE(kept);
    EXPECT_EQ(PixelsOf(*kept, Width * Height), Sky);
    // Read whole, and in parts: the end of a row with the start of the next (one stretch of the
    // file), and a part reaching beyond the sky.
    const std::vector<Rect> partings[] = {{{0, 0, Width, Height}}, {{0, 1, 1, 1}, {2, 0, 1, 1}}, {{1, 1, 5, 5}}};
    for (const std::vector<Rect>& parts : partings)
        for (const int pitch : {Width * 4, Pitch}) {
            std::vector<uint32_t> rows(size_t(Height) * size_t(pitch / 4), 0xDEADBEEF);
            ASSERT_TRUE(kept->ReadInto(rows.data(), pitch, parts));
            std::vector<uint32_t> read, expected;
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x) {
                    read.push_back(rows[size_t(y * (pitch / 4) + x)]);
                    const bool inPart = std::any_of(parts.begin(), parts.end(), [&](const Rect& r) { return r.Contains(x, y); });
                    expected.push_back(inPart ? Sky[size_t(y * Width + x)] : 0xDEADBEEF);
                }
            EXPECT_EQ(read, expected) << "read in " << parts.size() << " parts into rows " << pitch << " bytes apart";
            if (pitch > Width * 4) {
                EXPECT_EQ(rows[Width], 0xDEADBEEF) << "and nothing between the rows";
            }
        }

    const std::function<void(SkyOrigin&)> others[] = {
        [](SkyOrigin& o) { o.width += 1; },
        [](SkyOrigin& o) { o.height -= 1; },
        [&](SkyOrigin& o) { o.picture = home.Path() / "Other.jpg"; },
        [](SkyOrigin& o) { o.pictureBytes += 1; },
        [](SkyOrigin& o) { o.pictureChanged += 1; },
    };
    for (size_t i = 0; i < std::size(others); ++i) {
        SkyOrigin other = origin;
        others[i](other);
        EXPECT_FALSE(KeptSky::Open(file, other)) << "another origin, case " << i;
    }

    const std::string whole = home.Read(file);
    const size_t nameAt = whole.find("Sky.jpg");
    ASSERT_NE(nameAt, std::string::npos);
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"cut short by a byte", whole.substr(0, whole.size() - 1)},
        {"a byte longer", whole + '\0'},
        {"the picture's name changed", std::string(whole).replace(nameAt, 3, "Sun")},
        {"empty", ""},
    };
    const fs::path copy = home.Path() / "damaged";
    for (const auto& d : damaged) {
        home.Write(copy, d.bytes);
        EXPECT_FALSE(KeptSky::Open(copy, origin)) << d.what;
    }
    EXPECT_FALSE(KeptSky::Open(home.Path() / "missing", origin));
    EXPECT_FALSE(KeptSky::Open(home.Path() / "cache", origin)) << "a folder";
    EXPECT_EQ(PixelsOf(*kept, Width * Height), Sky) << "the one opened first, still whole";
}

TEST(KeptSky, AKeptSkyInUseStaysAsItWasWhenTheFileIsReplaced)
{
    const TempHome home;
    const fs::path picture = home.Path() / "Sky.jpg", file = home.Path() / "sky-pixels";
    home.Write(picture, "the sky's picture");
    const SkyOrigin origin = *SkyOriginOf(picture, Width, Height);
    ASSERT_EQ(KeepSky(file, origin, Rows.data(), Pitch), "");
    const std::unique_ptr<KeptSky> first = KeptSky::Open(file, origin);
    ASSERT_TRUE(first);

    const std::vector<uint32_t> later(Width * Height, 0xFF00FF00);
    ASSERT_EQ(KeepSky(file, origin, later.data(), Width * 4), "");
    EXPECT_EQ(PixelsOf(*first, Width * Height), Sky);
    const std::unique_ptr<KeptSky> second = KeptSky::Open(file, origin);
    ASSERT_TRUE(second);
    EXPECT_EQ(PixelsOf(*second, Width * Height), later);

    SkyOrigin farAway = origin;
    farAway.picture = std::string(5000, 'a');
    EXPECT_NE(KeepSky(file, farAway, later.data(), Width * 4), "") << "a path longer than the file's header holds";
    EXPECT_TRUE(KeptSky::Open(file, origin)) << "the file kept before is left as it was";
}

// Starts of the game's window, each a display of its own, as the player starts the program.
TEST(KeptSky, ALaterStartShowsTheKeptSkyUntilThePictureChanges)
{
    constexpr Color SkyBlue{0x20, 0x40, 0xA0}, Red{0xC0, 0x10, 0x10}, Green{0x00, 0xFF, 0x00};
    const TempHome home;
    TempDataFolder data;
    const fs::path picture = data.Path() / "Sky.bmp", file = home.Path() / "cache" / "sky-pixels";
    ASSERT_TRUE(SetSolidSky(data, SkyBlue));
    // A screen over the left half: the sky is read where it does not cover it.
    Form cover("Cover", 200, 300);
    cover.SetColor(Colors::Black);
    cover.SetPosition(0, 0);
    cover.Show();
    // The colour of the window's last pixel at a start, with the sky kept in `file`.
    const auto start = [&] {
        ClearPictureCache();  // a new process knows no picture yet
        const std::unique_ptr<Display> display = Display::Open("Sky");
        display->KeepSkyBetweenRuns(file);
        display->SetWindowSize(400, 300);
        Application::Instance().Invalidate();
        display->Present();
        const PicturePtr frame = display->ReadFrame();
        if (!frame) return Color{1, 2, 3};
        EXPECT_EQ(frame->At(100, 150), Colors::Black) << "the screen where it lies";
        return frame->At(frame->Width() - 1, frame->Height() - 1);
    };

    EXPECT_EQ(start(), SkyBlue) << "a first start decodes the sky";
    const std::string kept = home.Read(file);
    ASSERT_GT(kept.size(), size_t(400 * 300 * 4)) << "and keeps it once it is shown";

    // The sky's last pixels in the file made green: a start that shows them took the file.
    const std::string altered = WithLastPixels(kept, 10, Green);
    home.Write(file, altered);
    EXPECT_EQ(start(), Green) << "a later start maps the kept sky";
    EXPECT_EQ(home.Read(file), altered) << "and leaves it as it was";

    ASSERT_TRUE(ReplacePicture(picture, 64, 48, Red));
    EXPECT_EQ(start(), Red) << "a changed picture is decoded again";
    const std::string keptAnew = home.Read(file);
    EXPECT_EQ(keptAnew.size(), kept.size());
    EXPECT_EQ(LastPixelOf(keptAnew), Red) << "and kept anew";
}
