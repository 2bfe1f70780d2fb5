// What the benchmark program makes of its aims: an aim it measured and missed fails the run; the
// aims it could not measure are named in one line, each reason once, and fail nothing.
#include "../bench/AimsVerdict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

AimResult Measured(const std::string& figure, bool met)
{
    return {figure, "under 1 ms", met ? "0.5 ms" : "2 ms", met};
}

TEST(AimsVerdict, AMissedAimFailsTheRunAndTheAimsNotMeasuredAreToldInOneLine)
{
    const AimResult noDisplay = NotMeasured("at rest, start menu", "no display");
    const struct {
        const char* name;
        std::vector<AimResult> aims;
        int status;
        std::string line;
    } cases[] = {
        {"every aim met", {Measured("save", true), Measured("load", true)}, 0, ""},
        {"one missed among met ones", {Measured("save", true), Measured("load", false)}, 1, ""},
        {"none measured", {noDisplay}, 0, "Not measured: \"at rest, start menu\": no display"},
        {"a miss beside one not measured", {noDisplay, Measured("load", false)}, 1,
         "Not measured: \"at rest, start menu\": no display"},
        {"reasons shared and apart, in the order they came",
         {noDisplay, Measured("save", true), NotMeasured("the real window's aims", "Xvfb not installed"),
          NotMeasured("memory after a new game", "no display"), NotMeasured("at rest, travel screen", "no display")},
         0,
         "Not measured: \"at rest, start menu\", \"memory after a new game\", \"at rest, travel screen\": no "
         "display; \"the real window's aims\": Xvfb not installed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AimsExitStatus(c.aims), c.status) << c.name;
        EXPECT_EQ(NotMeasuredLine(c.aims), c.line) << c.name;
    }
}

} // namespace
