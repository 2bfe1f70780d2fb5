// The aims of the game's speed and resources, each measured beside its physical reference in the
// same run, and reported at the end of `make bench` in one line per aim.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct AimResult {
    std::string figure;    // what is measured
    std::string aim;       // what it should be
    std::string measured;  // what it was, with its reference
    bool met = false;
};

// The processor time of the start before main: the system's loading of the program and its
// libraries, then the program's own code (the constructors of its globals).
struct StartUpTimes {
    double loadingMs = 0;
    double ownBeforeMainMs = 0;
};

// Measured in a process of its own, forked before anything else ran, as the player's program
// starts: the first frame, the memory after a new game and the processor at rest. Waits for it.
std::vector<AimResult> MeasureFreshProgramAims(const StartUpTimes& startUp);

// Measured in this process: the campaign file and a saved game read against raw reads of the same
// bytes, and whole combats on the campaign galaxy.
std::vector<AimResult> MeasureInProcessAims();

// The wall-clock time the work takes, in milliseconds.
double WallMs(const std::function<void()>& work);

// The processor time of the whole process so far, every thread's, in milliseconds.
double ProcessCpuMs();

// printf into a string, for the texts of a result.
__attribute__((format(printf, 1, 2))) std::string FormatAim(const char* format, ...);

void PrintAims(const std::vector<AimResult>& aims);
