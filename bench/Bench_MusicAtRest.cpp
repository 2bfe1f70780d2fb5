// The program at rest with the background music playing (and, for comparison, without it): the
// share of one core that the message loop, the music's decoding and the audio thread take
// together. The loop waits for the music player's messages in real time, as the game's own loop
// waits for the desktop's events.
#include "audio/Halvo_Sound.h"
#include "audio/SoundPlayer.h"
#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "platform/WaveOut.h"
#include "state/Variables.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

constexpr auto RestTime = std::chrono::seconds(3);
constexpr int LongestWaitMs = 100;
constexpr int BackgroundSlot = 2;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_AtRestWithMusic(benchmark::State& state)
{
    const bool musicOn = state.range(0) == 1;
    ScriptedEventSource events;
    events.SetIdlePolicy([](ScriptedEventSource& source) {
        source.WaitForMessage(LongestWaitMs);
        return true;
    });
    Application& app = Application::Instance();
    app.SetEventSource(&events);
    SoundPlayer player;
    SoundView* const previous = InstallSoundView(&player);
    PlayMusic = musicOn ? 1 : 0;
    MusicStarted = 1;  // straight to the background track
    BackgroundMusicSlot = 0;
    PlayBackgroundMusic();
    double cpuShare = 0;
    bool playing = false;
    for (auto _ : state) {
        double cpuBefore = ProcessCpuSeconds();
        auto start = std::chrono::steady_clock::now();
        app.RunUntil([&] { return std::chrono::steady_clock::now() - start >= RestTime; });
        std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        cpuShare = (ProcessCpuSeconds() - cpuBefore) / wall.count();
        playing = MusicSlotPlayers[BackgroundSlot] && MusicSlotPlayers[BackgroundSlot]->IsPlaying();
    }
    StopBackgroundMusic();
    InstallSoundView(previous);
    CloseAudioDevice();
    app.SetEventSource(nullptr);
    app.Reset();
    state.counters["cpu_percent_of_a_core"] = 100 * cpuShare;
    state.counters["music_playing"] = playing ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_AtRestWithMusic)->ArgName("music")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
