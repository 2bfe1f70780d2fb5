#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Every test process runs headless against the build's data folder; a test that silently ran
// against the real display, sound card or another data folder would test the wrong thing.
TEST(TestEnvironment, RunsHeadlessAgainstTheBuildsDataFolder)
{
    const char* video = std::getenv("SDL_VIDEODRIVER");
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    const char* data = std::getenv("VIZIZIDE_DATA");
    ASSERT_NE(video, nullptr);
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(video), "dummy");
    EXPECT_EQ(std::string(audio), "dummy");
    EXPECT_NE(std::string(data).find("gamedata"), std::string::npos);
}
