// The aims of the game's speed and resources, each measured beside its physical reference in the
// same run, and reported at the end of `make bench` in one line per aim.
#pragma once

#include "AimsVerdict.h"

#include "platform/SdlEventSource.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>


// Given alone, this option makes the program print the processor time its own code spent before
// main (the constructors of its globals, after the system loaded it and its libraries) and end.
constexpr const char* OwnCodeBeforeMainOption = "--own-code-before-main";

// Measured in a process of its own, forked before anything else ran, as the player's program
// starts: the memory after a new game and the processor at rest. Waits for it.
std::vector<AimResult> MeasureFreshProgramAims();

// The campaign file's first read, as a new game after the program's start reads it, in several
// processes forked before anything else ran, beside a raw read of the same bytes in each.
AimResult MeasureCampaignFirstRead();

// Measured in this process: a saved game read against a raw read of the same bytes, and whole
// combats on the campaign galaxy.
std::vector<AimResult> MeasureInProcessAims();

// Measured in a real window on a virtual desktop of a player's screen size, in a process forked
// before anything else ran, each beside the floor: a minimal program with the same window.
std::vector<AimResult> MeasureRealWindowAims();

// The galaxy map opened in fresh programs, the first time and after a system changed its owner.
AimResult MeasureGalaxyMapOpening();

// Runs the work in a child process forked now, which is as fresh as this process is, and returns
// the text the work gave back; "" when the child could not run or failed, and then, in `failure`,
// why. Waits for it.
std::string InForkedProcess(const std::function<std::string()>& work, std::string* failure = nullptr);
// The same for work that measures aims: those named in `figures` are not measured when it fails.
std::vector<AimResult> AimsInForkedProcess(const std::function<std::vector<AimResult>()>& work,
                                           const std::vector<std::string>& figures);

inline constexpr double MemoryAimMB = 150;
// The first frame's own share, beyond what a minimal SDL program pays for the same window and its
// first frame (the floor, bench/floor), at most this share of the floor's.
inline constexpr double FirstFrameOwnShareOfFloor = 0.5;
// What the lines that open no window say in place of a video driver.
inline constexpr const char* HeadlessDriver = "; headless, no video driver";

// The real window's event source, counting the presents that the loop asks of it and, while
// `recording`, noting the area each one sent to the display.
class CountingEvents : public SdlEventSource {
public:
    explicit CountingEvents(Display& display) : SdlEventSource(display), display_(display) {}
    int presents = 0;
    bool recording = false;
    std::vector<Rect> shown;
    void Redraw() override
    {
        ++presents;
        SdlEventSource::Redraw();
        if (recording && !display_.LastShown().Empty()) shown.push_back(display_.LastShown());
    }

private:
    Display& display_;
};

// The game opened as main opens it, up to its first frame shown: the window and the font, every
// screen, the start-up with the start menu (music off) and the first paint, each in processor time
// of the process, and all of it on the clock.
struct OpenedGame {
    std::unique_ptr<Display> display;
    std::unique_ptr<CountingEvents> events;
    double windowMs = 0;
    double screensMs = 0;
    double startUpMs = 0;
    double paintMs = 0;
    double wallMs = 0;
};
OpenedGame OpenGameToItsFirstFrame();
// A new game set up as the start menu sets it up, shown on the travel screen; false when its data
// files could not be read, which `NoNewGame` tells.
bool StartGameOnTravelScreen(CountingEvents& events);
inline constexpr const char* NoNewGame = "no new game: a data file could not be read";

// Runs the message loop in real time for a while, as it runs while the player looks at the screen.
void RunLoopFor(int ms);
// The share of a core the program takes while the screen is left alone for that long.
double PercentAtRest(int ms);
// The process's memory now: resident, and its proportional share (shared pages split between the
// processes that map them), in MB.
double ResidentMB();
double ProportionalMB();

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
