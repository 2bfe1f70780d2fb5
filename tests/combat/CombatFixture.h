// A player and ship ready for a ship combat: an independent trader of experience level 1 in a
// corvette at system 1, no tutorial, no veteran mode, nothing on the bar or in the effect slots.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

class CombatFixture : public ::testing::Test {
protected:
    void SetUp() override;

    static constexpr int32_t PlayerClass = 6;   // size class 2
    static constexpr int32_t HomeSystem = 1;
};
