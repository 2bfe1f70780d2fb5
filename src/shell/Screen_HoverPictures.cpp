/*
 * Keeps at most one picture button of a screen lit. Bind and BindReset hook the mouse moves of
 * controls to Hover and Reset, which compare with the shared state, swap pictures through Show and
 * then store the new number. Each set also enters itself in a global registry while it lives,
 * which ForEachFace walks.
 */
#include "shell/Screen_HoverPictures.h"

#include "platform/Control.h"
#include "platform/Image.h"

#include <set>

namespace {
// Never destroyed: a screen that outlives the static objects' tear-down still leaves it.
std::set<const HoverPictures*>& LiveSets()
{
    // Made on the first call, so a set built during static initialisation finds it ready.
    static auto* sets = new std::set<const HoverPictures*>;
    return *sets;
}
} // namespace

// A new set shows its buttons plain: none is lit.
HoverPictures::HoverPictures(int32_t& state) : state_(&state)
{
    *state_ = 0;
    LiveSets().insert(this);
}

HoverPictures::~HoverPictures()
{
    LiveSets().erase(this);
}

void HoverPictures::ForEachFace(const std::function<void(const Image& button, const std::string& face)>& each)
{
    for (const HoverPictures* set : LiveSets())
        for (const auto& [number, button] : set->buttons_)
            for (bool lit : {false, true}) each(*button.picture, button.pictureFor(lit));
}

void HoverPictures::Add(int number, Image* picture, PictureFor pictureFor)
{
    // Adding a number again replaces its entry; no picture is loaded until Show runs.
    buttons_[number] = {picture, std::move(pictureFor)};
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
    if (pressOn == PressOn::Click)
        control.OnClick = std::move(press);
    else
        control.OnMouseDown = [press = std::move(press)](Control& sender, MouseButton, int, int) { press(sender); };
    // Looks at route_ on each move, so a route set after Bind still takes effect. The captured
    // pointer requires the set to outlive the control's use of this handler.
    control.OnMouseMove = [this, number](Control&, int, int) {
        if (route_)
            route_(number);
        else
            Hover(number);
    };
}

void HoverPictures::BindReset(Control& control)
{
    control.OnMouseMove = [this](Control&, int, int) { Reset(); };
}

void HoverPictures::Show(int number, bool lit) const
{
    auto it = buttons_.find(number);
    // Number 0 or one never added is skipped, so Hover can put out "none" without a special case.
    if (it != buttons_.end()) it->second.picture->SetPicture(it->second.pictureFor(lit));
}

void HoverPictures::Hover(int number)
{
    // Stops repeated moves over the lit button from loading its picture again. From 2 to 3, button
    // 2 turns plain, 3 lights and the state becomes 3.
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
    for (const auto& [number, button] : buttons_) Show(number, number == *state_);
}
