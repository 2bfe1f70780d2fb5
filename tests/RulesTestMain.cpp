// The rules' own test program, linked from the rules library alone: every test starts from a fresh
// game state.
#include "support/FreshRules.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    RunHeadlessAgainstTheBuildsData();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRulesAfterEachTest);
    return RUN_ALL_TESTS();
}
