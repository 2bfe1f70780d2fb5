// A push button with a caption ("&&" shows as "&"), drawn raised (or flat with a rim, as its look
// says), greyed when disabled.
#pragma once

#include "platform/TextControl.h"

#include <string>

class Button : public TextControl {
public:
    Button(Form& owner, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    void Paint(Canvas& canvas, const Rect& screen) override;

private:
    std::string caption_;
};
