// Lets a test program run every test in one process: after each test the game state, the settings
// the rules keep, the random draws and the data folder are as the freshly started program had them.
// The screens' test program puts its screens back on top of this (support/FreshProgram.h).
#pragma once

#include "state/SavedStateSnapshot.h"

#include <gtest/gtest.h>

#include <string>

class FreshRulesAfterEachTest : public testing::EmptyTestEventListener {
public:
    // Made before the first test: what it records is the state of a fresh program.
    FreshRulesAfterEachTest();
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    SavedStateSnapshot gameState_;
    std::string dataFolder_;
};
