#include "platform/Application.h"

#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/Tooltip.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

Application& Application::Instance()
{
    // Never destroyed: forms and timers still reach it while static objects are torn down.
    static Application* app = new Application();
    return *app;
}

void PostMessage(Form* form, int id, intptr_t param)
{
    Application::Instance().Post(form, id, param);
}

void Application::SetEventSource(EventSource* source)
{
    {
        std::lock_guard lock(postedMutex_);
        source_ = source;
    }
    for (Timer* t : timers_) t->Restart();
}

uint64_t Application::Now() const
{
    if (source_) return source_->Now();
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

namespace {
// A window up to this much larger than the layout shows it 1:1, crisp, with a margin of the
// background; a larger one shows it scaled up to fill the window.
constexpr double LargestUnscaledFit = 1.1;
} // namespace

void Application::SetDesktopSize(int width, int height)
{
    layoutWidth_ = std::max(1, width);
    layoutHeight_ = std::max(1, height);
    window_ = {0, 0, layoutWidth_, layoutHeight_};
    scale_ = 1.0;
    origin_ = {};
    ResizeDesktop(layoutWidth_, layoutHeight_);
}

void Application::FitWindow(const Rect& window)
{
    if (window == window_ || window.Empty()) return;
    window_ = window;
    const double fit = std::min(double(window.w) / layoutWidth_, double(window.h) / layoutHeight_);
    scale_ = fit < 1.0 || fit > LargestUnscaledFit ? fit : 1.0;
    // The desktop covers the whole window: the layout's side that limits the scale, and more of the other.
    const int width = std::max(layoutWidth_, int(std::ceil(window.w / scale_ - 1e-6)));
    const int height = std::max(layoutHeight_, int(std::ceil(window.h / scale_ - 1e-6)));
    origin_ = {window.x + int(std::lround((window.w - width * scale_) / 2)),
               window.y + int(std::lround((window.h - height * scale_) / 2))};
    ResizeDesktop(width, height);
}

void Application::ResizeDesktop(int width, int height)
{
    const Point shift{(width - desktopWidth_) / 2, (height - desktopHeight_) / 2};
    desktopWidth_ = width;
    desktopHeight_ = height;
    for (Form* form : forms_) form->DesktopResized(shift);
    Invalidate();
}

Rect Application::DesktopToWindow(const Rect& desktop) const
{
    const int left = origin_.x + int(std::floor(desktop.x * scale_));
    const int top = origin_.y + int(std::floor(desktop.y * scale_));
    const int right = origin_.x + int(std::floor((desktop.x + desktop.w) * scale_));
    const int bottom = origin_.y + int(std::floor((desktop.y + desktop.h) * scale_));
    return {left, top, right - left, bottom - top};
}

void Application::SetSky(const std::string& name)
{
    if (name == skyName_) return;
    skyName_ = name;
    Invalidate();
}

void Application::SetMainForm(Form* form)
{
    mainForm_ = form;
    if (form) Raise(form);
}

void Application::Run()
{
    if (!source_) throw std::logic_error("the message loop has no event source");
    terminated_ = false;
    quitting_ = quitPending_ = false;
    try {
        if (mainForm_) mainForm_->Show();
        RunUntil([this] { return terminated_; });
    } catch (const ProgramQuit&) {
        // Nothing caught it on the way: there was nothing to shut down.
    }
}

void Application::Terminate()
{
    terminated_ = true;
}

void Application::RefuseSecondScreen(const std::string& name)
{
    throw std::logic_error("The screen " + name + " is created a second time");
}

void Application::Reset()
{
    if (!modalStack_.empty()) throw std::logic_error("Reset while a modal loop runs: " + modalStack_.back()->Name);
    // Newest first: a screen may hold on to one created before it.
    while (!createdForms_.empty()) createdForms_.pop_back();
    for (const auto& clear : screenSlots_) clear();
    screenSlots_.clear();
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    mainForm_ = activeForm_ = dragForm_ = nullptr;
    hover_ = captured_ = pressed_ = lastPressed_ = dispatching_ = nullptr;
    SetDesktopSize(DefaultDesktopWidth, DefaultDesktopHeight);
    SetSky("");
    terminated_ = false;
    quitting_ = quitPending_ = false;
    OnCloseRequest = nullptr;
    Invalidate();
}

void Application::Quit()
{
    quitting_ = true;
    quitPending_ = true;
}

Form* Application::FindForm(const std::string& name) const
{
    for (Form* f : forms_)
        if (f->Name == name) return f;
    return nullptr;
}

std::string Application::DescribeScreen() const
{
    std::string text;
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        if (!(*it)->Visible()) continue;
        if (!text.empty()) text += ", ";
        text += (*it)->Name.empty() ? "(unnamed form)" : (*it)->Name;
        if ((*it)->Modal()) text += " (modal)";
    }
    return text.empty() ? "no form on screen" : text;
}

void Application::AddForm(Form* form)
{
    forms_.push_back(form);
    shownFormsKnown_ = false;
}

void Application::RemoveForm(Form* form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    shownFormsKnown_ = false;
    modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), form), modalStack_.end());
    if (mainForm_ == form) mainForm_ = nullptr;
    if (activeForm_ == form) activeForm_ = nullptr;
    if (dragForm_ == form) dragForm_ = nullptr;
    std::lock_guard lock(postedMutex_);
    std::erase_if(posted_, [form](const Posted& p) { return p.form == form; });
}

bool Application::Registered(const Form* form) const
{
    return std::find(forms_.begin(), forms_.end(), form) != forms_.end();
}

bool Application::Covered(const Form& form, const Rect& area)
{
    // Only a form that is up covers anything: a blink passes over the screens that are not.
    const std::vector<const Form*>& shown = ShownForms();
    auto above = std::find(shown.begin(), shown.end(), &form);
    if (above == shown.end()) return false;
    for (++above; above != shown.end(); ++above) {
        const Form& over = **above;
        if (over.OpaqueArea().Intersect(area) == area) return true;
    }
    return false;
}

void Application::AddTimer(Timer* timer)
{
    timers_.push_back(timer);
}

void Application::RemoveTimer(Timer* timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
    ArmTimer(timer, false);
}

void Application::ArmTimer(Timer* timer, bool armed)
{
    const auto found = std::find(armedTimers_.begin(), armedTimers_.end(), timer);
    if (armed && found == armedTimers_.end()) armedTimers_.push_back(timer);
    if (!armed && found != armedTimers_.end()) armedTimers_.erase(found);
}

void Application::ForgetControl(Control* control)
{
    for (Control** slot : {&hover_, &captured_, &pressed_, &lastPressed_, &dispatching_})
        if (*slot == control) *slot = nullptr;
    if (Registered(&control->Owner()) && control->Owner().focused_ == control) control->Owner().focused_ = nullptr;
    Tooltip::Instance().Forget(control);
}

size_t Application::Layer(const Form& form) const
{
    if (&form == mainForm_) return 0;
    return 1 + 2 * form.modalLevel_ + (form.StayOnTop() ? 1 : 0);
}

void Application::Raise(Form* form)
{
    auto it = std::find(forms_.begin(), forms_.end(), form);
    if (it == forms_.end()) return;
    forms_.erase(it);
    // Under the first shown form of a higher layer; the hidden ones keep whatever place they had.
    const size_t layer = Layer(*form);
    forms_.insert(std::find_if(forms_.begin(), forms_.end(),
                               [&](const Form* f) { return f->Visible() && Layer(*f) > layer; }),
                  form);
    shownFormsKnown_ = false;
    Invalidate();
}

void Application::Restack()
{
    std::stable_sort(forms_.begin(), forms_.end(),
                     [this](const Form* a, const Form* b) { return Layer(*a) < Layer(*b); });
    shownFormsKnown_ = false;
    Invalidate();
}

const std::vector<const Form*>& Application::ShownForms()
{
    if (!shownFormsKnown_) {
        shownForms_.clear();
        for (const Form* form : forms_)
            if (form->Visible()) shownForms_.push_back(form);
        shownFormsKnown_ = true;
    }
    return shownForms_;
}

void Application::FormShown(Form& form, bool wasVisible)
{
    const auto running = std::find(modalStack_.begin(), modalStack_.end(), &form);
    if (running != modalStack_.end()) {
        form.modalLevel_ = size_t(running - modalStack_.begin()) + 1;
    } else if (form.modalDisabled_ && !form.StayOnTop()) {
        // A screen the running modal screen found up, hidden to make way and shown again (the travel
        // screen after a fight): back in its place under that modal screen and the floating windows
        // open before it, and out of use until that modal screen ends.
    } else if (!wasVisible || form.modalDisabled_) {
        form.modalLevel_ = modalStack_.size();
        if (form.modalDisabled_) {
            form.enabled_ = true;
            form.modalDisabled_ = false;
        }
    }
    Raise(&form);
}

void Application::Activate(Form* form)
{
    if (form == activeForm_) return;
    activeForm_ = form;
    if (form && form->OnActivate) form->OnActivate();
}

Form* Application::FormToActivate() const
{
    if (!modalStack_.empty() && modalStack_.back()->Visible()) return modalStack_.back();
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->Visible() && (*it)->Enabled()) return *it;
    return nullptr;
}

void Application::FormHidden(Form* form)
{
    shownFormsKnown_ = false;
    if (hover_ && &hover_->Owner() == form) hover_ = nullptr;
    if (captured_ && &captured_->Owner() == form) ReleaseMouse();
    if (dragForm_ == form) dragForm_ = nullptr;
    Invalidate();
    if (activeForm_ == form) {
        activeForm_ = nullptr;
        Form* const before = form->keysBefore_;
        const bool backToBefore = before && before != form && Registered(before) && before->Visible() && before->Enabled();
        Activate(backToBefore ? before : FormToActivate());
    }
}

void Application::ReleaseMouse()
{
    captured_ = nullptr;
    pressed_ = nullptr;
    dragForm_ = nullptr;
}

void Application::RunModal(Form& form)
{
    if (form.modal_) throw std::logic_error("ShowModal on a form that is already modal: " + form.Name);
    if (!source_) throw std::logic_error("ShowModal without an event source: " + form.Name);

    // Modality disables what is usable now; forms shown later stay usable, and so do windows
    // hidden and shown again meanwhile.
    Form* const activeBefore = activeForm_;
    std::vector<Form*> disabled;
    for (Form* other : forms_) {
        if (other != &form && other->Visible() && other->Enabled()) {
            other->enabled_ = false;
            other->modalDisabled_ = true;
            disabled.push_back(other);
        }
    }
    form.enabled_ = true;
    form.modal_ = true;
    form.closeMarked_ = false;
    modalStack_.push_back(&form);
    ReleaseMouse();
    // The pointer is over a control the new form covers or disables: it has left it.
    SetHover(nullptr);

    // Undone also when a handler throws out of the nested loop.
    struct Unwind {
        Application& app;
        Form& form;
        std::vector<Form*>& disabled;
        ~Unwind()
        {
            form.modal_ = false;
            form.closeMarked_ = false;
            app.modalStack_.erase(std::remove(app.modalStack_.begin(), app.modalStack_.end(), &form),
                                  app.modalStack_.end());
            // What the form opened joins the level below; the windows open before it come back on top.
            for (Form* f : app.forms_) f->modalLevel_ = std::min(f->modalLevel_, app.modalStack_.size());
            app.Restack();
            for (Form* f : disabled)
                if (app.Registered(f) && f->modalDisabled_) {
                    f->enabled_ = true;
                    f->modalDisabled_ = false;
                }
            app.ReleaseMouse();
            app.Invalidate();
        }
    };
    {
        Unwind unwind{*this, form, disabled};
        form.Show();
        RunUntil([&] {
            if (terminated_) return true;
            if (!form.closeMarked_) return false;
            form.closeMarked_ = false;
            return CloseQueryPasses(form);
        });
        if (form.OnClose) form.OnClose();
    }
    // The keyboard goes back to the window that had it, when it still takes input.
    const bool backToBefore = activeBefore && activeBefore != &form && Registered(activeBefore) &&
                              activeBefore->Visible() && activeBefore->Enabled();
    if (backToBefore) Activate(activeBefore);
    form.Hide();
    if (!backToBefore) Activate(FormToActivate());
}

bool Application::CloseQueryPasses(Form& form)
{
    return !form.OnCloseQuery || form.OnCloseQuery();
}

void Application::CloseNow(Form& form)
{
    if (!CloseQueryPasses(form)) return;
    if (form.OnClose) form.OnClose();
    form.Hide();
    if (&form == mainForm_) terminated_ = true;
}

void Application::RunUntil(const std::function<bool()>& done)
{
    if (!source_) throw std::logic_error("the message loop has no event source");
    while (!done()) {
        if (quitPending_) {
            quitPending_ = false;
            throw ProgramQuit{};
        }
        if (DispatchPosted()) continue;
        if (FireDueTimer()) continue;
        if (dirty_) {
            dirty_ = false;
            source_->Redraw();
        }
        Event event;
        if (source_->Next(event, NextTimerDue())) Dispatch(event);
    }
}

void Application::Post(Form* form, int id, intptr_t param)
{
    {
        // Waking under the lock: the loop cannot swap or destroy its event source meanwhile.
        std::lock_guard lock(postedMutex_);
        posted_.push_back({form, id, param});
        if (source_) source_->Wake();
    }
    postedArrived_.notify_all();
}

bool Application::WaitForPosted(int realTimeoutMs)
{
    std::unique_lock lock(postedMutex_);
    return postedArrived_.wait_for(lock, std::chrono::milliseconds(realTimeoutMs), [this] { return !posted_.empty(); });
}

bool Application::DispatchPosted()
{
    Posted message;
    {
        std::lock_guard lock(postedMutex_);
        if (posted_.empty()) return false;
        message = posted_.front();
        posted_.pop_front();
    }
    if (Registered(message.form) && message.form->OnMessage) message.form->OnMessage(message.id, message.param);
    return true;
}

std::optional<uint64_t> Application::NextTimerDue() const
{
    std::optional<uint64_t> next;
    for (const Timer* t : armedTimers_)
        if (!t->firing_ && (!next || t->due_ < *next)) next = t->due_;
    return next;
}

bool Application::FireDueTimer()
{
    uint64_t now = Now();
    Timer* due = nullptr;
    for (Timer* t : armedTimers_)
        if (!t->firing_ && t->due_ <= now && (!due || t->due_ < due->due_)) due = t;
    if (!due) return false;
    due->due_ = now + uint64_t(due->interval_);
    if (!due->OnTimer) return true;
    due->firing_ = true;
    struct Done {
        Application& app;
        Timer* timer;
        ~Done()
        {
            if (std::find(app.timers_.begin(), app.timers_.end(), timer) != app.timers_.end()) timer->firing_ = false;
        }
    } done{*this, due};
    due->OnTimer(*due);
    return true;
}

void Application::PaintScreen(Canvas& canvas, const Rect& window)
{
    FitWindow(window);
    const std::optional<Rect> limit = canvas.Limit();
    const Rect area = limit ? limit->Intersect(window) : window;

    // From the top down: each form shows where no form above it paints every pixel.
    const std::vector<const Form*>& shown = ShownForms();
    std::vector<std::vector<Rect>> seen(shown.size());
    std::vector<Rect> open{area}, skyAlone{area};
    for (size_t i = shown.size(); i-- > 0;) {
        const Rect place = DesktopToWindow(shown[i]->ScreenRect());
        for (const Rect& piece : open)
            if (Rect part = piece.Intersect(place); !part.Empty()) seen[i].push_back(part);
        open = Subtract(open, DesktopToWindow(shown[i]->OpaqueArea()));
        skyAlone = Subtract(skyAlone, place);
    }
    const Tooltip& tooltip = Tooltip::Instance();
    if (tooltip.Shown()) skyAlone = Subtract(skyAlone, DesktopToWindow(tooltip.Bounds()));
    const bool skyShown = canvas.SetSky(skyName_, window);
    // Drawn where the window does not show it yet: a new sky went into the window's pixels as it was
    // decoded, and a repaint finds it beside the screens as a paint before left it.
    const std::vector<Rect> skyToDraw = canvas.SkyNotShownYet(area, open, skyAlone);

    canvas.SetTransform(1.0, 0, 0);
    for (const Rect& piece : skyToDraw) {
        if (skyShown) break;
        canvas.LimitTo(piece);
        canvas.DrawSky(piece);
    }
    canvas.SetTransform(scale_, origin_.x, origin_.y);
    for (size_t i = 0; i < shown.size(); ++i)
        for (const Rect& piece : seen[i]) {
            canvas.LimitTo(piece);
            shown[i]->Paint(canvas);
        }
    if (limit)
        canvas.LimitTo(*limit);
    else
        canvas.Unlimit();
    tooltip.Paint(canvas);
    canvas.SetTransform(1.0, 0, 0);
    canvas.PaintDone();
}

void Application::Invalidate(const Rect& desktopArea)
{
    dirty_ = true;
    if (desktopArea.Empty()) return;
    // Areas that overlap are drawn as one; beyond a few, all are.
    Rect area = desktopArea;
    for (auto it = damaged_.begin(); it != damaged_.end();) {
        if (it->Intersect(area).Empty()) {
            ++it;
            continue;
        }
        area = area.Union(*it);
        damaged_.erase(it);
        it = damaged_.begin();
    }
    damaged_.push_back(area);
    if (damaged_.size() > MostDamagedAreas) {
        for (const Rect& other : damaged_) area = area.Union(other);
        damaged_.assign(1, area);
    }
}

std::vector<Rect> Application::TakeDamagedAreas(const Rect& window)
{
    FitWindow(window);
    std::vector<Rect> areas;
    if (damagedAll_) {
        areas.push_back(window);
    } else {
        // Every drawing is cut at its control's area as mapped here, so nothing it draws reaches
        // beyond that area's pixels.
        for (const Rect& damaged : damaged_)
            if (const Rect area = DesktopToWindow(damaged).Intersect(window); !area.Empty()) areas.push_back(area);
    }
    damagedAll_ = false;
    damaged_.clear();
    return areas;
}

Point Application::WindowToDesktop(const Rect& window, int x, int y)
{
    FitWindow(window);
    return {int(std::floor((x - origin_.x) / scale_)), int(std::floor((y - origin_.y) / scale_))};
}
