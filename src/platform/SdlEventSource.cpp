#include "platform/SdlEventSource.h"

#include "platform/Application.h"
#include "platform/CanvasSdl.h"
#include "platform/NewMemory.h"
#include "platform/PictureSdl.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct Display::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Canvas> canvas;
    // Whether the renderer draws into the window's own pixels, which stay as they are between
    // presents: a present then draws only what changed and sends only that to the display. A
    // renderer that keeps nothing draws the whole picture at every present.
    bool keepsPicture = false;
    // The window system lost the window's picture (or never had it): the next present sends all of it.
    bool showWhole = true;
    // Whether the window was maximised when it went full screen, to be so again when it comes back.
    bool maximizedBeforeFullScreen = false;
    Rect lastShown;
    // The first frame has been shown: what it decoded is kept for the next start.
    bool firstShown = false;

    ~Impl()
    {
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Rect OutputArea() const
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return {0, 0, w, h};
    }

    // Sends that area of the drawn picture to the display.
    void Show(const Rect& area);

    // The window's pixels, new when the window opened or changed its size, are about to be painted
    // whole: their pages are taken at once rather than one trap at a time while painting.
    void FillInWindowPixels()
    {
        SDL_Surface* pixels = keepsPicture ? SDL_GetWindowSurface(window) : nullptr;
        if (!pixels || (pixels->pixels == filledIn && pixels->h == filledInHeight)) return;
        filledIn = pixels->pixels;
        filledInHeight = pixels->h;
        FillInPages(pixels->pixels, size_t(pixels->pitch) * size_t(pixels->h));
    }
    const void* filledIn = nullptr;
    int filledInHeight = 0;
};

namespace {
struct KeyName {
    SDL_Keycode sdl;
    int key;
};
const KeyName SpecialKeys[] = {
    {SDLK_BACKSPACE, Keys::Back}, {SDLK_TAB, Keys::Tab},        {SDLK_RETURN, Keys::Return},
    {SDLK_KP_ENTER, Keys::Return}, {SDLK_ESCAPE, Keys::Escape}, {SDLK_SPACE, Keys::Space},
    {SDLK_PAGEUP, Keys::PageUp},  {SDLK_PAGEDOWN, Keys::PageDown}, {SDLK_END, Keys::End},
    {SDLK_HOME, Keys::Home},      {SDLK_LEFT, Keys::Left},      {SDLK_UP, Keys::Up},
    {SDLK_RIGHT, Keys::Right},    {SDLK_DOWN, Keys::Down},      {SDLK_DELETE, Keys::Delete},
};

int KeyCode(SDL_Keycode sym)
{
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + int(sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + int(sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return Keys::F1 + int(sym - SDLK_F1);
    for (const KeyName& k : SpecialKeys)
        if (k.sdl == sym) return k.key;
    return 0;
}

unsigned Shift(Uint16 mod)
{
    unsigned shift = ShiftNone;
    if (mod & KMOD_SHIFT) shift |= ShiftShift;
    if (mod & KMOD_CTRL) shift |= ShiftCtrl;
    if (mod & KMOD_ALT) shift |= ShiftAlt;
    return shift;
}

constexpr const char* ConsoleDriver = "KMSDRM";
std::string NoDisplayText()
{
    auto shown = [](const char* name) {
        const char* value = SDL_getenv(name);
        return std::string(name) + (value ? " is " + std::string(value) : " is not set");
    };
    return "No display to show the game on (" + shown("DISPLAY") + ", " + shown("WAYLAND_DISPLAY") +
           "). Start the game from a desktop session; SDL_VIDEODRIVER=offscreen runs it unseen.";
}

bool DrawsNowhere(const char* driver)
{
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// The drivers whose windows have pixels in the program's memory (on X11 an image it shares with
// the X server) that SDL's software renderer draws into directly.
bool HasWindowPixels(const char* driver)
{
    return driver && (SDL_strcmp(driver, "x11") == 0 || DrawsNowhere(driver));
}

// The window manager sizes a maximised window as it maps it. The first frame waits for the window's
// first expose, so that it is painted once, at the size the player gets; the events stay queued for
// the loop. A display without a window manager shows the window at once.
void AwaitFirstExpose()
{
    constexpr Uint64 LimitMs = 1000;
    const Uint64 end = SDL_GetTicks64() + LimitMs;
    while (SDL_GetTicks64() < end) {
        SDL_PumpEvents();
        SDL_Event queued[32];
        const int count = SDL_PeepEvents(queued, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        for (int i = 0; i < count; ++i)
            if (queued[i].window.event == SDL_WINDOWEVENT_EXPOSED) return;
        SDL_Delay(1);
    }
}

// SIGINT, SIGTERM and SIGHUP reach the loop only when it asks SDL for events: a loop that sleeps by itself
// asks this often.
constexpr uint64_t SignalCheckMs = 250;

// Closing the terminal the game was started from (SIGHUP) ends it as SIGTERM does: SDL turns only
// SIGINT and SIGTERM into its quit event, so the hang-up is passed on as the one SDL knows. A hang-up
// the starting shell ignores (nohup) stays ignored.
void PassHangUpOnAsTerminate(int)
{
    std::raise(SIGTERM);
}

void EndOnHangUpAsOnTerminate()
{
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction passOn {};
    passOn.sa_handler = PassHangUpOnAsTerminate;
    sigemptyset(&passOn.sa_mask);
    sigaction(SIGHUP, &passOn, nullptr);
}

MouseButton MouseButtonOf(Uint8 button)
{
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}
} // namespace

namespace {
Display* currentDisplay = nullptr;

std::function<void()>& LoopIdleHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void SetLoopIdleHook(std::function<void()> hook)
{
    LoopIdleHook() = std::move(hook);
}

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
    currentDisplay = this;
}

Display::~Display()
{
    if (currentDisplay == this) currentDisplay = nullptr;
}

Display* Display::Current()
{
    return currentDisplay;
}

uint32_t Display::WindowId() const
{
    return SDL_GetWindowID(impl_->window);
}

Rect Display::DesktopToWindowArea(const Rect& desktop) const
{
    // Window coordinates differ from output pixels on high-density screens.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    const Rect out = impl_->OutputArea();
    const Rect shown = Application::Instance().DesktopToWindow(desktop);
    if (out.w <= 0 || out.h <= 0) return shown;
    return {shown.x * ww / out.w, shown.y * wh / out.h, shown.w * ww / out.w, shown.h * wh / out.h};
}

Rect Display::LastShown() const
{
    return impl_->lastShown;
}

size_t Display::TextureBytes() const
{
    return impl_->canvas->TextureBytes();
}

namespace {
// The pixels of a target texture (the window itself when null).
PicturePtr ReadPixels(SDL_Renderer* renderer, SDL_Texture* target, const Rect& out)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_XRGB8888, surface->pixels, surface->pitch) == 0;
    SDL_SetRenderTarget(renderer, before);
    PicturePtr picture = read ? CopySurface(surface, out) : nullptr;
    SDL_FreeSurface(surface);
    return picture;
}
} // namespace

PicturePtr Display::ReadFrame() const
{
    const Rect out = impl_->OutputArea();
    // A renderer that keeps no picture between presents draws it again to be read.
    if (!impl_->keepsPicture) Application::Instance().PaintScreen(*impl_->canvas, out);
    return ReadPixels(impl_->renderer, nullptr, out);
}

PicturePtr Display::PaintWholeFrame() const
{
    const Rect out = impl_->OutputArea();
    SDL_Texture* aside = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, out.w, out.h);
    if (!aside) return nullptr;
    PicturePtr picture;
    if (SDL_SetRenderTarget(impl_->renderer, aside) == 0) {
        Application::Instance().PaintScreen(*impl_->canvas, out);
        SDL_SetRenderTarget(impl_->renderer, nullptr);
        picture = ReadPixels(impl_->renderer, aside, out);
    }
    SDL_DestroyTexture(aside);
    return picture;
}

std::unique_ptr<Display> Display::Open(const std::string& title)
{
    // The window's close box arrives as a window event, which the screens may refuse; SDL's quit
    // event is left for SIGINT, SIGTERM and SIGHUP, which SDL turns into one and which always end the run.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Without a desktop SDL would fall back to a driver that draws nowhere, and the game would run
    // unseen; those drivers only when asked for by name. A console may still show the game.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked && *asked;
    const bool desktop = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!driverAsked && !desktop) SDL_SetHint(SDL_HINT_VIDEODRIVER, ConsoleDriver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!driverAsked && !desktop) throw std::runtime_error(NoDisplayText());
        throw std::runtime_error(std::string("Cannot start the window system: ") + SDL_GetError());
    }
    EndOnHangUpAsOnTerminate();
    auto impl = std::make_unique<Impl>();
    if (!driverAsked && DrawsNowhere(SDL_GetCurrentVideoDriver())) throw std::runtime_error(NoDisplayText());
    // The game's pictures are copied one to one from textures made at the size they show at, which
    // SDL's software renderer does straight into the window's pixels: nothing is drawn twice, a
    // change is sent to the display by its area alone, and no graphics library is loaded (Mesa's
    // software one, on a machine without a graphics card, took more memory than the whole game).
    const char* driver = SDL_GetCurrentVideoDriver();
    if (HasWindowPixels(driver)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) throw std::runtime_error(std::string("Cannot open the game window: ") + SDL_GetError());
    if (!DrawsNowhere(driver)) AwaitFirstExpose();
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    impl->keepsPicture = impl->renderer != nullptr;
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (!impl->renderer) throw std::runtime_error(std::string("Cannot draw in the game window: ") + SDL_GetError());
    impl->canvas = MakeCanvas(impl->renderer, DecodedPictures::Dropped);
    impl->FillInWindowPixels();
    return std::unique_ptr<Display>(new Display(std::move(impl)));
}

void Display::Present()
{
    Application& app = Application::Instance();
    const Rect output = impl_->OutputArea();
    std::vector<Rect> changed = app.TakeDamagedAreas(output);
    if (!impl_->keepsPicture) changed.assign(1, output);
    // Each changed area is drawn alone; the display is sent the one rectangle around them.
    Rect shown;
    for (const Rect& area : changed) {
        impl_->canvas->LimitTo(area);
        app.PaintScreen(*impl_->canvas, output);
        shown = shown.Union(area);
    }
    impl_->canvas->Unlimit();
    impl_->Show(impl_->showWhole ? output : shown);
    impl_->canvas->KeepNewSky();
    if (impl_->firstShown) return;
    impl_->firstShown = true;
    if (const std::string error = KeepFirstFramePictures(); !error.empty())
        std::fprintf(stderr, "Vizizide 5: the first frame's pictures are not kept for the next start: %s\n",
                     error.c_str());
}

void Display::KeepSkyBetweenRuns(const std::filesystem::path& file)
{
    impl_->canvas->KeepSkyBetweenRuns(file);
}

void Display::Impl::Show(const Rect& area)
{
    lastShown = area;
    if (area.Empty()) return;
    if (!keepsPicture) {
        lastShown = OutputArea();
        SDL_RenderPresent(renderer);
        return;
    }
    SDL_RenderFlush(renderer);
    const SDL_Rect shown{area.x, area.y, area.w, area.h};
    if (SDL_UpdateWindowSurfaceRects(window, &shown, 1) == 0 && area == OutputArea()) showWhole = false;
}

void Display::ShowAgain()
{
    impl_->showWhole = true;
    Application::Instance().Reshow();
}

void Display::RepaintWhole()
{
    impl_->FillInWindowPixels();
    impl_->showWhole = true;
    impl_->canvas->WindowPixelsReplaced();
    Application::Instance().Invalidate();
}

Point Display::ToDesktop(int x, int y) const
{
    // Window coordinates differ from output pixels on high-density screens.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    Rect out = impl_->OutputArea();
    int px = ww > 0 ? x * out.w / ww : x;
    int py = wh > 0 ? y * out.h / wh : y;
    return Application::Instance().WindowToDesktop(out, px, py);
}

void Display::ToggleFullScreen()
{
    SDL_Window* window = impl_->window;
    const Uint32 flags = SDL_GetWindowFlags(window);
    const bool full = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) impl_->maximizedBeforeFullScreen = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // SDL gives the window back at its size before it was maximised; the player left a maximised one.
    if (full && impl_->maximizedBeforeFullScreen) SDL_MaximizeWindow(window);
    RepaintWhole();
}

void Display::SetWindowSize(int width, int height)
{
    if (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(impl_->window);
    SDL_SetWindowSize(impl_->window, width, height);
}

bool IsFullScreenToggle(int key, unsigned shift)
{
    return (key == Keys::F11 && shift == ShiftNone) || (key == Keys::Return && shift == ShiftAlt);
}

std::string Display::Driver() const
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

SdlEventSource::SdlEventSource(Display& display)
    : display_(display), wakeEvent_(SDL_RegisterEvents(1)), sleepsItself_(DrawsNowhere(SDL_GetCurrentVideoDriver()))
{
}

SdlEventSource::~SdlEventSource()
{
    Application& app = Application::Instance();
    if (app.Source() == this) app.SetEventSource(nullptr);
}

uint64_t SdlEventSource::Now()
{
    return SDL_GetTicks64();
}

void SdlEventSource::Wake()
{
    if (wakeEvent_ == uint32_t(-1)) return;
    SDL_Event wake{};
    wake.type = wakeEvent_;
    SDL_PushEvent(&wake);
    if (!sleepsItself_) return;
    {
        std::lock_guard lock(wakeMutex_);
        wakePending_ = true;
    }
    woken_.notify_one();
}

void SdlEventSource::Redraw()
{
    display_.Present();
}

bool SdlEventSource::Take(SDL_Event& event, std::optional<uint64_t> deadline)
{
    if (sleepsItself_) return SleepFor(event, deadline);
    if (!deadline) return SDL_WaitEvent(&event) != 0;
    const uint64_t now = Now();
    const int timeout = *deadline > now ? int(std::min<uint64_t>(*deadline - now, 1u << 30)) : 0;
    return SDL_WaitEventTimeout(&event, timeout) != 0;
}

bool SdlEventSource::SleepFor(SDL_Event& event, std::optional<uint64_t> deadline)
{
    for (;;) {
        if (SDL_PollEvent(&event)) return true;
        const uint64_t now = Now();
        if (deadline && *deadline <= now) return false;
        const uint64_t sleepMs = deadline ? std::min(*deadline - now, SignalCheckMs) : SignalCheckMs;
        std::unique_lock lock(wakeMutex_);
        woken_.wait_for(lock, std::chrono::milliseconds(sleepMs), [this] { return wakePending_; });
        wakePending_ = false;
    }
}

bool SdlEventSource::Next(Event& event, std::optional<uint64_t> deadline)
{
    if (LoopIdleHook() && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0) LoopIdleHook()();
    SDL_Event e;
    if (!Take(e, deadline)) return false;
    // The window's own events only mark the screen: the ones queued together are taken at once, so
    // that the loop draws once for them all.
    while (!Translate(e, event))
        if (e.type != SDL_WINDOWEVENT || !SDL_PollEvent(&e)) return false;
    return true;
}

bool SdlEventSource::Translate(const SDL_Event& e, Event& event)
{
    switch (e.type) {
    case SDL_QUIT:
        event.type = EventType::QuitRequest;
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            event.type = EventType::CloseRequest;
            return true;
        }
        // SDL gives the window new pixels at every size change, even to the size it had.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) display_.RepaintWhole();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) display_.ShowAgain();
        return false;
    case SDL_MOUSEMOTION: {
        Point p = display_.ToDesktop(e.motion.x, e.motion.y);
        event.type = EventType::MouseMove;
        event.x = p.x;
        event.y = p.y;
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        Point p = display_.ToDesktop(e.button.x, e.button.y);
        event.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
        event.x = p.x;
        event.y = p.y;
        event.button = MouseButtonOf(e.button.button);
        event.clicks = e.button.clicks;
        event.shift = Shift(SDL_GetModState());
        return true;
    }
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const Point p = display_.ToDesktop(x, y);
        event.type = EventType::MouseWheel;
        event.x = p.x;
        event.y = p.y;
        event.clicks = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        return event.clicks != 0;
    }
    case SDL_KEYDOWN:
        event.type = EventType::KeyDown;
        event.key = KeyCode(e.key.keysym.sym);
        event.shift = Shift(e.key.keysym.mod);
        if (IsFullScreenToggle(event.key, event.shift)) {
            if (e.key.repeat == 0) display_.ToggleFullScreen();
            return false;
        }
        return event.key != 0;
    case SDL_TEXTINPUT:
        event.type = EventType::TextInput;
        event.text = e.text.text;
        return true;
    default:
        return false;
    }
}
