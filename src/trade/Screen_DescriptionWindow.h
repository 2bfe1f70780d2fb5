// The look that the info window and the galaxy system window share: a movable stay-on-top window
// holding one black panel with a title, a picture, a name, a faction line, a class line and a
// description. Each window names these controls its own way.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <array>
#include <cstdint>

struct TargetText;

struct DescriptionNames {
    const char* form;
    const char* caption;
    int clientWidth;
    const char* title;
    const char* picture;
    const char* faction;
    Rect nameBounds;          // the windows centre the name over slightly different widths
    const char* closeCaption;
    // The areas that take the "Close" button's highlight away: the large one over the panel, then
    // the three at the button's edges.
    std::array<const char*, 4> hoverResets;
    int32_t* hoverState;      // 1 while "Close" is lit
};

class DescriptionWindow : public Form {
public:
    Panel* TargetDescriptionPanel;   // hidden until the window opens
    Label* Title;
    Image* Picture;
    Label* PlaceName;                // "Label47" in both windows
    Label* FactionLine;
    Label* ClassLine;                // "Label48" in both windows
    Label* Description;              // "Label52" in both windows

    // Writes a described target; the title is the caller's.
    void ShowTarget(const TargetText& target);

protected:
    explicit DescriptionWindow(const DescriptionNames& names);

    // The "Close" button: picture Popup_Target_Interface6 with its caption.
    virtual void CloseButtonClick() = 0;

private:
    HoverPictures hover_;
};
