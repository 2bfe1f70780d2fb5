// The galaxy map's opening as the player meets it: in a fresh program showing a new game on the
// travel screen, from the click on the map's icon to the map shown, the first time (its pictures
// decoded, its territories lit, its texts laid out), again unchanged, and after a system changed
// its owner, which lights the territories anew. Each in a process forked before anything else ran,
// under the run's video driver, in processor time of the program's thread, which other programs
// on a shared machine do not lengthen.
#include "Aims.h"

#include "platform/WaveOut.h"
#include "platform/Form.h"
#include "state/Variables.h"
#include "state/records/SystemRecord.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyWindows.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One frame at 60 Hz.
constexpr double OpeningAimMs = 16;
constexpr int FreshPrograms = 7;
constexpr int32_t ConqueredSystem = 12;
constexpr int32_t CampaignFactions = 4;

struct Openings {
    std::vector<double> first, again, afterConquest;
};

std::string OpeningsInAFreshProgram()
{
    const OpenedGame game = OpenGameToItsFirstFrame();
    CountingEvents& events = *game.events;
    if (!StartGameOnTravelScreen(events)) throw std::runtime_error(NoNewGame);
    // The player has heard the game's sounds before: the audio device is open.
    std::string error;
    OpenAudioDevice(error);
    const auto opening = [&events] {
        return ThreadCpuMs([&events] {
            OpenGalaxyMap();
            events.Redraw();
        });
    };
    const auto closing = [&events] {
        Form7_Expansion->Close();
        events.Redraw();
    };
    const double first = opening();
    closing();
    const double again = opening();
    closing();
    int32_t& owner = StarSystems[ConqueredSystem][Sys::Owner];
    owner = owner % CampaignFactions + 1;
    const double afterConquest = opening();
    closing();
    return FormatAim("%f %f %f %s", first, again, afterConquest, game.display->Driver().c_str());
}

} // namespace

AimResult MeasureGalaxyMapOpening()
{
    const std::string figure = "galaxy map opening, processor time";
    Openings times;
    std::string failure, driver;
    for (int i = 0; i < FreshPrograms; ++i) {
        const std::string text = InForkedProcess(OpeningsInAFreshProgram, &failure);
        double first = 0, again = 0, afterConquest = 0;
        char name[64] = "";
        if (std::sscanf(text.c_str(), "%lf %lf %lf %63s", &first, &again, &afterConquest, name) != 4) continue;
        times.first.push_back(first);
        times.again.push_back(again);
        times.afterConquest.push_back(afterConquest);
        driver = name;
    }
    if (times.first.empty()) return NotMeasured(figure, failure.empty() ? "no program came through" : failure);
    const double first = Median(times.first), afterConquest = Median(times.afterConquest);
    return {figure, FormatAim("under %.0f ms, the first time and after a conquest", OpeningAimMs),
            FormatAim("%.1f ms the first time, %.1f ms after a system changed its owner, %.1f ms again unchanged "
                      "(from the click to the map shown; medians of %zu fresh programs; video driver %s)",
                      first, afterConquest, Median(times.again), times.first.size(), driver.c_str()),
            first < OpeningAimMs && afterConquest < OpeningAimMs};
}
