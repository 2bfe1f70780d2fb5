// Input for tests and headless runs: a list of steps played on a virtual clock. When nothing is
// queued and a timer is due, the clock jumps to it, so a long flight takes microseconds. When the
// steps run out while the loop waits, the idle policy may add more (answering message boxes);
// otherwise the run fails with the names of the forms on screen instead of hanging.
//
// Creating one installs it as the application's event source; the previous source comes back when
// it is destroyed.
#pragma once

#include "platform/EventSource.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

class Control;

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedEventSource : public EventSource {
public:
    // Asked whenever the steps have run out; returns whether it added any.
    using IdlePolicy = std::function<bool(ScriptedEventSource&)>;

    ScriptedEventSource();
    ~ScriptedEventSource() override;
    ScriptedEventSource(const ScriptedEventSource&) = delete;
    ScriptedEventSource& operator=(const ScriptedEventSource&) = delete;

    // Steps on a named control of a named form, aimed at the middle of the control as the player
    // would; the names are looked up when the step is played.
    ScriptedEventSource& Click(const std::string& form, const std::string& control);
    ScriptedEventSource& DoubleClick(const std::string& form, const std::string& control);
    ScriptedEventSource& RightClick(const std::string& form, const std::string& control);
    ScriptedEventSource& MoveTo(const std::string& form, const std::string& control);
    // The same on a control itself, for one without a unique name or on a form that shares its
    // name with another; the control must live until its step is played.
    ScriptedEventSource& Click(Control& control);
    ScriptedEventSource& DoubleClick(Control& control);
    ScriptedEventSource& RightClick(Control& control);
    ScriptedEventSource& MoveTo(Control& control);
    // A click in the middle of a named form's close box, wherever the form stands when the step is
    // played; whatever lies on top there takes it, as it would the player's.
    ScriptedEventSource& ClickCloseBox(const std::string& form);
    // The same at a point of the desktop.
    ScriptedEventSource& ClickAt(int x, int y, MouseButton button = MouseButton::Left);
    ScriptedEventSource& DoubleClickAt(int x, int y);
    ScriptedEventSource& MoveToPoint(int x, int y);
    // The mouse wheel turned at a point, `notches` positive upwards.
    ScriptedEventSource& WheelAt(int x, int y, int notches);
    ScriptedEventSource& Press(int x, int y, MouseButton button = MouseButton::Left);
    ScriptedEventSource& Release(int x, int y, MouseButton button = MouseButton::Left);
    ScriptedEventSource& Type(const std::string& text);
    ScriptedEventSource& Key(int key, unsigned shift = ShiftNone);
    // The window manager's close request.
    ScriptedEventSource& CloseWindow();
    // The system's request to end the program, as SIGINT, SIGTERM and SIGHUP give it.
    ScriptedEventSource& RequestQuit();
    // Lets virtual time pass; timers fire on the way.
    ScriptedEventSource& Wait(uint64_t ms);
    // Waits in real time (at most the timeout) for a message posted from another thread.
    ScriptedEventSource& WaitForMessage(int realTimeoutMs);
    // Runs code inside the loop at this point of the script.
    ScriptedEventSource& Call(std::function<void()> action);

    void SetIdlePolicy(IdlePolicy policy) { policy_ = std::move(policy); }
    // The policy in place, for one that asks it first and then adds its own steps.
    const IdlePolicy& GetIdlePolicy() const { return policy_; }
    // How long the loop may run on timers alone after the steps ran out before the run fails.
    void SetIdleLimit(uint64_t ms) { idleLimit_ = ms; }
    bool Finished() const { return steps_.empty() && events_.empty() && waitLeft_ == 0; }

    // What a redraw of the screen does on this source; nothing by default, as no window shows it.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

    uint64_t Now() override { return now_; }
    bool Next(Event& event, std::optional<uint64_t> deadline) override;
    void Redraw() override
    {
        if (redraw_) redraw_();
    }

private:
    using Step = std::function<void()>;

    EventSource* previous_;
    std::deque<Step> steps_;
    std::deque<Event> events_;
    uint64_t now_ = 0;
    uint64_t waitLeft_ = 0;
    std::optional<uint64_t> idleSince_;
    uint64_t idleLimit_ = 10 * 60 * 1000;
    IdlePolicy policy_;
    std::function<void()> redraw_;

    ScriptedEventSource& Add(Step step);
    // An event that carries nothing but its type.
    ScriptedEventSource& Request(EventType type);
    // The events a step on a control queues, at the control's middle.
    using Gesture = void (ScriptedEventSource::*)(int x, int y);
    ScriptedEventSource& OnControl(const std::string& form, const std::string& control, Gesture gesture);
    ScriptedEventSource& OnControl(Control& control, Gesture gesture);
    void Aim(Control& control, Gesture gesture);
    void ClickGesture(int x, int y);
    void DoubleClickGesture(int x, int y);
    void RightClickGesture(int x, int y);
    void MoveGesture(int x, int y);
    void Mouse(EventType type, int x, int y, MouseButton button = MouseButton::Left, int clicks = 1);
    [[noreturn]] void Fail(const std::string& why) const;
};
