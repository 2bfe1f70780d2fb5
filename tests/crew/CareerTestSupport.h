// A running game for the career tests: the test galaxy, every screen, sound off, message boxes
// and award ceremonies answered and recorded, and every skill choice made on the skill screen by
// clicking the first slot that can be chosen and "Choose skill".
#pragma once

#include "headless/BoxRecorder.h"
#include "shell/ShellTestSupport.h"

#include <cstdint>
#include <vector>

class CareerTest : public ShellTest {
protected:
    BoxRecorder boxes{script};
    std::vector<int32_t> chosen;  // the slot values chosen, in order
    bool chooseOnShow = true;     // off: the test scripts the skill screen itself

    void SetUp() override;
    void TearDown() override;
};
