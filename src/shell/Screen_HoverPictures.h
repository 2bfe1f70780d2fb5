// Picture buttons that show another picture once the mouse has moved over them. The number of the lit
// button (0 for none) lives in a state the screen owns, so it can outlive a closed screen. Leaving a
// button changes nothing: a button stays lit until the pointer moves over another button or over one
// of the areas a screen binds to put the light out (its background, where the screen has one).
// A disabled control takes no pointer, so a button lights through whichever of its controls is still
// enabled: a picture under a disabled caption lights as any other.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class Control;
class Image;

class HoverPictures {
public:
    // The picture of a button, lit (under the mouse) or not.
    using PictureFor = std::function<std::string(bool lit)>;
    // Which mouse action presses a button: most answer a click, a few the press of any button.
    enum class PressOn { Click, MouseDown };

    explicit HoverPictures(int32_t& state);
    ~HoverPictures();
    HoverPictures(const HoverPictures&) = delete;
    HoverPictures& operator=(const HoverPictures&) = delete;

    // The same two files for every state of the button.
    static PictureFor Pair(const std::string& normal, const std::string& lit);
    // Keeps the hover state in another place from now on (some screens keep it in a control's tag).
    void KeepStateIn(int32_t& state) { state_ = &state; }
    // A screen whose hover does more than swap pictures routes the moves over its buttons here;
    // the routine calls Hover itself.
    void RouteHoverThrough(std::function<void(int number)> hover) { route_ = std::move(hover); }

    // Buttons are numbered by the screen (from 1, not necessarily in order).
    void Add(int number, Image* picture, PictureFor pictureFor);
    void Add(int number, Image* picture, const std::string& normal, const std::string& lit);

    // The control (the button's picture or its caption) acts as button `number`: a move over it
    // lights the button, a press runs `press`.
    void Bind(int number, Control& control, std::function<void(Control&)> press, PressOn pressOn = PressOn::Click);
    // A move over the control takes the highlight away.
    void BindReset(Control& control);

    // The mouse is over button `number`: the previously lit one goes back to its plain picture, and
    // this one lights up.
    void Hover(int number);
    // Takes the highlight away, if any.
    void Reset();
    // Loads the picture of each button as its state and the hover state say.
    void Refresh() const;
    int32_t State() const { return *state_; }

    // Every face a button of any set alive can show as things stand, plain and lit, with the
    // button's picture: the picture census walks the screens' sets once start-up has made them.
    static void ForEachFace(const std::function<void(const Image& button, const std::string& face)>& each);

private:
    struct Button {
        Image* picture;
        PictureFor pictureFor;
    };
    int32_t* state_;
    std::map<int, Button> buttons_;
    std::function<void(int)> route_;

    void Show(int number, bool lit) const;
};
