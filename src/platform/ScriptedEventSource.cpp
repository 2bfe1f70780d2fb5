/*
 * Feeds the application's loop from a script instead of a user, on a clock of its own. The
 * scripting calls queue steps; when its turn comes, a step puts events in a second queue, adds to
 * a wait or runs code. Next serves a pending wait first, then queued events, then the next step,
 * so a step runs after the earlier events have been handed out. When the steps run out, a policy
 * may add more; failing that, timers are followed for a limited time before the script ends in a
 * ScriptError.
 */
#include "platform/ScriptedEventSource.h"

#include "platform/Application.h"
#include "platform/Form.h"

#include <algorithm>

// Remembers the source in use and takes its place; the destructor puts that one back, so scripts
// whose lives overlap must end in the reverse order of their making.
ScriptedEventSource::ScriptedEventSource() : previous_(Application::Instance().Source())
{
    Application::Instance().SetEventSource(this);
}

ScriptedEventSource::~ScriptedEventSource()
{
    Application::Instance().SetEventSource(previous_);
}

ScriptedEventSource& ScriptedEventSource::Add(Step step)
{
    steps_.push_back(std::move(step));
    return *this;
}

void ScriptedEventSource::Mouse(EventType type, int x, int y, MouseButton button, int clicks)
{
    Event e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    e.clicks = clicks;
    events_.push_back(e);
}

void ScriptedEventSource::Fail(const std::string& why) const
{
    throw ScriptError(why + "; on screen: " + Application::Instance().DescribeScreen());
}

ScriptedEventSource& ScriptedEventSource::OnControl(const std::string& formName, const std::string& controlName,
                                                    Gesture gesture)
{
    // The form and the control are looked up when the step runs, not when it is added, so a script
    // may name a form that an earlier step opens.
    return Add([this, formName, controlName, gesture] {
        Form* form = Application::Instance().FindForm(formName);
        if (!form || !form->Visible()) Fail("The script needs form " + formName + ", which is not shown");
        Control* control = form->FindControl(controlName);
        if (!control) Fail("The script needs control " + controlName + ", which form " + formName + " lacks");
        Aim(*control, gesture);
    });
}

ScriptedEventSource& ScriptedEventSource::OnControl(Control& control, Gesture gesture)
{
    // The step holds a reference, so the control must still exist when the step runs.
    return Add([this, &control, gesture] {
        if (!control.Owner().Visible()) Fail("The script needs form " + control.Owner().Name + ", which is not shown");
        Aim(control, gesture);
    });
}

void ScriptedEventSource::Aim(Control& control, Gesture gesture)
{
    const Form& form = control.Owner();
    const std::string name = form.Name + "." + control.Name;
    if (!control.Showing()) Fail("The script needs control " + name + ", which is hidden");
    // The aim is the middle of the part inside the client area. A control 100 pixels wide with
    // only its left 40 inside is hit about 20 pixels from its left edge.
    Rect r = control.ScreenRect().Intersect(form.ClientScreenRect());
    if (r.Empty()) Fail("The script needs control " + name + ", which lies outside its form");
    Point p = r.Centre();
    (this->*gesture)(p.x, p.y);
}

void ScriptedEventSource::ClickGesture(int x, int y)
{
    Mouse(EventType::MouseMove, x, y);
    Mouse(EventType::MouseDown, x, y);
    Mouse(EventType::MouseUp, x, y);
}

void ScriptedEventSource::DoubleClickGesture(int x, int y)
{
    // A whole single click comes first, then a second press and release with a click count of 2:
    // five events in all.
    ClickGesture(x, y);
    Mouse(EventType::MouseDown, x, y, MouseButton::Left, 2);
    Mouse(EventType::MouseUp, x, y, MouseButton::Left, 2);
}

void ScriptedEventSource::RightClickGesture(int x, int y)
{
    Mouse(EventType::MouseMove, x, y);
    Mouse(EventType::MouseDown, x, y, MouseButton::Right);
    Mouse(EventType::MouseUp, x, y, MouseButton::Right);
}

void ScriptedEventSource::MoveGesture(int x, int y)
{
    Mouse(EventType::MouseMove, x, y);
}

ScriptedEventSource& ScriptedEventSource::Click(const std::string& form, const std::string& control)
{
    return OnControl(form, control, &ScriptedEventSource::ClickGesture);
}

ScriptedEventSource& ScriptedEventSource::DoubleClick(const std::string& form, const std::string& control)
{
    return OnControl(form, control, &ScriptedEventSource::DoubleClickGesture);
}

ScriptedEventSource& ScriptedEventSource::RightClick(const std::string& form, const std::string& control)
{
    return OnControl(form, control, &ScriptedEventSource::RightClickGesture);
}

ScriptedEventSource& ScriptedEventSource::MoveTo(const std::string& form, const std::string& control)
{
    return OnControl(form, control, &ScriptedEventSource::MoveGesture);
}

ScriptedEventSource& ScriptedEventSource::Click(Control& control)
{
    return OnControl(control, &ScriptedEventSource::ClickGesture);
}

ScriptedEventSource& ScriptedEventSource::DoubleClick(Control& control)
{
    return OnControl(control, &ScriptedEventSource::DoubleClickGesture);
}

ScriptedEventSource& ScriptedEventSource::RightClick(Control& control)
{
    return OnControl(control, &ScriptedEventSource::RightClickGesture);
}

ScriptedEventSource& ScriptedEventSource::MoveTo(Control& control)
{
    return OnControl(control, &ScriptedEventSource::MoveGesture);
}

ScriptedEventSource& ScriptedEventSource::ClickCloseBox(const std::string& formName)
{
    return Add([this, formName] {
        const Form* form = Application::Instance().FindForm(formName);
        if (!form || !form->Visible()) Fail("The script needs form " + formName + ", which is not shown");
        const Rect box = form->CloseBoxRect();
        if (box.Empty()) Fail("The script needs the close box of form " + formName + ", which has no title bar");
        const Point middle = box.Centre();
        ClickGesture(middle.x, middle.y);
    });
}

ScriptedEventSource& ScriptedEventSource::WheelAt(int x, int y, int notches)
{
    return Add([=, this] {
        Mouse(EventType::MouseMove, x, y);
        // The number of notches travels in the event's clicks field.
        Mouse(EventType::MouseWheel, x, y, MouseButton::Left, notches);
    });
}

ScriptedEventSource& ScriptedEventSource::ClickAt(int x, int y, MouseButton button)
{
    return Add([=, this] {
        Mouse(EventType::MouseMove, x, y);
        Mouse(EventType::MouseDown, x, y, button);
        Mouse(EventType::MouseUp, x, y, button);
    });
}

ScriptedEventSource& ScriptedEventSource::DoubleClickAt(int x, int y)
{
    return Add([=, this] { DoubleClickGesture(x, y); });
}

ScriptedEventSource& ScriptedEventSource::MoveToPoint(int x, int y)
{
    return Add([=, this] { Mouse(EventType::MouseMove, x, y); });
}

ScriptedEventSource& ScriptedEventSource::Press(int x, int y, MouseButton button)
{
    return Add([=, this] { Mouse(EventType::MouseDown, x, y, button); });
}

ScriptedEventSource& ScriptedEventSource::Release(int x, int y, MouseButton button)
{
    return Add([=, this] { Mouse(EventType::MouseUp, x, y, button); });
}

ScriptedEventSource& ScriptedEventSource::Type(const std::string& text)
{
    return Add([this, text] {
        Event e;
        e.type = EventType::TextInput;
        e.text = text;
        events_.push_back(e);
    });
}

ScriptedEventSource& ScriptedEventSource::Key(int key, unsigned shift)
{
    return Add([=, this] {
        Event e;
        e.type = EventType::KeyDown;
        e.key = key;
        e.shift = shift;
        events_.push_back(e);
    });
}

ScriptedEventSource& ScriptedEventSource::Request(EventType type)
{
    return Add([this, type] {
        Event e;
        e.type = type;
        events_.push_back(e);
    });
}

ScriptedEventSource& ScriptedEventSource::CloseWindow()
{
    return Request(EventType::CloseRequest);
}

ScriptedEventSource& ScriptedEventSource::RequestQuit()
{
    return Request(EventType::QuitRequest);
}

ScriptedEventSource& ScriptedEventSource::Wait(uint64_t ms)
{
    // Waits add up. The time is the script's own: Next moves its clock on without sleeping.
    return Add([this, ms] { waitLeft_ += ms; });
}

ScriptedEventSource& ScriptedEventSource::WaitForMessage(int realTimeoutMs)
{
    // The script's clock does not move here, unlike in Wait; the limit is handed to the
    // application.
    return Add([realTimeoutMs] { Application::Instance().WaitForPosted(realTimeoutMs); });
}

ScriptedEventSource& ScriptedEventSource::Call(std::function<void()> action)
{
    return Add(std::move(action));
}

// True means that an event was filled in. False sends the caller back without one, either because
// its deadline was reached or because a step left nothing to deliver.
bool ScriptedEventSource::Next(Event& event, std::optional<uint64_t> deadline)
{
    for (;;) {
        if (waitLeft_ > 0) {
            // A timer due inside the wait fires at its moment; the rest of the wait follows.
            if (deadline && *deadline < now_ + waitLeft_) {
                // At 1000 with 500 to wait and a deadline of 1200, the clock moves on 200 and 300
                // stay for later calls. A deadline already past gives a step of 0, as the unsigned
                // subtraction would otherwise wrap round.
                uint64_t step = *deadline > now_ ? *deadline - now_ : 0;
                now_ += step;
                waitLeft_ -= step;
                return false;
            }
            now_ += waitLeft_;
            waitLeft_ = 0;
            continue;
        }
        if (!events_.empty()) {
            event = events_.front();
            events_.pop_front();
            return true;
        }
        if (!steps_.empty()) {
            idleSince_.reset();
            // The step leaves the queue before it runs: should it enter a nested loop that calls
            // Next again, that call meets the step after it and not the same one.
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step();
            // A step may have run code (Call) that changed what the loop waits for.
            if (events_.empty() && waitLeft_ == 0) return false;
            continue;
        }
        // The script goes on only when the policy returns true and steps are waiting; a bare true
        // would otherwise spin here without end.
        if (policy_ && policy_(*this) && !steps_.empty()) continue;
        // Set once and kept until another step runs, so a repeating timer cannot put off the end
        // for ever. If idling began at 5000 and the limit were 1000, a deadline of 6000 would
        // still be followed and one of 6001 would not.
        if (!idleSince_) idleSince_ = now_;
        if (deadline && *deadline <= *idleSince_ + idleLimit_) {
            // The deadline may lie in the past, and the clock must not run backwards.
            now_ = std::max(now_, *deadline);
            return false;
        }
        // Reached without a deadline or with one beyond the idle limit. Fail throws, so a modal
        // form nobody will close ends the script with its name in the message instead of hanging
        // the loop.
        if (Form* top = Application::Instance().TopModalForm())
            Fail("The script ran out while " + top->Name + " waits");
        Fail("The script ran out while the loop waits");
    }
}
