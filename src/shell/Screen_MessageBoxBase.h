// What every message box shares: picture buttons that swap to their highlighted picture when the
// mouse comes over them, transparent areas that take the highlight away again, the click that
// answers and closes, and the close lock that refuses every other way of closing.
//
// A box's constructor lays out its controls, adds its buttons (numbered from 1 in the order
// added) and binds the captions and areas that belong to them; the handlers live here once.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_CloseLock.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/MessageBoxService.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Image;
class Label;
class Shape;

class MessageBoxForm : public Form {
public:
    // How a box answers: which close lock its buttons open (none for a box without one), which
    // answer integer gets the button's number, whether a click plays the button sound and whether
    // it takes the highlight away at once (else it stays until the mouse passes an area).
    struct Rules {
        uint8_t* closeLock = nullptr;
        int32_t* answer = nullptr;
        bool sound = true;
        bool restoreOnClick = true;
    };

    MessageBoxForm(std::string name, int clientWidth, int clientHeight, Rules rules);

    // Counts the times the box was shown, so that a headless run tells one showing from the next.
    int ShowCount() const { return showCount_; }
    // 0 while no button is highlighted, else the number of the highlighted one.
    int32_t HoverState() const { return hover_.State(); }
    int ButtonCount() const { return int(buttons_.size()); }
    Image& ButtonPicture(int button) const { return *buttons_.at(size_t(button - 1)).picture; }
    // Whether the button takes a click (FMessage2's options can be disabled through their label).
    bool ButtonAvailable(int button) const;

    virtual BoxContent Content() const = 0;

    // The handlers shared by every box.
    void ButtonMouseMove(int button);
    void UnhighlightMouseMove();
    void ButtonClick(int button);
    // The button that a key answers with, 0 for none.
    int KeyAnswer(int key) const;

protected:
    // A picture button; returns its picture control.
    Image* AddButton(const std::string& name, const Rect& bounds, const std::string& normalPicture,
                     const std::string& highlightedPicture);
    // A caption or area that acts as part of the button: a click answers, a move highlights.
    void BindToButton(Control& control, int button);
    // A click on the button is ignored while this control (its caption) is disabled.
    void GateButton(int button, const Control& gate);
    // A transparent area (or a picture) over which a mouse move removes the highlight.
    Image* AddUnhighlightArea(const std::string& name, const Rect& bounds);
    void BindUnhighlight(Control& control);
    // Some boxes keep their hover state in the tag of their button picture.
    void KeepHoverStateIn(int32_t& slot) { hover_.KeepStateIn(slot); }
    // For a box whose hover does more than light the button under the mouse.
    HoverPictures& ButtonHover() { return hover_; }
    // Called on a click that answers, before the box closes.
    virtual void Answered(int) {}

    // The common look: a frame, a title, a body text and a button caption.
    Shape* AddFrame();
    Label* AddText(const std::string& name, const Rect& bounds, int points, unsigned style, Color color);
    Label* AddTopic(const std::string& name, const Rect& bounds);
    Label* AddBodyText(const std::string& name, const Rect& bounds);
    // The caption on a picture button, part of that button.
    Label* AddButtonCaption(const std::string& name, const Rect& bounds, const std::string& caption, int button);
    // The small proportional picture (93 x 87) at the top left of the experience and loot messages.
    Image* AddNotePicture();
    static std::string CaptionOf(const Label* label);
    static std::string PictureOf(const Image* image);

private:
    struct BoxButton {
        Image* picture;
        const Control* gate = nullptr;
    };

    Rules rules_;
    std::optional<CloseLock> closeLock_;
    std::vector<BoxButton> buttons_;
    int32_t hoverState_ = 0;
    HoverPictures hover_{hoverState_};
    int showCount_ = 0;
};
