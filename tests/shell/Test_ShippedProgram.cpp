// The program that ships holds the game alone: the stand-ins that answer the boxes in place of the
// player or record them, the drivers of headless runs and the real-window walk are linked into the
// programs of the tests and the tools only. Their names are looked for in the program's bytes: its
// symbol table, or the type names that a stripped program still keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(ShippedProgram, HoldsNoStandInOfTheTests)
{
    std::ifstream program(VIZIZIDE_PROGRAM, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(program), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty()) << VIZIZIDE_PROGRAM;
    for (const char* standIn :
         {"BoxesAnswered", "BoxRecorder", "ScriptedEventSource", "RunHeadlessCombat", "WindowWalk", "WindowInput"})
        EXPECT_EQ(bytes.find(standIn), std::string::npos) << VIZIZIDE_PROGRAM << " holds " << standIn;
}

} // namespace
