// The window's sky kept between starts: the file is taken only for the very picture, window size and
// version of the program it was kept for, whole and undamaged, and never through a link; a later
// start shows it without decoding the picture, whatever befalls the file after it was read, and a
// start that cannot take it decodes the sky and keeps it anew.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/KeptSky.h"
#include "platform/PlatformTestSupport.h"
#include "platform/SdlEventSource.h"
#include "platform/Screenshot.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A sky of 3 x 2 pixels in rows of 4, the fourth pixel of each row not the sky's.
constexpr int Width = 3, Height = 2, Pitch = 4 * 4;
const std::vector<uint32_t> Rows = {0xFF102030, 0xFF405060, 0xFF708090, 0xDEADBEEF,
                                    0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203, 0xDEADBEEF};
const std::vector<uint32_t> Sky = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203};

// The sky kept in that file for that origin; empty when it is not taken.
std::vector<uint32_t> Read(const fs::path& file, const SkyOrigin& origin)
{
    std::vector<uint32_t> pixels(size_t(origin.width) * size_t(origin.height));
    if (!ReadKeptSky(file, origin, pixels.data())) return {};
    return pixels;
}

} // namespace

TEST(KeptSky, IsTakenOnlyForTheVeryPictureSizeAndProgramItWasKeptForAndUndamaged)
{
    const TempHome home;
    const fs::path picture = home.Path() / "Sky.jpg", file = home.Path() / "cache" / "sky-pixels";
    home.Write(picture, "the sky's picture");
    const SkyOrigin origin = *SkyOriginOf(picture, Width, Height);
    ASSERT_EQ(KeepSky(file, origin, Rows.data(), Pitch), "") << "its folder made as it is kept";
    EXPECT_EQ(Read(file, origin), Sky);

    const std::function<void(SkyOrigin&)> others[] = {
        [](SkyOrigin& o) { o.width += 1; },
        [](SkyOrigin& o) { o.height -= 1; },
        [&](SkyOrigin& o) { o.picture = home.Path() / "Other.jpg"; },
        [](SkyOrigin& o) { o.pictureBytes += 1; },
        [](SkyOrigin& o) { o.pictureChanged += 1; },
        [](SkyOrigin& o) { o.program += " and a day"; },
        [](SkyOrigin& o) { o.program.back() ^= 1; },
    };
    for (size_t i = 0; i < std::size(others); ++i) {
        SkyOrigin other = origin;
        others[i](other);
        EXPECT_TRUE(Read(file, other).empty()) << "another origin, case " << i;
    }

    const std::string whole = home.Read(file);
    const size_t nameAt = whole.find("Sky.jpg");
    ASSERT_NE(nameAt, std::string::npos);
    const auto withByteFlipped = [&whole](size_t at) {
        std::string bytes = whole;
        bytes[at] = char(bytes[at] ^ 0x40);
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"cut short by a byte", whole.substr(0, whole.size() - 1)},
        {"a byte longer", whole + '\0'},
        {"the picture's name changed", std::string(whole).replace(nameAt, 3, "Sun")},
        {"a byte of the first pixel changed", withByteFlipped(whole.size() - Sky.size() * 4)},
        {"a byte of the middle pixel changed", withByteFlipped(whole.size() - Sky.size() * 2)},
        {"a byte of the last pixel changed", withByteFlipped(whole.size() - 1)},
        {"a byte of the checksum changed", withByteFlipped(8)},
        {"two pixels swapped", std::string(whole).replace(whole.size() - 8, 8, whole.substr(whole.size() - 4) +
                                                                                   whole.substr(whole.size() - 8, 4))},
        {"empty", ""},
    };
    const fs::path copy = home.Path() / "damaged";
    for (const auto& d : damaged) {
        home.Write(copy, d.bytes);
        EXPECT_TRUE(Read(copy, origin).empty()) << d.what;
    }
    EXPECT_TRUE(Read(home.Path() / "missing", origin).empty());
    EXPECT_TRUE(Read(home.Path() / "cache", origin).empty()) << "a folder";
    EXPECT_EQ(Read(file, origin), Sky) << "the file itself, still whole";
}

TEST(KeptSky, IsKeptAnewWholeOrNotAtAll)
{
    const TempHome home;
    const fs::path picture = home.Path() / "Sky.jpg", file = home.Path() / "sky-pixels";
    home.Write(picture, "the sky's picture");
    const SkyOrigin origin = *SkyOriginOf(picture, Width, Height);
    ASSERT_EQ(KeepSky(file, origin, Rows.data(), Pitch), "");
    const std::vector<uint32_t> later(Width * Height, 0xFF00FF00);
    ASSERT_EQ(KeepSky(file, origin, later.data(), Width * 4), "");
    EXPECT_EQ(Read(file, origin), later);

    SkyOrigin farAway = origin;
    farAway.picture = std::string(5000, 'a');
    EXPECT_NE(KeepSky(file, farAway, Rows.data(), Pitch), "") << "a path longer than the file's head holds";
    EXPECT_EQ(Read(file, origin), later) << "the file kept before is left as it was";
}

// The kept sky is the game's own disposable copy: a link under its name, wherever it leads, is no
// kept sky, and keeping the sky replaces the link itself, never the file it names.
TEST(KeptSky, ALinkUnderItsNameIsNeitherReadNorWrittenThrough)
{
    const TempHome home;
    const fs::path picture = home.Path() / "Sky.jpg";
    home.Write(picture, "the sky's picture");
    const SkyOrigin origin = *SkyOriginOf(picture, Width, Height);
    ExpectLinksAreNeitherReadNorWrittenThrough(
        home.Path(), home.Path() / "cache" / "sky-pixels", [&](const fs::path& file) { return !Read(file, origin).empty(); },
        [&](const fs::path& file) { return KeepSky(file, origin, Rows.data(), Pitch); });
}

namespace {

constexpr Color SkyBlue{0x20, 0x40, 0xA0}, Red{0xC0, 0x10, 0x10}, Green{0x00, 0xFF, 0x00};
constexpr int WindowWidth = 400, WindowHeight = 300;

// The game's window over a sky of one colour, with a screen over its left half (the sky is drawn
// where it does not cover it), opened as the player starts the program.
class SkyStarts : public ::testing::Test {
protected:
    const TempHome home;
    TempDataFolder data;
    const fs::path picture = data.Path() / "Sky.bmp", file = home.Path() / "cache" / "sky-pixels";
    Form cover{"Cover", WindowWidth / 2, WindowHeight};

    void SetUp() override
    {
        ASSERT_TRUE(SetSolidSky(data, SkyBlue));
        cover.SetColor(Colors::Black);
        cover.SetPosition(0, 0);
        cover.Show();
    }

    std::unique_ptr<Display> Open()
    {
        ClearPictureCache();  // a new process knows no picture yet
        std::unique_ptr<Display> display = Display::Open("Sky");
        display->KeepSkyBetweenRuns(file);
        display->SetWindowSize(WindowWidth, WindowHeight);
        return display;
    }

    // The colours of the window's pixel at that place once it is painted whole.
    static Color Shown(Display& display, int x, int y)
    {
        Application::Instance().Invalidate();
        display.Present();
        const PicturePtr frame = display.ReadFrame();
        return frame ? frame->At(x, y) : Color{1, 2, 3};
    }

    // The colour of the window's last pixel at a start, with the sky kept in `file`.
    Color Start()
    {
        const std::unique_ptr<Display> display = Open();
        EXPECT_EQ(Shown(*display, 100, 150), Colors::Black) << "the screen where it lies";
        return Shown(*display, WindowWidth - 1, WindowHeight - 1);
    }

    // Keeps a sky of one colour as this program keeps the sky's picture for the window.
    void KeepSkyOf(Color colour, const std::string& program = "")
    {
        SkyOrigin origin = *SkyOriginOf(picture, WindowWidth, WindowHeight);
        if (!program.empty()) origin.program = program;
        const std::vector<uint32_t> pixels(size_t(WindowWidth) * WindowHeight, colour.Rgb());
        ASSERT_EQ(KeepSky(file, origin, pixels.data(), WindowWidth * 4), "");
    }
};

} // namespace

TEST_F(SkyStarts, ALaterStartShowsTheKeptSkyUntilThePictureChanges)
{
    EXPECT_EQ(Start(), SkyBlue) << "a first start decodes the sky";
    const std::string kept = home.Read(file);
    ASSERT_GT(kept.size(), size_t(WindowWidth * WindowHeight * 4)) << "and keeps it once it is shown";

    KeepSkyOf(Green);
    const std::string green = home.Read(file);
    EXPECT_EQ(Start(), Green) << "a later start reads the kept sky";
    EXPECT_EQ(home.Read(file), green) << "and leaves it as it was";

    ASSERT_TRUE(ReplacePicture(picture, 64, 48, Red));
    EXPECT_EQ(Start(), Red) << "a changed picture is decoded again";
    const std::string keptAnew = home.Read(file);
    EXPECT_EQ(keptAnew.size(), kept.size());
    EXPECT_EQ(LastPixelOf(keptAnew), Red) << "and kept anew";
}

// A file that is no sky this start may take is passed over: the sky is decoded and kept anew.
TEST_F(SkyStarts, AStartThatCannotTakeTheFileDecodesTheSkyAndKeepsItAnew)
{
    EXPECT_EQ(Start(), SkyBlue);
    ExpectEachFileNotTakenIsKeptAnew(
        home.Path(), file,
        [&] {
            KeepSkyOf(Green);
            home.Write(file, WithLastPixels(home.Read(file), 10, Red));
        },
        [&] { KeepSkyOf(Green, "0.0.1"); }, [&] { return Start(); }, SkyBlue);
}

// The sky read at the start is the game's own: the file written over or cut short while the game
// runs changes nothing that shows, however often the sky is drawn again.
TEST_F(SkyStarts, WhatBefallsTheFileAfterTheStartDoesNotReachTheRunningGame)
{
    KeepSkyOf(Green);
    const std::unique_ptr<Display> display = Open();
    ASSERT_EQ(Shown(*display, WindowWidth - 1, WindowHeight - 1), Green) << "the kept sky is read";
    const uintmax_t bytes = fs::file_size(file);
    const struct {
        const char* what;
        std::function<void()> befall;
    } cases[] = {
        {"written over with other bytes",
         [&] {
             std::fstream over(file, std::ios::in | std::ios::out | std::ios::binary);
             over << std::string(bytes, '\x55');
         }},
        {"cut short to nothing", [&] { fs::resize_file(file, 0); }},
    };
    for (const auto& c : cases) {
        c.befall();
        // The sky under the screen, never drawn yet, is drawn as the screen goes.
        cover.Hide();
        EXPECT_EQ(Shown(*display, 100, 150), Green) << c.what;
        cover.Show();
        EXPECT_EQ(Shown(*display, 100, 150), Colors::Black) << c.what;
    }
}
