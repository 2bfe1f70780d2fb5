// The aims a player meets in a real window: the game opened on a virtual desktop of a common
// screen's size with a window manager (as the real-window test starts it), in processes forked
// before the benchmarks ran: the first frame, in turns with the floor's, each in a fresh process;
// then through a session of play, the start menu at rest in turns with the floor, memory at the
// menu, in play, after every screen and after many resizes, and the combat screen repainted whole.
// Each line names its video driver and the floor it is told beside: the same window opened by a
// minimal program that draws nothing of its own (bench/floor), in the same virtual desktop, showing
// the rectangles the game showed at rest at the same rate.
#include "Aims.h"
#include "CombatScene.h"

#include "combat/CombatScreenService.h"
#include "combat/Screen_ShipCombat.h"
#include "files/UserFolder.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "support/VirtualDesktop.h"
#include "travel/Screen_Travel.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The player's screen of the figures: maximised, the window is this less the title bar.
constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
constexpr double RepaintAimMs = 2.0;
constexpr double AtRestAimTimesFloor = 1.3;
// The window manager's events after the first frame (expose, configure) come within this.
constexpr int SettleMs = 1000;
constexpr int AtRestMs = 5000;
// The game and the floor rest side by side this many times, the median told: a stretch holds eight
// or nine blinks, and one stretch's ratio lies anywhere between 0.8 and 1.9 with what else the
// machine does.
constexpr int AtRestStretches = 15;
constexpr int Repaints = 40;
constexpr int FloorPresents = 40;
// The first frame is measured in turns, the game's and the floor's, each in a fresh process: the
// median of each tells it, as one of either swings with what else the machine does.
constexpr int FirstFrameTurns = 7;
// The rectangles shown at rest that the floor is given to show in turn.
constexpr size_t FloorRectangles = 64;
// Window sizes a player drags the window to, round after round, with full screen in between.
constexpr int Resizes = 400;
constexpr int FullScreenEvery = 100;
constexpr struct {
    int width, height;
} DraggedSizes[] = {{1280, 720}, {1600, 900}, {1366, 768}, {1024, 768}, {1440, 900}, {1680, 1000}, {800, 600},
                    {1900, 1000}};
constexpr int ResizeSettleMs = 200;

using Figures = std::map<std::string, std::string>;

double Number(const Figures& figures, const std::string& name)
{
    auto found = figures.find(name);
    return found == figures.end() ? 0 : std::atof(found->second.c_str());
}

// Runs the loop until `done` holds or the time is up.
void RunLoopUntil(const std::function<bool()>& done, int limitMs)
{
    bool late = false;
    Timer limit("BenchLimit", limitMs, true);
    limit.OnTimer = [&](Timer& timer) {
        late = true;
        timer.SetEnabled(false);
    };
    Application::Instance().RunUntil([&] { return late || done(); });
}

Rect WindowArea()
{
    const Application& app = Application::Instance();
    return app.DesktopToWindow({0, 0, app.DesktopWidth(), app.DesktopHeight()});
}

std::string SizeOf(const Rect& area)
{
    return std::to_string(area.w) + " x " + std::to_string(area.h);
}

// The combat screen repainted whole and shown, with its redraw routine before, as at the start of
// every combat turn: the median processor time of the process.
double CombatRepaintMs(CountingEvents& events)
{
    std::vector<double> times;
    for (int i = 0; i < Repaints; ++i) {
        const double before = ProcessCpuMs();
        CombatScreens().RefreshCombatScreen();
        Application::Instance().Invalidate();
        events.Redraw();
        times.push_back(ProcessCpuMs() - before);
    }
    return Median(times);
}

void NoteMemory(Figures& figures, const std::string& when)
{
    figures[when + "Rss"] = std::to_string(ResidentMB());
    figures[when + "Pss"] = std::to_string(ProportionalMB());
}

std::string Serialised(const Figures& figures)
{
    std::string text;
    for (const auto& [name, value] : figures) text += name + "\t" + value + "\n";
    return text;
}

Figures Parsed(const std::string& text, char separator)
{
    Figures figures;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const size_t at = line.find(separator); at != std::string::npos)
            figures[line.substr(0, at)] = line.substr(at + 1);
    return figures;
}

// The floor in the same virtual desktop, its figures read as it prints them: at REST_MS it shows the
// rectangles given, in turn, at the rate given, as the game showed them at rest.
class FloorRun {
public:
    FloorRun(const std::string& display, double presentsPerSecond, const std::string& rectangles, int presents,
             int restMs)
    {
        const std::string command = "DISPLAY=" + display + " SDL_VIDEODRIVER=x11 WAYLAND_DISPLAY= " +
                                    VIZIZIDE_FLOOR_PROGRAM + " " + std::to_string(presents) + " " +
                                    std::to_string(restMs) + " " + std::to_string(presentsPerSecond) + rectangles;
        output_ = popen(command.c_str(), "r");
    }
    ~FloorRun()
    {
        if (output_) pclose(output_);
    }
    FloorRun(const FloorRun&) = delete;
    FloorRun& operator=(const FloorRun&) = delete;

    // Reads its figures up to and with the one named, or all of them; false when it ended before.
    bool ReadThrough(const std::string& name = "")
    {
        char line[256];
        while (output_ && std::fgets(line, sizeof line, output_)) {
            const Figures one = Parsed(line, ' ');
            figures.insert(one.begin(), one.end());
            if (!name.empty() && one.count(name)) return true;
        }
        return name.empty();
    }

    Figures figures;

private:
    FILE* output_ = nullptr;
};

Figures RunFloor(const std::string& display, double presentsPerSecond, const std::string& rectangles,
                 int presents = FloorPresents, int restMs = AtRestMs)
{
    FloorRun floor(display, presentsPerSecond, rectangles, presents, restMs);
    floor.ReadThrough();
    return floor.figures;
}

std::string Rectangles(const std::vector<Rect>& shown)
{
    std::string text;
    for (size_t i = 0; i < shown.size() && i < FloorRectangles; ++i)
        text += FormatAim(" %d,%d,%d,%d", shown[i].x, shown[i].y, shown[i].w, shown[i].h);
    return text;
}

// The start menu at rest beside the floor: a first stretch of the game alone gives the rectangles it
// shows and its rate; then, stretch after stretch, the floor shows those at the game's rate so far
// while the game rests, the two at the same time, so that both meet the same load of the machine
// (which moves either's figure by half from one stretch to the next). Each stretch's ratio is of the
// processor time per rectangle shown, as the two seldom show the same count in 5 s. The game's window
// settles after the floor's closed over it. The floor's other figures are those of its first run.
void AtRestBesideFloor(CountingEvents& events, const std::string& display, Figures& figures)
{
    const auto restingStretch = [&events] {
        events.shown.clear();
        events.recording = true;
        const double percent = PercentAtRest(AtRestMs);
        events.recording = false;
        return percent;
    };
    restingStretch();
    const std::string rectangles = Rectangles(events.shown);
    size_t shownInAll = events.shown.size();
    int stretches = 1;

    std::vector<double> game, floor, ratios;
    for (int stretch = 0; stretch < AtRestStretches; ++stretch) {
        const double rate = double(shownInAll) * 1000.0 / (stretches * AtRestMs);
        FloorRun run(display, rate, rectangles, stretch == 0 ? FloorPresents : 1, AtRestMs);
        if (!run.ReadThrough("present")) continue;  // its last figure before it rests
        const double percent = restingStretch();
        const size_t shown = events.shown.size();
        shownInAll += shown;
        ++stretches;
        run.ReadThrough();
        RunLoopFor(SettleMs);
        if (stretch == 0)
            for (const auto& [name, value] : run.figures) figures["floor." + name] = value;
        const double floorPercent = Number(run.figures, "rest"), floorShown = Number(run.figures, "rest-presents");
        if (shown == 0 || floorPercent <= 0 || floorShown <= 0) continue;
        game.push_back(percent);
        floor.push_back(floorPercent);
        ratios.push_back(percent / double(shown) / (floorPercent / floorShown));
    }
    if (ratios.empty()) return;
    figures["rest"] = std::to_string(Median(game));
    figures["restFloor"] = std::to_string(Median(floor));
    figures["restRatio"] = std::to_string(Median(ratios));
    figures["restRate"] = std::to_string(double(shownInAll) * 1000.0 / (stretches * AtRestMs));
}

// The player's session, in the forked process.
Figures PlayInRealWindow(const std::string& display)
{
    Figures figures;
    Application& app = Application::Instance();
    OpenedGame game = OpenGameToItsFirstFrame();
    CountingEvents& events = *game.events;
    figures["driver"] = game.display->Driver();
    figures["window"] = SizeOf(WindowArea());
    const int presentsBefore = events.presents;
    const double settleBefore = ProcessCpuMs();
    RunLoopFor(SettleMs);
    figures["settleMs"] = std::to_string(ProcessCpuMs() - settleBefore);
    figures["settlePresents"] = std::to_string(events.presents - presentsBefore);

    AtRestBesideFloor(events, display, figures);
    NoteMemory(figures, "menu");

    if (!StartGameOnTravelScreen(events)) return figures;
    RunLoopFor(SettleMs);
    NoteMemory(figures, "play");

    TravelScreenInUse().Hide();
    SetUpCombatInItsMiddle();
    TForm15& combat = *CombatScreenInUse();
    combat.Show();
    CombatScreens().RefreshCombatScreen();
    // A picture or text is drawn straight from its pixels at its first paint and made a texture at
    // its second: the turns after those two are the ones measured.
    for (int paint = 0; paint < 2; ++paint) {
        Application::Instance().Invalidate();
        events.Redraw();
    }
    figures["combat"] = std::to_string(CombatRepaintMs(events));
    game.display->ToggleFullScreen();
    RunLoopFor(SettleMs);
    figures["fullScreen"] = SizeOf(WindowArea());
    figures["combatFull"] = std::to_string(CombatRepaintMs(events));
    game.display->ToggleFullScreen();
    RunLoopFor(SettleMs);
    combat.Hide();

    // Every screen, but the background window: showing it is the program's whole run.
    const std::vector<Form*> forms = app.Forms();
    for (Form* form : forms) {
        if (form->Visible() || form == app.MainForm()) continue;
        form->Show();
        events.Redraw();
        form->Hide();
    }
    events.Redraw();
    NoteMemory(figures, "every");

    int fullScreens = 0;
    for (int i = 0; i < Resizes; ++i) {
        if (i % FullScreenEvery == FullScreenEvery - 1) {
            game.display->ToggleFullScreen();
            RunLoopFor(ResizeSettleMs);
            game.display->ToggleFullScreen();
            ++fullScreens;
        }
        const auto& size = DraggedSizes[size_t(i) % std::size(DraggedSizes)];
        const int presents = events.presents;
        game.display->SetWindowSize(size.width, size.height);
        RunLoopUntil([&] { return events.presents > presents; }, ResizeSettleMs);
        if (i == int(std::size(DraggedSizes)) - 1) NoteMemory(figures, "oneRound");
    }
    RunLoopFor(SettleMs);
    NoteMemory(figures, "resized");
    figures["resizes"] = std::to_string(Resizes);
    figures["fullScreens"] = std::to_string(fullScreens);
    return figures;
}

// The processor time the program's own code spends before main, in a fresh run of this program:
// a forked process does not run it again.
double OwnCodeBeforeMainMs()
{
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return -1;
    const std::string command = "'" + program.string() + "' " + OwnCodeBeforeMainOption;
    double ms = -1;
    if (FILE* run = popen(command.c_str(), "r")) {
        if (std::fscanf(run, "%lf", &ms) != 1) ms = -1;
        pclose(run);
    }
    return ms;
}

// The game's first frame, a fresh run of its code before main and a fresh process from there on, in
// the virtual desktop: the processor time of each part.
Figures GameFirstFrame(const std::string& display)
{
    const double beforeMain = OwnCodeBeforeMainMs();
    if (beforeMain < 0) return {};
    Figures parts = Parsed(InForkedProcess([&] {
                               setenv("DISPLAY", display.c_str(), 1);
                               setenv("SDL_VIDEODRIVER", "x11", 1);
                               unsetenv("WAYLAND_DISPLAY");
                               const OpenedGame opened = OpenGameToItsFirstFrame();
                               return Serialised({{"firstWindow", std::to_string(opened.windowMs)},
                                                  {"firstScreens", std::to_string(opened.screensMs)},
                                                  {"firstStartUp", std::to_string(opened.startUpMs)},
                                                  {"firstPaint", std::to_string(opened.paintMs)}});
                           }),
                           '\t');
    if (parts.size() != 4) return {};
    parts["beforeMain"] = std::to_string(beforeMain);
    return parts;
}

double FirstFrameMs(const Figures& game)
{
    double first = 0;
    for (const auto& [name, value] : game) first += std::atof(value.c_str());
    return first;
}

// The game's first frame and the floor's, in turns, each in a fresh process in the same virtual
// desktop: the median of each part. A player's first start, with nothing kept from a start before
// (the sky, platform/KeptSky.h), goes first, apart; the turns after it start as every later one does.
Figures FirstFrameInTurns(const std::string& display)
{
    std::error_code ignored;
    std::filesystem::remove_all(CacheFolder(), ignored);  // the bench's own home's
    Figures medians;
    if (const Figures firstStart = GameFirstFrame(display); !firstStart.empty())
        medians["firstStart"] = std::to_string(FirstFrameMs(firstStart));
    std::map<std::string, std::vector<double>> turns;
    for (int turn = 0; turn < FirstFrameTurns; ++turn) {
        const Figures game = GameFirstFrame(display);
        if (game.empty()) continue;
        for (const auto& [name, value] : game) turns[name].push_back(std::atof(value.c_str()));
        turns["first"].push_back(FirstFrameMs(game));
        const Figures floor = RunFloor(display, 0, "", 1, 0);
        if (floor.count("first-frame")) turns["floorFirst"].push_back(Number(floor, "first-frame"));
    }
    for (const auto& [name, values] : turns) medians[name] = std::to_string(Median(values));
    medians["firstTurns"] = std::to_string(turns["first"].size());
    return medians;
}

AimResult MemoryAim(const std::string& when, const Figures& game, const std::string& key, const std::string& floor,
                    const std::string& beside = {})
{
    const double rss = Number(game, key + "Rss");
    return {"memory " + when + ", real window", FormatAim("under %.0f MB", MemoryAimMB),
            FormatAim("%.0f MB resident, %.0f MB proportional%s; %s", rss, Number(game, key + "Pss"), beside.c_str(),
                      floor.c_str()),
            rss > 0 && rss < MemoryAimMB};
}

std::vector<AimResult> Aims(const Figures& first, const Figures& game)
{
    const std::string window = "video driver " + game.at("driver") + ", a " + game.at("window") + " window";
    const double floorFirst = Number(first, "floorFirst");
    const double own = Number(first, "first") - floorFirst;
    std::vector<AimResult> aims;
    aims.push_back({"first frame, own share, real window",
                    FormatAim("at most %.1f x the floor's window and first frame", FirstFrameOwnShareOfFloor),
                    FormatAim("%.1f ms (before main %.1f + window %.1f + screens %.1f + start-up %.1f + its one paint "
                              "%.1f ms, less the floor's window and first frame %.1f ms; medians of %s turns in fresh "
                              "processes, each with the sky kept by a start before; a first start's own share, which "
                              "decodes the sky and keeps it, %.1f ms; then %.1f ms for %s presents as the window manager settles; "
                              "processor time, %s)",
                              own, Number(first, "beforeMain"), Number(first, "firstWindow"),
                              Number(first, "firstScreens"), Number(first, "firstStartUp"), Number(first, "firstPaint"),
                              floorFirst, first.at("firstTurns").c_str(), Number(first, "firstStart") - floorFirst,
                              Number(game, "settleMs"), game.at("settlePresents").c_str(), window.c_str()),
                    floorFirst > 0 && own <= FirstFrameOwnShareOfFloor * floorFirst});

    const double ratio = Number(game, "restRatio");
    aims.push_back({"at rest, start menu, music off, real window",
                    FormatAim("at most %.1f x the floor at the same rate", AtRestAimTimesFloor),
                    FormatAim("%.2f x per rectangle shown (%.2f %% of a core, %.1f presents a second; the floor %.2f "
                              "%% showing the same rectangles at that rate beside it; medians of %d stretches of %d "
                              "s; %s)",
                              ratio, Number(game, "rest"), Number(game, "restRate"), Number(game, "restFloor"),
                              AtRestStretches, AtRestMs / 1000, window.c_str()),
                    ratio > 0 && ratio <= AtRestAimTimesFloor});

    const std::string floorMemory =
        FormatAim("the floor %.0f MB resident, %.0f MB proportional; %s", Number(game, "floor.rss") / 1024,
                  Number(game, "floor.pss") / 1024, window.c_str());
    aims.push_back(MemoryAim("at the start menu", game, "menu", floorMemory));
    aims.push_back(MemoryAim("in play (travel screen)", game, "play", floorMemory));
    aims.push_back(MemoryAim("after every screen", game, "every", floorMemory));
    aims.push_back(MemoryAim("after resizes and full screen", game, "resized", floorMemory,
                             FormatAim(" after %s resizes and %s full-screen toggles (%.0f MB after the first round "
                                       "of %zu sizes)",
                                       game.at("resizes").c_str(), game.at("fullScreens").c_str(),
                                       Number(game, "oneRoundRss"), std::size(DraggedSizes))));

    const double floorPresent = Number(game, "floor.present");
    for (const auto& [key, where] : {std::pair<std::string, std::string>{"combat", game.at("window") + " window"},
                                     {"combatFull", game.at("fullScreen") + " full screen"}}) {
        const double ms = Number(game, key);
        aims.push_back({"combat screen full repaint, real window", FormatAim("under %.0f ms", RepaintAimMs),
                        FormatAim("%.2f ms (redraw routine, whole repaint and show; processor time, median of %d; "
                                  "the floor shows a whole black frame in %.2f ms; video driver %s, %s)",
                                  ms, Repaints, floorPresent, game.at("driver").c_str(), where.c_str()),
                        ms > 0 && ms < RepaintAimMs});
    }
    return aims;
}

} // namespace

std::vector<AimResult> MeasureRealWindowAims()
{
    const std::string figure = "the real window's aims";
    if (const std::string missing = VirtualDesktop::Missing(); !missing.empty())
        return {NotMeasured(figure, missing + " (tools/setup.sh installs both)")};
    try {
        const VirtualDesktop desktop(ScreenWidth, ScreenHeight);
        const Figures first = FirstFrameInTurns(desktop.Name());
        std::string failure;
        const Figures game = Parsed(InForkedProcess(
                                        [&] {
                                            setenv("DISPLAY", desktop.Name().c_str(), 1);
                                            setenv("SDL_VIDEODRIVER", "x11", 1);
                                            unsetenv("WAYLAND_DISPLAY");
                                            return Serialised(PlayInRealWindow(desktop.Name()));
                                        },
                                        &failure),
                                    '\t');
        if (!game.count("resizes"))
            return {NotMeasured(figure, failure.empty() ? "the session did not come through" : failure)};
        return Aims(first, game);
    } catch (const std::exception& error) {
        return {NotMeasured(figure, error.what())};
    }
}
