/*
 * Lights the picture of the button under the pointer and puts the former one back, so that one
 * numbered button at most is lit. The lit number lives behind state_, with 0 for none, so 0 can't
 * serve as a button's number. Add registers the pictures, Bind ties a control's mouse events to a
 * number, and Hover and Reset change the state.
 */
#include "shell/HoverPictures.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "shell/MessageBoxBase.h"

void HoverPictures::Add(int number, Image* picture, PictureFor pictureFor)
{
    buttons_[number] = {picture, std::move(pictureFor)};
    ResetWhenCovered(*picture);
}

HoverPictures::PictureFor HoverPictures::Pair(const std::string& normal, const std::string& lit)
{
    return [normal, lit](bool on) { return on ? lit : normal; };
}

void HoverPictures::Add(int number, Image* picture, const std::string& normal, const std::string& lit)
{
    Add(number, picture, Pair(normal, lit));
}

void HoverPictures::Bind(int number, Control& control, std::function<void(Control&)> press, PressOn pressOn)
{
    // On mouse down the press runs for whichever mouse button went down, as the button and
    // position are dropped.
    if (pressOn == PressOn::Click)
        control.OnClick = std::move(press);
    else
        control.OnMouseDown = [press = std::move(press)](Control& sender, MouseButton, int, int) { press(sender); };
    control.OnMouseMove = [this, number](Control&, int, int) {
        // A route, when set, receives the number instead, and nothing is lit here unless it leads
        // back to Hover().
        if (route_)
            route_(number);
        else
            Hover(number);
    };
    ResetWhenCovered(control);
}

// A box opened over the screen takes the pointer off its buttons: no button stays lit under it.
// A box's own buttons keep their light while the pointer moves within the box.
void HoverPictures::ResetWhenCovered(Control& control)
{
    control.OnMouseLeave = [this](Control& left) {
        // With no modal form open the cast yields null, and the light stays as it is.
        const Form* top = Application::Instance().TopModalForm();
        if (top != &left.Owner() && dynamic_cast<const MessageBoxForm*>(top)) Reset();
    };
}

void HoverPictures::BindReset(Control& control)
{
    control.OnMouseMove = [this](Control&, int, int) { Reset(); };
}

void HoverPictures::Show(int number, bool lit) const
{
    auto it = buttons_.find(number);
    // Numbers without a picture are skipped, which lets Hover() switch off number 0 when nothing
    // was lit.
    if (it != buttons_.end()) it->second.picture->SetPicture(it->second.pictureFor(lit));
}

void HoverPictures::Hover(int number)
{
    // Moves within the same button end here, so its picture isn't set again on every mouse event.
    if (*state_ == number) return;
    Show(*state_, false);
    Show(number, true);
    *state_ = number;
}

void HoverPictures::Reset()
{
    if (*state_ == 0) return;
    Show(*state_, false);
    *state_ = 0;
}

void HoverPictures::Refresh() const
{
    // Asks each button for its picture anew, for when the result of pictureFor has changed while
    // the lit number has not.
    for (const auto& [number, button] : buttons_) Show(number, number == *state_);
}
