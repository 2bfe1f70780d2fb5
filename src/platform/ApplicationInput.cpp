// Input dispatch: hit testing, hover, clicks and double clicks, mouse capture, dragging by the title
// bar or the surface
// and the keyboard.
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Tooltip.h"

void Application::Dispatch(const Event& event)
{
    switch (event.type) {
    case EventType::MouseMove:
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseWheel:
        DispatchMouse(event);
        break;
    case EventType::KeyDown:
    case EventType::TextInput:
        DispatchKey(event);
        break;
    case EventType::CloseRequest:
        CloseRequest();
        break;
    case EventType::QuitRequest:
        Quit();
        break;
    }
}

Form* Application::FormAt(int x, int y) const
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->Visible() && (*it)->ScreenRect().Contains(x, y)) return *it;
    return nullptr;
}

void Application::DispatchMouse(const Event& event)
{
    if (dragForm_) {
        if (event.type == EventType::MouseMove) {
            // A window dragged to the desktop's edge stops there, whole and in reach.
            dragForm_->SetPosition(event.x - dragOffset_.x, event.y - dragOffset_.y);
            dragForm_->KeepOnDesktop();
        }
        else if (event.type == EventType::MouseUp && event.button == MouseButton::Left)
            dragForm_ = nullptr;
        return;
    }
    Form* form = FormAt(event.x, event.y);
    bool usable = form && form->Enabled();
    Control* target = captured_ ? captured_ : (usable ? form->ControlAt(event.x, event.y) : nullptr);

    switch (event.type) {
    case EventType::MouseMove:
        SetHover(target);
        Tooltip::Instance().MouseMoved(target, event.x, event.y);
        if (target && target->OnMouseMove) {
            Rect r = target->ScreenRect();
            target->OnMouseMove(*target, event.x - r.x, event.y - r.y);
        }
        break;
    case EventType::MouseDown:
        if (usable) MouseDown(form, target, event);
        break;
    case EventType::MouseUp:
        MouseUp(target, event);
        break;
    case EventType::MouseWheel:
        if (usable)
            for (Control* c = target; c != nullptr; c = c->Parent())
                if (c->Wheel(event.clicks)) break;
        break;
    default:
        break;
    }
}

void Application::MouseDown(Form* form, Control* target, const Event& event)
{
    Tooltip::Instance().MousePressed();
    if (form != mainForm_) Raise(form);
    Activate(form);
    if (!captured_ && TitleBarPress(form, event)) return;
    if (!target) {
        // The form's own surface, where no control lies, moves a form that asks for it.
        if (!captured_ && form->DragBySurface() && event.button == MouseButton::Left) StartDrag(form, event);
        return;
    }
    if (target->CanFocus()) form->SetFocus(target);
    captured_ = target;
    dispatching_ = target;
    Rect r = target->ScreenRect();
    int x = event.x - r.x;
    int y = event.y - r.y;
    target->MousePressed(event.button, x, y);
    if (!dispatching_) return;
    if (event.button == MouseButton::Left) {
        // The second press of a double click gives OnDblClick and no click of its own; in a quick
        // run of presses the third is a single click again, the fourth a double click, and so on.
        bool doubleClick = event.clicks >= 2 && event.clicks % 2 == 0 && target == lastPressed_;
        lastPressed_ = target;
        if (doubleClick) {
            pressed_ = nullptr;
            if (target->OnDblClick) target->OnDblClick(*target);
            if (!dispatching_) return;
        } else {
            pressed_ = target;
        }
    }
    if (target->OnMouseDown) target->OnMouseDown(*target, event.button, x, y);
    dispatching_ = nullptr;
}

// A press on the title bar: its close box closes the form as the program closes it (OnClose, with
// none of what the window's own "Close" button adds), the rest of it moves the form.
bool Application::TitleBarPress(Form* form, const Event& event)
{
    if (form->Border() != FormBorder::TitleBar) return false;
    const Rect outer = form->ScreenRect();
    if (!Rect{outer.x, outer.y, outer.w, Form::TitleBarHeight}.Contains(event.x, event.y)) return false;
    if (event.button != MouseButton::Left) return true;
    if (form->CloseBoxRect().Contains(event.x, event.y))
        form->Close();
    else
        StartDrag(form, event);
    return true;
}

void Application::StartDrag(Form* form, const Event& event)
{
    if (form->OnDragQuery && !form->OnDragQuery()) return;
    dragForm_ = form;
    dragOffset_ = {event.x - form->Left(), event.y - form->Top()};
}

void Application::MouseUp(Control* target, const Event& event)
{
    if (captured_ == target) captured_ = nullptr;
    if (!target) return;
    dispatching_ = target;
    Rect r = target->ScreenRect();
    if (event.button == MouseButton::Left && pressed_ == target) {
        pressed_ = nullptr;
        if (r.Contains(event.x, event.y) && target->OnClick) target->OnClick(*target);
        if (!dispatching_) return;
    }
    if (target->OnMouseUp) target->OnMouseUp(*target, event.button, event.x - r.x, event.y - r.y);
    dispatching_ = nullptr;
}

void Application::SetHover(Control* control)
{
    if (control == hover_) return;
    Control* old = hover_;
    hover_ = control;
    if (old && old->OnMouseLeave) old->OnMouseLeave(*old);
}

Form* Application::KeyboardForm() const
{
    if (activeForm_ && activeForm_->Visible() && activeForm_->Enabled()) return activeForm_;
    return TopModalForm();
}

void Application::DispatchKey(const Event& event)
{
    if (event.type == EventType::KeyDown && event.key == Keys::F4 && (event.shift & ShiftAlt)) {
        CloseRequest();
        return;
    }
    Form* form = KeyboardForm();
    if (!form) return;
    Control* focused = form->FocusedControl();
    bool focusUsable = focused && focused->Showing() && focused->Enabled();
    if (event.type == EventType::TextInput) {
        if (focusUsable) focused->TextInput(event.text);
        return;
    }
    int key = event.key;
    if (form->OnKeyDown) form->OnKeyDown(key, event.shift);
    // The form's handler may have closed or refocused; look again.
    focused = Registered(form) ? form->FocusedControl() : nullptr;
    if (key != 0 && focused && focused->Showing() && focused->Enabled()) {
        if (focused->OnKeyDown) {
            focused->OnKeyDown(*focused, key, event.shift);
            if (!Registered(form) || form->FocusedControl() != focused) return;
        }
        if (key != 0) focused->KeyDown(key, event.shift);
    }
    if (key == 0 || event.shift != ShiftNone || !Registered(form)) return;
    if (Control* control = form->KeyControl(key))
        Press(*control);
    else if (key == Keys::Escape && form->EscapeCloses())
        form->Close();
}

// A key that stands for a control acts as a click on it, or as a press for the controls that
// answer the press.
void Application::Press(Control& control)
{
    dispatching_ = &control;
    if (control.OnClick)
        control.OnClick(control);
    else if (control.OnMouseDown)
        control.OnMouseDown(control, MouseButton::Left, 0, 0);
    dispatching_ = nullptr;
}

void Application::CloseRequest()
{
    Form* screen = TopModalForm() ? TopModalForm() : mainForm_;
    if (!screen) {
        Terminate();
        return;
    }
    if (OnCloseRequest && OnCloseRequest(*screen)) return;
    screen->Close();
}
