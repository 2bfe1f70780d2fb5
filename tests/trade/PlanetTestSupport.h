// A fixture for the planet screen and the mission screens: every screen created, a set-up galaxy
// and the ship landed at the governor's seat of system 1, a capital of the player's faction.
#pragma once

#include "headless/BoxRecorder.h"
#include "shell/ShellTestSupport.h"

#include <cstdint>

class PlanetTest : public ShellTest {
protected:
    static constexpr int32_t Home = 1;   // the ship's system
    static constexpr int32_t Seat = 2;   // its governor's seat, where the ship is
    static constexpr int32_t Other = 3;  // another planet of the system
    static constexpr int32_t OwnRace = 1;

    BoxRecorder boxes{script};

    void SetUp() override;
    // The captain at the capital of the own faction with the planet screen filled, again for each
    // case of a test.
    void SetUpPlanet();
    // Runs the script on the modal planet screen, from its filling to its closing.
    void VisitPlanet();
};
