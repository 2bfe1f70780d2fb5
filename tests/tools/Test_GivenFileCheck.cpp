// The build's check of the pictures and sounds a person gives the repository: each file the game
// could not use stops the build, named with its reason; what the game reads passes.
#include "support/ChildProcess.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the built check as a child process on folders filled inside a temporary home, then compares
// its exit status and printed lines with what each file should get. RunCheck gathers one run into
// a single text and LineOf cuts out what that text says of one file. Wave and HugeBmpHead build
// files byte by byte, while MadeFile borrows real ones from the game data folder, which must
// therefore hold a .jpg and an .ogg before the test runs.
struct CheckRun {
    std::string output;
    int status = -1;
};

CheckRun RunCheck(const std::string& kind, const fs::path& folder)
{
    const FinishedRun run = RunToEnd({VIZIZIDE_GIVENCHECK, kind, folder.string()}, {}, std::chrono::minutes(1));
    return {run.output + run.errors, run.status};
}

// What the check said of the file: the rest of its line after the name, or "" when it said nothing.
std::string LineOf(const std::string& output, const fs::path& file)
{
    // The line break put before both the name and the output lets the name match only at the start
    // of a line, the first line included.
    const std::string named = "\n" + file.string();
    const size_t at = ("\n" + output).find(named);
    if (at == std::string::npos) return "";
    // The position counts the added line break, so one comes off again: for "/a/x.jpg: empty" the
    // match is at 0, the searched name is 9 long, and 8 is the colon.
    const size_t from = at + named.size() - 1;
    return output.substr(from, output.find('\n', from) - from);
}

void Write(const fs::path& file, const std::string& bytes)
{
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // the check starts.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file of the made set with that extension, as the game reads it.
std::string MadeFile(const std::string& extension)
{
    // The directory's order is unspecified, so this may be any non-empty file with the extension,
    // which is compared with its letter case.
    for (const auto& entry : fs::directory_iterator(VIZIZIDE_GAMEDATA_DIR))
        if (entry.path().extension() == extension && entry.file_size() > 0) return Read(entry.path());
    return "";
}

void Little(std::string& bytes, uint32_t value, int size)
{
    // Lowest byte first: 8000 (0x1F40) in 4 bytes becomes 40 1F 00 00.
    for (int i = 0; i < size; ++i) bytes.push_back(char(value >> (8 * i)));
}

// Silence as 8-bit mono wave at 8 kHz.
std::string Wave(int seconds)
{
    const uint32_t data = uint32_t(seconds) * 8000;
    std::string bytes = "RIFF";
    // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of
    // the data chunk's head, then the samples.
    Little(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    // Each field's width is picked by its value: 16 and 8000 take four bytes, the rest two.
    // Another value, such as 16 bits a sample, would need this condition changed.
    for (uint32_t field : {16u, 1u, 1u, 8000u, 8000u, 1u, 8u}) Little(bytes, field, field == 16u || field >= 8000u ? 4 : 2);
    bytes += "data";
    Little(bytes, data, 4);
    // 8-bit wave samples are unsigned, so silence is the middle value 0x80 and not zero.
    bytes.append(data, char(0x80));
    return bytes;
}

// A BMP head that claims a picture wider than any the game reads.
std::string HugeBmpHead()
{
    std::string bytes = "BM";
    Little(bytes, 54, 4);
    Little(bytes, 0, 4);
    Little(bytes, 54, 4);
    // Both sides are 5000, past the limit of 4096 the check names. The 54 bytes of head are the
    // whole file, with no pixels behind them.
    for (uint32_t field : {40u, 5000u, 5000u}) Little(bytes, field, 4);
    Little(bytes, 1, 2);
    Little(bytes, 24, 2);
    for (int i = 0; i < 6; ++i) Little(bytes, 0, 4);
    return bytes;
}

} // namespace

TEST(GivenFileCheck, EachFileTheGameCannotUseIsNamedWithItsReason)
{
    TempHome home;
    const fs::path pictures = home.Path() / "art", sounds = home.Path() / "sound";
    fs::create_directories(pictures);
    fs::create_directories(sounds);
    const std::string jpeg = MadeFile(".jpg");
    ASSERT_FALSE(jpeg.empty());
    Write(pictures / "Good.jpg", jpeg);
    Write(pictures / "README.md", "the folder's note is no picture");
    // It is as empty as Empty.jpg below, yet must not be reported: the check passes over it.
    Write(pictures / ".hidden.jpg", "");

    struct Case {
        const fs::path file;
        std::string bytes;
        const char* reason;  // "" for any
    };
    // Each row has one fault to be named. Logo.png holds a whole JPEG, so only its name can be
    // refused, and Long.wav is one second over the limit.
    const Case cases[] = {
        {pictures / "Empty.jpg", "", "the file is empty"},
        {pictures / "Cut.jpg", jpeg.substr(0, jpeg.size() / 3), "not a whole JPEG or BMP picture"},
        {pictures / "Huge.bmp", HugeBmpHead(), "at most 4096 pixels a side"},
        {pictures / "Logo.png", jpeg, "named .jpg or .bmp only"},
        {sounds / "Long.wav", Wave(31), "longer than the 30 an effect may"},
        {sounds / "Noise.wav", "RIFF....WAVE", ""},
        {sounds / "Empty.ogg", "", "the file is empty"},
        {sounds / "Damaged.ogg", std::string(4096, 'x'), "not an Ogg Vorbis stream"},
    };
    for (const Case& c : cases) Write(c.file, c.bytes);
    // Opening a pipe for reading waits until someone writes to it, so the check has to tell it
    // from a regular file without waiting on it.
    ASSERT_EQ(::mkfifo((sounds / "Pipe.wav").c_str(), 0600), 0);
    Write(sounds / "Short.wav", Wave(1));
    const std::string ogg = MadeFile(".ogg");
    ASSERT_FALSE(ogg.empty());
    Write(sounds / "Track.ogg", ogg);

    const CheckRun picturesRun = RunCheck("pictures", pictures), soundsRun = RunCheck("sounds", sounds);
    EXPECT_EQ(picturesRun.status, 1);
    EXPECT_EQ(soundsRun.status, 1);
    for (const Case& c : cases) {
        const std::string& output = c.file.parent_path() == pictures ? picturesRun.output : soundsRun.output;
        const std::string said = LineOf(output, c.file);
        // Searching for an empty reason succeeds in any text, so the first half is what still
        // demands a line for Noise.wav.
        EXPECT_TRUE(!said.empty() && said.find(c.reason) != std::string::npos) << output;
    }
    EXPECT_EQ(LineOf(soundsRun.output, sounds / "Pipe.wav"), ": not a regular file") << soundsRun.output;
    for (const char* good : {"Good.jpg", "README.md", ".hidden.jpg", "Short.wav", "Track.ogg"}) {
        EXPECT_EQ(picturesRun.output.find(good), std::string::npos) << picturesRun.output;
        EXPECT_EQ(soundsRun.output.find(good), std::string::npos) << soundsRun.output;
    }
    // The four are Empty, Cut, Huge and Logo; the note and the hidden file are not counted.
    EXPECT_NE(picturesRun.output.find("4 given pictures the game cannot use"), std::string::npos);

    fs::remove_all(pictures);
    fs::create_directories(pictures);
    Write(pictures / "Good.jpg", jpeg);
    EXPECT_EQ(RunCheck("pictures", pictures).status, 0);
    EXPECT_EQ(RunCheck("pictures", home.Path() / "missing").status, 0) << "no folder, nothing given";
}
