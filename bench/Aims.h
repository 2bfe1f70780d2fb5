// The aims of the game's speed and resources, each measured beside its physical reference in the
// same run, and reported at the end of `make bench` in one line per aim.
#pragma once

#include <filesystem>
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

// The campaign file's first read, as a new game after the program's start reads it, in several
// processes forked before anything else ran, beside a raw read of the same bytes in each.
AimResult MeasureCampaignFirstRead();

// Measured in this process: a saved game read against a raw read of the same bytes, and whole
// combats on the campaign galaxy.
std::vector<AimResult> MeasureInProcessAims();

// Runs the work in a child process forked now, which is as fresh as this process is, and returns
// the text the work gave back; "" when the child could not run or failed. Waits for it.
std::string InForkedProcess(const std::function<std::string()>& work);

// The wall-clock time the work takes, in milliseconds.
double WallMs(const std::function<void()>& work);

// The processor time of the whole process so far, every thread's, in milliseconds.
double ProcessCpuMs();
// The processor time the work takes on this thread, in milliseconds: unlike the wall-clock time,
// not lengthened by other programs that share the machine.
double ThreadCpuMs(const std::function<void()>& work);

// The middle one of the values (the upper middle of an even count).
double Median(std::vector<double> values);

// The file's bytes read into the buffer, the physical reference of a file read.
void RawRead(const std::filesystem::path& path, std::vector<char>& buffer);
// A read against its raw read: met when it takes at most `aim` times as long.
AimResult RatioAim(const std::string& figure, double aim, double measuredMs, double referenceMs,
                   const std::string& how = {});

// printf into a string, for the texts of a result.
__attribute__((format(printf, 1, 2))) std::string FormatAim(const char* format, ...);

void PrintAims(const std::vector<AimResult>& aims);
