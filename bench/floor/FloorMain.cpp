// The floor of the real-window aims: a minimal SDL program with the game's window (the same flags,
// renderer and first expose as platform/SdlEventSource.cpp gives it) that draws nothing but flat
// colour. What it costs is what any program pays for such a window; the game's figures are told
// beside it.
//
//   vizizide5_floor FULL_PRESENTS REST_MS PRESENTS_PER_SECOND [X,Y,W,H ...]
//
// prints, one per line: "first-frame MS" (processor time from main to the first frame shown),
// "rss KB" and "pss KB" (memory after it, resident and proportional), "present MS" (processor time
// of one whole frame drawn and shown, the median of FULL_PRESENTS), then, after REST_MS, "rest
// PERCENT" (of a core, for REST_MS showing at the given rate the rectangles given, in turn, as the
// game shows a changed area: filled, then that area alone sent to the display; whole frames when
// none are given) and "rest-presents N" (how many it showed meanwhile). Its output is flushed before
// it rests, so that a program beside it can rest at the same time.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long StatusKb(const char* file, const char* field)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

void AwaitFirstExpose()
{
    const Uint64 end = SDL_GetTicks64() + 1000;
    while (SDL_GetTicks64() < end) {
        SDL_PumpEvents();
        SDL_Event queued[32];
        const int count = SDL_PeepEvents(queued, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        for (int i = 0; i < count; ++i)
            if (queued[i].window.event == SDL_WINDOWEVENT_EXPOSED) return;
        SDL_Delay(1);
    }
}

void ShowBlack(SDL_Renderer* renderer)
{
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

// One rectangle changed and shown alone, its colour alternating as a blinking light's.
void ShowRectangle(SDL_Window* window, SDL_Renderer* renderer, const SDL_Rect& area, bool lit)
{
    SDL_SetRenderDrawColor(renderer, lit ? 255 : 0, lit ? 200 : 0, 0, 255);
    SDL_RenderFillRect(renderer, &area);
    SDL_RenderFlush(renderer);
    SDL_UpdateWindowSurfaceRects(window, &area, 1);
}

std::vector<SDL_Rect> Rectangles(int count, char** texts)
{
    std::vector<SDL_Rect> rectangles;
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        if (std::sscanf(texts[i], "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) == 4 && r.w > 0 && r.h > 0)
            rectangles.push_back(r);
    }
    return rectangles;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FULL_PRESENTS REST_MS PRESENTS_PER_SECOND [X,Y,W,H ...]\n", argv[0]);
        return 2;
    }
    const int presents = std::max(1, std::atoi(argv[1]));
    const int restMs = std::atoi(argv[2]);
    const double rate = std::atof(argv[3]);
    const std::vector<SDL_Rect> rectangles = Rectangles(argc - 4, argv + 4);

    const double start = CpuMs();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    AwaitFirstExpose();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    ShowBlack(renderer);
    std::printf("first-frame %.2f\n", CpuMs() - start);
    std::printf("rss %ld\npss %ld\n", StatusKb("/proc/self/status", "VmRSS:"), StatusKb("/proc/self/smaps_rollup", "Pss:"));

    std::vector<double> times;
    for (int i = 0; i < presents; ++i) {
        const double before = CpuMs();
        ShowBlack(renderer);
        times.push_back(CpuMs() - before);
    }
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    std::printf("present %.3f\n", times[times.size() / 2]);
    std::fflush(stdout);

    const Uint64 restStart = SDL_GetTicks64();
    const double restCpu = CpuMs();
    const Uint64 restEnd = restStart + Uint64(restMs);
    Uint64 next = rate > 0 ? restStart : restEnd;
    size_t shown = 0;
    for (Uint64 now = restStart; now < restEnd; now = SDL_GetTicks64()) {
        if (now >= next) {
            if (rectangles.empty())
                ShowBlack(renderer);
            else
                ShowRectangle(window, renderer, rectangles[shown % rectangles.size()], shown % 2 == 0);
            ++shown;
            next += Uint64(1000 / rate);
        }
        const Uint64 until = std::min(next, restEnd);
        SDL_Event event;
        SDL_WaitEventTimeout(&event, int(until > now ? until - now : 0) + 1);
    }
    const double wall = double(SDL_GetTicks64() - restStart);
    std::printf("rest %.3f\nrest-presents %zu\n", (CpuMs() - restCpu) / wall * 100, shown);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
