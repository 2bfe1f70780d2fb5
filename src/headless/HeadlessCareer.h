// A whole career without anyone at the screen: a new captain of a seeded faction and profession,
// then the simple captain of headless/CareerPolicy.h trades, takes transport missions and flies while
// the galaxy lives its days. The flights run the real flight window on a virtual clock, the
// encounters on the way are fought on the combat screen by the headless combat's policy, and every
// message box is answered, until the lives are gone, the captain retires or the day limit comes.
// The same seed gives the same career.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum class CareerOutcome {
    Retired,    // the captain chose to retire
    WarOver,    // the war was decided, which ends every career with its retirement
    LivesGone,  // the last ship was lost
    DayLimit,
    Stuck,      // a screen waited that the run cannot answer, or the days stopped passing
};

struct HeadlessCareerSetup {
    uint64_t seed = 1;
    int32_t dayLimit = 3600;
    // Told each event of the career as it happens (boxes shown, trades, flights, fights); may be empty.
    std::function<void(const std::string&)> report;
    // Changes to the new game before the captain's first turn; may be empty.
    std::function<void()> afterNewGame;
};

struct HeadlessCareerResult {
    CareerOutcome outcome = CareerOutcome::Stuck;
    int32_t faction = 0;
    int32_t profession = 0;
    int32_t days = 0;          // the game date at the end
    int32_t credits = 0;
    int32_t rank = 0;
    int32_t score = 0;         // what the high-score table gets: 0 when the lives ran out
    int32_t combats = 0;
    int32_t missionsCompleted = 0;
    std::string stuckReason;
};

// Sets up the new game and plays it to its end on the screens that start-up created (CreateScreens);
// the run installs its own scripted event source.
HeadlessCareerResult RunHeadlessCareer(const HeadlessCareerSetup& setup);

const char* DescribeCareerOutcome(CareerOutcome outcome);
