// Every test process runs headless against the build's data folder, however it is started
// (through ctest, or the test program run by hand), each test starts from a fresh program, and
// every picture drawn as a placeholder and every text drawn that leaves its control is recorded.
#include "support/FreshProgram.h"
#include "support/MissingPictures.h"
#include "support/OverflowRecords.h"
#include "support/ShownPictures.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VIZIZIDE_DATA", VIZIZIDE_GAMEDATA_DIR, 0);
    testing::InitGoogleTest(&argc, argv);
    RecordMissingPictures();
    RecordShownPictures();
    RecordTextOverflows();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramAfterEachTest);
    return RUN_ALL_TESTS();
}
