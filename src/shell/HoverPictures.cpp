#include "shell/HoverPictures.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "shell/MessageBoxBase.h"

void HoverPictures::Add(int number, Image* picture, PictureFor pictureFor)
{
    buttons_[number] = {picture, std::move(pictureFor)};
    ResetWhenCovered(*picture);
}

void HoverPictures::Add(int number, Image* picture, const std::string& normal, const std::string& lit)
{
    Add(number, picture, [normal, lit](bool on) { return on ? lit : normal; });
}

void HoverPictures::Bind(int number, Control& control, std::function<void(Control&)> click)
{
    control.OnClick = std::move(click);
    control.OnMouseMove = [this, number](Control&, int, int) { Hover(number); };
    ResetWhenCovered(control);
}

// A box opened over the screen takes the pointer off its buttons: no button stays lit under it.
void HoverPictures::ResetWhenCovered(Control& control)
{
    control.OnMouseLeave = [this](Control&) {
        if (dynamic_cast<const MessageBoxForm*>(Application::Instance().TopModalForm())) Reset();
    };
}

void HoverPictures::BindReset(Control& control)
{
    control.OnMouseMove = [this](Control&, int, int) { Reset(); };
}

void HoverPictures::Show(int number, bool lit) const
{
    auto it = buttons_.find(number);
    if (it != buttons_.end()) it->second.picture->SetPicture(it->second.pictureFor(lit));
}

void HoverPictures::Hover(int number)
{
    if (state_ == number) return;
    Show(state_, false);
    Show(number, true);
    state_ = number;
}

void HoverPictures::Reset()
{
    if (state_ == 0) return;
    Show(state_, false);
    state_ = 0;
}

void HoverPictures::Refresh() const
{
    for (const auto& [number, button] : buttons_) Show(number, number == state_);
}
