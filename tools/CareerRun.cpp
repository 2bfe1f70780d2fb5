// Plays seeded careers headless, from the new captain to the end, and prints one line per career
// and a summary, to show the game's balance over many seeds: how careers end, how long they last
// and what they score. The same seed gives the same career on every machine.
//
//     vizizide5_careerrun [--seed N] [--careers K] [--days D] [--verbose]
#include "headless/HeadlessCareer.h"
#include "shell/Screen_Startup.h"
#include "state/Variables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Options {
    uint64_t seed = 1;
    long careers = 1;
    int32_t days = 3600;
    bool verbose = false;
};

bool ReadOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--verbose") == 0) {
            options.verbose = true;
            continue;
        }
        if (i + 1 == argc) return false;
        const long value = std::strtol(argv[++i], nullptr, 10);
        if (std::strcmp(argv[i - 1], "--seed") == 0) options.seed = static_cast<uint64_t>(value);
        else if (std::strcmp(argv[i - 1], "--careers") == 0) options.careers = value;
        else if (std::strcmp(argv[i - 1], "--days") == 0) options.days = static_cast<int32_t>(value);
        else return false;
    }
    return options.careers > 0 && options.days > 0;
}

const char* ProfessionName(int32_t profession)
{
    static const char* const names[] = {"?",           "fleet trader", "free trader", "fleet officer",
                                        "bounty hunter", "drosker",    "pirate"};
    return profession >= 1 && profession <= 6 ? names[profession] : names[0];
}

struct Range {
    long long sum = 0;
    long long least = 0;
    long long most = 0;
    void Add(long long value, bool first)
    {
        sum += value;
        least = first ? value : std::min(least, value);
        most = first ? value : std::max(most, value);
    }
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--seed N] [--careers K] [--days D] [--verbose]\n", argv[0]);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("VIZIZIDE_DATA", VIZIZIDE_GAMEDATA_DIR, 0);
    PlaySoundEffects = 0;
    CreateScreens();

    std::map<std::string, long> outcomes;
    Range days;
    Range scores;
    HeadlessCareerSetup setup;
    setup.dayLimit = options.days;
    if (options.verbose) setup.report = [](const std::string& event) { std::printf("    %s\n", event.c_str()); };
    for (long i = 0; i < options.careers; ++i) {
        setup.seed = options.seed + static_cast<uint64_t>(i);
        const HeadlessCareerResult career = RunHeadlessCareer(setup);
        std::printf("seed %llu: %-13s %-10s after %5d days, $ %9d, rank %d, score %d (%d combats, %d missions)\n",
                    static_cast<unsigned long long>(setup.seed), ProfessionName(career.profession),
                    DescribeCareerOutcome(career.outcome), career.days, career.credits, career.rank, career.score,
                    career.combats, career.missionsCompleted);
        if (career.outcome == CareerOutcome::Stuck) std::printf("    %s\n", career.stuckReason.c_str());
        std::fflush(stdout);
        ++outcomes[DescribeCareerOutcome(career.outcome)];
        days.Add(career.days, i == 0);
        scores.Add(career.score, i == 0);
    }
    std::printf("\n%ld careers:", options.careers);
    for (const auto& [outcome, count] : outcomes) std::printf(" %ld %s,", count, outcome.c_str());
    std::printf("\ndays played: mean %lld, least %lld, most %lld\n", days.sum / options.careers, days.least, days.most);
    std::printf("final score: mean %lld, least %lld, most %lld\n", scores.sum / options.careers, scores.least,
                scores.most);
    return outcomes.count(DescribeCareerOutcome(CareerOutcome::Stuck)) ? 1 : 0;
}
