// The first frame's pictures kept between starts: a picture is taken from the file only while the
// file it was decoded from is unchanged, each picture once however many names it has; a file that is
// damaged, kept by another version of the program or a link is passed over whole; and a later start
// shows the kept pixels until one of the pictures changes.
#include "files/ProgramVersion.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/KeptPictures.h"
#include "platform/PlatformTestSupport.h"
#include "platform/SdlEventSource.h"
#include "platform/Screenshot.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Program = "1.2.3";

std::vector<uint32_t> PixelsOf(const Picture& picture)
{
    return {picture.Pixels(), picture.Pixels() + size_t(picture.Width()) * size_t(picture.Height())};
}

} // namespace

TEST(KeptPictures, AreTakenWhileTheirFilesAreUnchangedAndEachOnce)
{
    const TempHome home;
    const fs::path file = home.Path() / "cache" / "first-frame-pictures";
    const fs::path button = home.Path() / "Button.jpg", sameButton = home.Path() / "SameButton.jpg",
                   light = home.Path() / "Light.jpg";
    home.Write(button, "a button");
    home.Write(sameButton, "the same button");
    home.Write(light, "a light");
    const auto face = std::make_shared<const Picture>(SolidPicture(3, 2, 0x102030));
    const auto lit = std::make_shared<const Picture>(SolidPicture(2, 4, 0xA0B0C0, 0x010203));
    ASSERT_EQ(KeepPictures(file, Program,
                           {{button, *StampOf(button), face},
                            {light, *StampOf(light), lit},
                            {sameButton, *StampOf(sameButton), face}}),
              "")
        << "its folder made as it is kept";
    EXPECT_EQ(home.Read(file).size(), 28 + Program.size() + 2 * 24 + 3 * 24 + button.string().size() +
                                         sameButton.string().size() + light.string().size() + (6 + 8) * 4)
        << "the button's pixels once";

    const std::unique_ptr<KeptPictures> kept = KeptPictures::Open(file, Program);
    ASSERT_TRUE(kept);
    const PicturePtr taken = kept->Take(button, *StampOf(button));
    ASSERT_TRUE(taken);
    EXPECT_EQ(PixelsOf(*taken), PixelsOf(*face));
    EXPECT_EQ(kept->Take(sameButton, *StampOf(sameButton)), taken) << "one picture for both files";
    const PicturePtr takenLight = kept->Take(light, *StampOf(light));
    ASSERT_TRUE(takenLight);
    EXPECT_EQ(PixelsOf(*takenLight), PixelsOf(*lit));

    FileStamp changed = *StampOf(light);
    changed.changed += 1;
    EXPECT_FALSE(kept->Take(light, changed)) << "a file changed since";
    changed = *StampOf(light);
    changed.bytes += 1;
    EXPECT_FALSE(kept->Take(light, changed)) << "a file of another size";
    EXPECT_FALSE(kept->Take(home.Path() / "Other.jpg", *StampOf(light))) << "a file never kept";
}

TEST(KeptPictures, ADamagedFileOrOneOfAnotherVersionIsPassedOverWhole)
{
    const TempHome home;
    const fs::path file = home.Path() / "first-frame-pictures", picture = home.Path() / "Picture.jpg";
    home.Write(picture, "a picture");
    const auto face = std::make_shared<const Picture>(SolidPicture(3, 2, 0x102030));
    ASSERT_EQ(KeepPictures(file, Program, {{picture, *StampOf(picture), face}}), "");
    const std::string whole = home.Read(file);
    const auto with32At = [&whole](size_t at, uint32_t value) {
        std::string bytes = whole;
        std::memcpy(&bytes[at], &value, sizeof value);
        return bytes;
    };
    const auto withByteFlipped = [&whole](size_t at) {
        std::string bytes = whole;
        bytes[at] = char(bytes[at] ^ 0x40);
        return bytes;
    };
    // The head's counts, index length and version's length; the picture's size, where its rows
    // begin and their checksum; the source's picture and path.
    const size_t pictureAt = 28 + Program.size(), sourceAt = pictureAt + 24;
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"cut short by a byte", whole.substr(0, whole.size() - 1)},
        {"another signature", std::string(whole).replace(0, 3, "Vz4")},
        {"more pictures than its index holds", with32At(12, 2)},
        {"more sources than its index holds", with32At(16, 2)},
        {"an index longer than the file", with32At(20, uint32_t(whole.size() + 1))},
        {"a version longer than the program's", with32At(24, uint32_t(Program.size() + 1))},
        {"another version of the program", std::string(whole).replace(28, Program.size(), "1.2.4")},
        {"a picture of no width", with32At(pictureAt, 0)},
        {"a picture wider than any", with32At(pictureAt, uint32_t(MaxPictureSide + 1))},
        {"rows beyond the end", with32At(pictureAt + 8, uint32_t(whole.size() - 20))},
        {"rows inside the index", with32At(pictureAt + 8, 8)},
        {"a byte of the checksum changed", withByteFlipped(pictureAt + 16)},
        {"a byte of the first pixel changed", withByteFlipped(whole.size() - 6 * 4)},
        {"a byte of the last pixel changed", withByteFlipped(whole.size() - 1)},
        {"a source of a picture not kept", with32At(sourceAt + 16, 1)},
        {"a path running past the index", with32At(sourceAt + 20, uint32_t(picture.string().size() + 1))},
        {"empty", ""},
    };
    const fs::path copy = home.Path() / "damaged";
    for (const auto& d : damaged) {
        home.Write(copy, d.bytes);
        EXPECT_FALSE(KeptPictures::Open(copy, Program)) << d.what;
    }
    EXPECT_FALSE(KeptPictures::Open(home.Path() / "missing", Program));
    EXPECT_FALSE(KeptPictures::Open(home.Path(), Program)) << "a folder";
    EXPECT_FALSE(KeptPictures::Open(file, "1.2.4")) << "opened by another version of the program";
    EXPECT_FALSE(KeptPictures::Open(file, Program + ".1")) << "opened by a version one letter longer";
    EXPECT_TRUE(KeptPictures::Open(file, Program)) << "the file itself";
}

// The kept pictures are the game's own disposable copy: a link under their file's name, wherever it
// leads, is no kept file, and keeping them replaces the link itself, never the file it names.
TEST(KeptPictures, ALinkUnderTheirNameIsNeitherReadNorWrittenThrough)
{
    const TempHome home;
    const fs::path picture = home.Path() / "Picture.jpg";
    home.Write(picture, "a picture");
    const auto face = std::make_shared<const Picture>(SolidPicture(3, 2, 0x102030));
    ExpectLinksAreNeitherReadNorWrittenThrough(
        home.Path(), home.Path() / "cache" / "first-frame-pictures",
        [](const fs::path& file) { return KeptPictures::Open(file, Program) != nullptr; },
        [&](const fs::path& file) { return KeepPictures(file, Program, {{picture, *StampOf(picture), face}}); });
}

// Starts of the game's window, each a display of its own, as the player starts the program.
TEST(KeptPictures, ALaterStartShowsTheKeptPicturesUntilOneChanges)
{
    constexpr Color Blue{0x20, 0x40, 0xA0}, Red{0xC0, 0x10, 0x10}, Green{0x00, 0xFF, 0x00};
    const TempHome home;
    TempDataFolder data;
    const fs::path picture = data.Path() / "Light.bmp", file = home.Path() / "cache" / "first-frame-pictures";
    ASSERT_TRUE(SaveBmp(SolidPicture(40, 30, Blue.Rgb()), picture));
    Application& app = Application::Instance();
    app.SetDesktopSize(400, 300);
    // The colour of the light's last pixel at a start, with the pictures kept in `file`.
    const auto start = [&] {
        ClearPictureCache();  // a new process knows no picture yet
        KeepFirstFramePicturesBetweenRuns(file);
        Form screen("Screen", 400, 300);
        screen.SetPosition(0, 0);
        screen.AddImage("Light", {100, 100, 40, 30}, "Light.bmp");
        screen.Show();
        const std::unique_ptr<Display> display = Display::Open("Pictures");
        display->SetWindowSize(400, 300);
        Application::Instance().Invalidate();
        display->Present();
        const PicturePtr frame = display->ReadFrame();
        return frame ? frame->At(139, 129) : Color{1, 2, 3};
    };

    EXPECT_EQ(start(), Blue) << "a first start decodes the picture";
    const std::string kept = home.Read(file);
    ASSERT_GT(kept.size(), size_t(40 * 30 * 4)) << "and keeps it once the frame is shown";

    // Kept green, as this program keeps the pictures: a start that shows green took the file.
    const auto keepGreen = [&](const std::string& program) {
        const auto green = std::make_shared<const Picture>(SolidPicture(40, 30, Green.Rgb()));
        ASSERT_EQ(KeepPictures(file, program, {{picture, *StampOf(picture), green}}), "");
    };
    keepGreen(ProgramVersion());
    const std::string green = home.Read(file);
    EXPECT_EQ(start(), Green) << "a later start reads the kept picture";
    EXPECT_EQ(home.Read(file), green) << "and leaves the file as it was";

    // A file this start may not take is passed over: the picture is decoded and kept anew.
    home.Write(file, kept);
    ExpectEachFileNotTakenIsKeptAnew(
        home.Path(), file, [&] { home.Write(file, WithLastPixels(green, 1, Red)); }, [&] { keepGreen("0.0.1"); },
        start, Blue);

    ASSERT_TRUE(ReplacePicture(picture, 40, 30, Red));
    EXPECT_EQ(start(), Red) << "a changed picture is decoded again";
    const std::string keptAnew = home.Read(file);
    EXPECT_EQ(keptAnew.size(), kept.size());
    EXPECT_EQ(LastPixelOf(keptAnew), Red) << "and kept anew";
}
