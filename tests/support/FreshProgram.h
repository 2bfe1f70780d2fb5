// Lets the test program run every test in one process as well as one process per test: after each
// test the screens, the message loop, the game state, the settings and the data folder are as the
// freshly started program had them.
#pragma once

#include "state/SavedStateSnapshot.h"

#include <gtest/gtest.h>

#include <string>

class FreshProgramAfterEachTest : public testing::EmptyTestEventListener {
public:
    // Made before the first test: what it records is the state of a fresh program.
    FreshProgramAfterEachTest();
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    SavedStateSnapshot gameState_;
    std::string dataFolder_;
};
