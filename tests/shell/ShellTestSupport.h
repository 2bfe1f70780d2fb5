// A fixture for the start-up, start menu, settings and credits tests: a temporary user folder, a
// normal-sized desktop, every screen created once, and a scripted event source.
#pragma once

#include "platform/ScriptedEventSource.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdint>

class ShellTest : public ::testing::Test {
protected:
    TempHome user;
    ScriptedEventSource script;

    void SetUp() override;
    void TearDown() override;

    // Value n (1..520) of the number file that shut-down wrote into the user's folder.
    int32_t StoredNumber(int value) const;
    // Puts a settings file with this start counter (and everything else at its defaults) into the
    // user's folder, as a previous run would have left it.
    void StoreSettings(int32_t startCounter, uint8_t changeResolution = 0) const;
};

// The settings file's value numbers that the tests look at.
namespace StoredValue {
inline constexpr int StartCounter = 505;
inline constexpr int PlayMusic = 506;
inline constexpr int ChangeResolution = 511;
inline constexpr int PlayerMessageInterval = 513;
} // namespace StoredValue
