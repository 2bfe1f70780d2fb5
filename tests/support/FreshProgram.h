// Lets the test program run every test in one process as well as one process per test: after each
// test the screens, the message loop, the sound output and the screen size are as the freshly
// started program had them, and the rules' state too (support/FreshRules.h).
#pragma once

#include "support/FreshRules.h"

class FreshProgramAfterEachTest : public FreshRulesAfterEachTest {
public:
    void OnTestEnd(const testing::TestInfo& test) override;
};
