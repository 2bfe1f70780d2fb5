/*
 * Gives the platform tests a data folder of their own, solid pictures to fill it with, and two
 * longer checks on a file that a program keeps for later starts. A TempDataFolder points
 * VIZIZIDE_DATA at a fresh folder for as long as it lives, and the picture helpers write into that
 * folder or alter files already on disk. The two checks take the keeping, reading and damaging as
 * callbacks, so they judge only by colours, file bytes and whether a path is a link.
 */
#include "platform/PlatformTestSupport.h"

#include "platform/Application.h"
#include "platform/Screenshot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>

#include <cstdlib>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

TempDataFolder::TempDataFolder()
{
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("vizizide-platform-" + std::to_string(seed()));
    fs::create_directories(path_);
    const char* old = std::getenv("VIZIZIDE_DATA");
    // An unset variable and one set to nothing both leave previous_ empty, so the flag tells them
    // apart for the destructor. The value is copied before setenv, which may invalidate the
    // pointer from getenv.
    hadPrevious_ = old != nullptr;
    previous_ = old ? old : "";
    setenv("VIZIZIDE_DATA", path_.c_str(), 1);
    ClearPictureCache();
}

TempDataFolder::~TempDataFolder()
{
    if (hadPrevious_)
        setenv("VIZIZIDE_DATA", previous_.c_str(), 1);
    else
        unsetenv("VIZIZIDE_DATA");
    ClearPictureCache();
    // With an error code, a folder that can't be removed does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempDataFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const
{
    std::ofstream out(path_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A right of 0xFFFFFFFF means one colour throughout. Otherwise the right part starts at width / 2,
// so a width of 5 gives two columns of rgb and three of right.
Picture SolidPicture(int width, int height, uint32_t rgb, uint32_t right)
{
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgb);
    if (right != 0xFFFFFFFFu)
        for (int y = 0; y < height; ++y)
            for (int x = width / 2; x < width; ++x) pixels[size_t(y) * size_t(width) + size_t(x)] = right;
    return Picture(width, height, std::move(pixels));
}

bool Near(Color a, Color b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

bool SetSolidSky(const TempDataFolder& data, Color colour)
{
    if (!SaveBmp(SolidPicture(64, 48, colour.Rgb()), data.Path() / "Sky.bmp")) return false;
    Application& app = Application::Instance();
    app.SetDesktopSize(400, 300);
    app.SetSky("Sky.bmp");
    return true;
}

// Moves the write time to one second past the old one, so a rewrite within the same clock tick
// still shows as a change. If the old time can't be read, the result is false even though the new
// picture was saved.
bool ReplacePicture(const fs::path& picture, int width, int height, Color colour)
{
    std::error_code error;
    const fs::file_time_type before = fs::last_write_time(picture, error);
    if (!SaveBmp(SolidPicture(width, height, colour.Rgb()), picture)) return false;
    if (!error) fs::last_write_time(picture, before + std::chrono::seconds(1), error);
    return !error;
}

std::string WithLastPixels(std::string bytes, size_t pixels, Color colour)
{
    const uint32_t value = 0xFF000000u | colour.Rgb();
    // With 100 bytes and 3 pixels, this writes at 88, 92 and 96. If the string is shorter than the
    // pixels asked for, the unsigned start wraps past the end and nothing is changed.
    for (size_t at = bytes.size() - pixels * 4; at < bytes.size(); at += 4) std::memcpy(&bytes[at], &value, 4);
    return bytes;
}

Color LastPixelOf(const std::string& bytes)
{
    uint32_t last = 0;
    // Fewer than four bytes read as black.
    if (bytes.size() >= 4) std::memcpy(&last, &bytes[bytes.size() - 4], 4);
    return {uint8_t(last >> 16), uint8_t(last >> 8), uint8_t(last)};
}

namespace {
std::string ReadWhole(const fs::path& path)
{
    // A file that can't be opened reads as empty, which is how the link to nothing gets compared
    // below.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

void ExpectLinksAreNeitherReadNorWrittenThrough(const fs::path& home, const fs::path& file,
                                                const std::function<bool(const fs::path&)>& taken,
                                                const std::function<std::string(const fs::path&)>& keep)
{
    const fs::path save = home / "Documents" / "mysave.vg2", keptElsewhere = home / "kept-elsewhere";
    fs::create_directories(save.parent_path());
    std::ofstream(save) << "a saved game";
    // An empty string from keep means success. These bytes are the reference for every round, and
    // also make one link's target a well-formed kept file, so refusing it has to come from the
    // link itself.
    ASSERT_EQ(keep(keptElsewhere), "");
    const std::string keptBytes = ReadWhole(keptElsewhere);
    const struct {
        const char* what;
        fs::path target;
        std::string bytes;  // the target's, before and after
    } links[] = {
        {"a saved game", save, "a saved game"},
        {"a file kept for that very origin", keptElsewhere, keptBytes},
        {"nothing", home / "gone", ""},
    };
    for (const auto& link : links) {
        // Removes the link or file at this path, never a link's target, and clears the way for
        // create_symlink, which fails on an existing name.
        fs::remove(file);
        fs::create_directories(file.parent_path());
        fs::create_symlink(link.target, file);
        EXPECT_FALSE(taken(file)) << "a link to " << link.what;
        ASSERT_EQ(keep(file), "") << "over a link to " << link.what;
        EXPECT_FALSE(fs::is_symlink(file)) << "the link to " << link.what << " replaced";
        EXPECT_TRUE(taken(file)) << "over a link to " << link.what;
        EXPECT_EQ(ReadWhole(file), keptBytes) << "over a link to " << link.what;
        EXPECT_EQ(ReadWhole(link.target), link.bytes) << link.what << " left as it was";
    }
}

void ExpectEachFileNotTakenIsKeptAnew(const fs::path& home, const fs::path& file, const std::function<void()>& damage,
                                      const std::function<void()>& keepByAnotherVersion,
                                      const std::function<Color()>& start, Color decoded)
{
    // The file must already be kept in good order on entry, since its bytes are what each new
    // start has to reproduce.
    const std::string kept = ReadWhole(file);
    const fs::path save = home / "Documents" / "mysave.vg2";
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"damaged pixels", damage},
        {"kept by another version of the program", keepByAnotherVersion},
        {"a link to a saved game",
         [&] {
             fs::create_directories(save.parent_path());
             std::ofstream(save) << "a saved game";
             fs::remove(file);
             fs::create_symlink(save, file);
         }},
    };
    for (const auto& c : cases) {
        c.make();
        EXPECT_EQ(start(), decoded) << c.what;
        EXPECT_FALSE(fs::is_symlink(file)) << c.what;
        EXPECT_EQ(ReadWhole(file), kept) << c.what << ": kept anew";
    }
    EXPECT_EQ(ReadWhole(save), "a saved game");
}
