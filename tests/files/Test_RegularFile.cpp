// Every reader of outside files opens them through RegularFile: what is not a regular file is
// refused at once, never waited on.
#include "files/RegularFile.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(RegularFile, OnlyARegularFileOpensAndTheRefusalNamesTheFileAndWhy)
{
    TempHome home;
    const fs::path regular = home.Path() / "picture.jpg";
    home.Write("picture.jpg", "twelve bytes");
    const fs::path pipe = home.Path() / "pipe.jpg";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        fs::path path;
        const char* why;  // "" when it opens
    };
    const Case cases[] = {
        {regular, ""},
        {pipe, "not a regular file"},  // without a writer: opening it for reading would wait for one
        {"/dev/zero", "not a regular file"},  // a device that never ends
        {home.Path(), "Is a directory"},
        {home.Path() / "missing.jpg", "No such file or directory"},
    };
    for (const Case& c : cases) {
        RegularFile file(c.path);
        EXPECT_EQ(file.IsOpen(), *c.why == '\0') << c.path;
        if (*c.why == '\0') continue;
        EXPECT_EQ(file.Error(), c.path.string() + ": " + c.why);
        FileBytes bytes;
        EXPECT_EQ(ReadFileStart(c.path, 100, bytes), file.Error());
        EXPECT_EQ(file.ReleaseAsStream(), nullptr);
    }
    RegularFile file(regular);
    EXPECT_EQ(file.Size(), 12u);
    std::FILE* stream = file.ReleaseAsStream();
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(file.IsOpen()) << "the stream has the file now";
    char first[6] = {};
    EXPECT_EQ(std::fread(first, 1, 5, stream), 5u);
    EXPECT_STREQ(first, "twelv");
    std::fclose(stream);
}

TEST(RegularFile, AWholeFileReadRefusesAFileOverItsLimitUnread)
{
    TempHome home;
    const fs::path path = home.Path() / "huge.bmp";
    home.Write("huge.bmp", "");
    fs::resize_file(path, uintmax_t{1} << 32);  // sparse: costs no disk, and reading it would take long
    FileBytes bytes;
    EXPECT_EQ(ReadWholeFile(path, 1000, bytes), path.string() + ": File too large");
    EXPECT_EQ(bytes.data, nullptr) << "nothing was set aside for it";

    home.Write("small.bmp", "0123456789");
    EXPECT_EQ(ReadWholeFile(home.Path() / "small.bmp", 10, bytes), "");
    EXPECT_EQ(std::string(bytes.data.get(), bytes.size), "0123456789");
    EXPECT_EQ(ReadFileStart(home.Path() / "small.bmp", 4, bytes), "") << "the start of a longer file";
    EXPECT_EQ(std::string(bytes.data.get(), bytes.size), "0123");
}
