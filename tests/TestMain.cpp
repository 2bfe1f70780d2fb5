// The screens' test program: every test starts from a fresh program, and every picture drawn as a
// placeholder and every text drawn that leaves its control is recorded.
#include "support/FreshProgram.h"
#include "support/MissingPictures.h"
#include "support/OverflowRecords.h"
#include "support/ShownPictures.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    RunHeadlessAgainstTheBuildsData();
    testing::InitGoogleTest(&argc, argv);
    RecordMissingPictures();
    RecordShownPictures();
    RecordTextOverflows();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramAfterEachTest);
    return RUN_ALL_TESTS();
}
