// The application object: every form and timer, the message loop with its nested modal loops, input
// dispatch, posted messages and the logical desktop the forms are laid out on.
#pragma once

#include "platform/EventSource.h"
#include "platform/Form.h"
#include "platform/Geometry.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class Canvas;
class Control;
class Timer;

// Thrown out of every running loop once the program is quitting, so that the screens up at that
// moment unwind to the code that shuts the program down. Not a std::exception, so that no handler
// that catches errors takes it for one.
struct ProgramQuit {};

class Application {
public:
    // Lives for the whole process, with the forms it created.
    static Application& Instance();

    // Creates a screen once for the life of the program and runs its OnCreate.
    template <class T, class... Args>
    T* CreateForm(Args&&... args)
    {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = form.get();
        createdForms_.push_back(std::move(form));
        if (raw->OnCreate) raw->OnCreate();
        return raw;
    }
    // Creates a screen into the global pointer that names it; the pointer is cleared again when the
    // application lets go of its screens. Each screen is created once: a second creation would
    // leave two forms of one name, so it is refused.
    template <class T, class... Args>
    T* CreateScreen(T*& slot, Args&&... args)
    {
        if (slot) RefuseSecondScreen(slot->Name);
        slot = CreateForm<T>(std::forward<Args>(args)...);
        screenSlots_.push_back([&slot] { slot = nullptr; });
        return slot;
    }
    // Lets go of every screen it created, clears their global pointers and forgets the state of the
    // loop (main and active form, mouse, posted messages, desktop, an ended run or quit, the close
    // request's handler), as a freshly started program has it; the tests start each case so. Not
    // while a modal loop runs.
    void Reset();

    // The loop takes its input and its clock from this source (not owned). Changing the source
    // restarts every timer's countdown on the new clock.
    void SetEventSource(EventSource* source);
    EventSource* Source() const { return source_; }
    // Milliseconds on the event source's clock (a steady clock while there is none).
    uint64_t Now() const;

    // The logical desktop the forms are laid out on, as large as the screens need it (the layout's
    // size), shown as a window of just that size shows it until a window of another size is drawn.
    // The window shows the desktop 1:1 where it holds it, scaled down only where it is smaller and
    // scaled up to fill it where the layout would otherwise sit in wide bands; the desktop then
    // grows to the window's shape, so it covers the whole window. The forms are centred on it
    // unless positioned, and move with its middle when it changes.
    void SetDesktopSize(int width, int height);
    int DesktopWidth() const { return desktopWidth_; }
    int DesktopHeight() const { return desktopHeight_; }
    // Shows the desktop in `window` (an area of a canvas's output) from now on: chooses the scale
    // and the desktop's size as above and places the forms again when that changes it.
    void FitWindow(const Rect& window);
    // Output pixels per desktop pixel in the window fitted last.
    double WindowScale() const { return scale_; }
    // Where a rectangle of the desktop shows in that window.
    Rect DesktopToWindow(const Rect& desktop) const;
    // The sky: a picture (by bare name) over the whole window, under every form, which the forms
    // with a ground of sky show as well. "" for none (black).
    void SetSky(const std::string& name);

    // The main form lies under every other one; closing it ends Run().
    void SetMainForm(Form* form);
    Form* MainForm() const { return mainForm_; }
    // Shows the main form and runs the outer loop until it closes or Terminate() is called.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Ends the program in order from whatever screen is up: the running loop throws ProgramQuit,
    // which unwinds the screens up to the shut-down's catch (Run() catches it at the latest). The
    // system's quit request comes here. Quitting() stays true for the rest of the run.
    void Quit();
    bool Quitting() const { return quitting_; }
    // Sees the window manager's close request before the screen it is meant for (the top modal
    // form, else the main form); returns true when it has dealt with the request itself.
    std::function<bool(Form& screen)> OnCloseRequest;

    // Every form, bottom to top.
    const std::vector<Form*>& Forms() const { return forms_; }
    Form* FindForm(const std::string& name) const;
    Form* TopModalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
    Form* ActiveForm() const { return activeForm_; }
    // The control under the pointer that takes the mouse, if any.
    Control* HoveredControl() const { return hover_; }
    // The names of the visible forms, top first, modal ones marked "(modal)".
    std::string DescribeScreen() const;

    // Queues a message for the form's OnMessage; safe from any thread. Messages for a form that no
    // longer exists are dropped.
    void Post(Form* form, int id, intptr_t param);
    // Blocks (in real time) until a message is queued or the time is up; for runs on a virtual clock
    // that wait on another thread (the audio device).
    bool WaitForPosted(int realTimeoutMs);

    // Handles one input event as the loop would.
    void Dispatch(const Event& event);
    // Runs loop steps until `done` is true.
    void RunUntil(const std::function<bool()>& done);

    // Marks the screen for a redraw; the loop redraws once before it sleeps.
    void Invalidate()
    {
        dirty_ = true;
        damagedAll_ = true;
    }
    // Nothing changed, but the screen is to be shown again.
    void Reshow() { dirty_ = true; }
    // Only this area of the desktop changed.
    void Invalidate(const Rect& desktopArea);
    // The parts of `window` (as PaintScreen shows the desktop in it) that changed since the last
    // call, apart from one another: all of it after a change that named no area or a new size of
    // the window, none when nothing changed.
    std::vector<Rect> TakeDamagedAreas(const Rect& window);
    // Draws the sky and every visible form into `window` (an area of the canvas's output), the
    // desktop fitted to it (FitWindow), within the canvas's limit when it has one. Each form is
    // drawn only where no form above it paints every pixel, and the sky only where none does.
    void PaintScreen(Canvas& canvas, const Rect& window);
    // Maps a point of that area back to the desktop.
    Point WindowToDesktop(const Rect& window, int x, int y);

private:
    [[noreturn]] static void RefuseSecondScreen(const std::string& name);
    friend class Form;
    friend class Control;
    friend class Timer;

    struct Posted {
        Form* form;
        int id;
        intptr_t param;
    };

    std::vector<std::unique_ptr<Form>> createdForms_;
    std::vector<std::function<void()>> screenSlots_;
    std::vector<Form*> forms_;
    // The visible ones among them, found again after a form is added, removed, shown, hidden or
    // restacked: a blink's repaint passes over the many screens that are not up.
    std::vector<const Form*> shownForms_;
    bool shownFormsKnown_ = false;
    std::vector<Form*> modalStack_;
    std::vector<Timer*> timers_;
    // The timers that can fire (enabled, with an interval): the loop looks only at these, so that a
    // blink at rest passes over the one or two timers running, not every screen's.
    std::vector<Timer*> armedTimers_;
    Form* mainForm_ = nullptr;
    Form* activeForm_ = nullptr;
    EventSource* source_ = nullptr;
    static constexpr int DefaultDesktopWidth = 1024;
    static constexpr int DefaultDesktopHeight = 768;
    int layoutWidth_ = DefaultDesktopWidth;  // the least desktop
    int layoutHeight_ = DefaultDesktopHeight;
    int desktopWidth_ = DefaultDesktopWidth;
    int desktopHeight_ = DefaultDesktopHeight;
    // The window fitted last: the desktop's scale in it and where the desktop's origin lies there.
    Rect window_{0, 0, DefaultDesktopWidth, DefaultDesktopHeight};
    double scale_ = 1.0;
    Point origin_;
    std::string skyName_;
    bool terminated_ = false;
    bool quitting_ = false;
    bool quitPending_ = false;  // until the loop has thrown
    bool dirty_ = true;
    bool damagedAll_ = true;
    // On the desktop, none overlapping another: the two sides of a blinking light that a panel
    // half covers are drawn without the panel between them.
    std::vector<Rect> damaged_;
    static constexpr size_t MostDamagedAreas = 8;

    // Mouse state: the control under the mouse, the one holding the mouse while a button is down,
    // the one a left press started on, and a form being dragged by its title bar.
    Control* hover_ = nullptr;
    Control* captured_ = nullptr;
    Control* pressed_ = nullptr;
    Control* lastPressed_ = nullptr;
    Control* dispatching_ = nullptr;
    Form* dragForm_ = nullptr;
    Point dragOffset_;

    std::mutex postedMutex_;
    std::condition_variable postedArrived_;
    std::deque<Posted> posted_;

    Application() = default;

    void AddForm(Form* form);
    void RemoveForm(Form* form);
    void AddTimer(Timer* timer);
    void RemoveTimer(Timer* timer);
    // Notes whether the timer can fire, after its interval or enabled state changed.
    void ArmTimer(Timer* timer, bool armed);
    void ForgetControl(Control* control);
    bool Registered(const Form* form) const;
    // Whether a visible form above `form`, itself visible, paints over the whole area (a change there
    // shows nowhere).
    bool Covered(const Form& form, const Rect& area);

    // The desktop became this large: the forms follow its middle.
    void ResizeDesktop(int width, int height);
    // The order of the forms, bottom to top: the main form, then each modal level above the one
    // below it, and within a level the stay-on-top windows above the rest. So a modal screen or box
    // stands above every window open when it began, and what it opens itself stands above it.
    size_t Layer(const Form& form) const;
    // Puts the form at the top of its layer.
    void Raise(Form* form);
    // Sorts the forms by their layers again, keeping the order within each.
    void Restack();
    const std::vector<const Form*>& ShownForms();
    // The form is shown (again): a form shown while a modal screen runs is that screen's own and
    // takes input beside it, also one that was open before and is shown again by the screen.
    void FormShown(Form& form, bool wasVisible);
    void Activate(Form* form);
    void FormHidden(Form* form);
    Form* FormToActivate() const;
    void RunModal(Form& form);
    void CloseNow(Form& form);
    bool CloseQueryPasses(Form& form);
    void ReleaseMouse();

    bool DispatchPosted();
    bool FireDueTimer();
    std::optional<uint64_t> NextTimerDue() const;

    Form* FormAt(int x, int y) const;
    void DispatchMouse(const Event& event);
    void MouseDown(Form* form, Control* target, const Event& event);
    void MouseUp(Control* target, const Event& event);
    // The form follows the mouse until the left button is released.
    void StartDrag(Form* form, const Event& event);
    void SetHover(Control* control);
    void Press(Control& control);
    bool TitleBarPress(Form* form, const Event& event);
    void DispatchKey(const Event& event);
    Form* KeyboardForm() const;
    void CloseRequest();
};

// Queues a message for the form; the one call that may come from another thread.
void PostMessage(Form* form, int id, intptr_t param = 0);
