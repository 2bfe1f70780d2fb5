// The layout kit. A screen that exists in a normal and a large layout is one class built from a
// ScreenLayout: its controls are given in the normal layout's coordinates and placed through the
// description, which scales them, except the few that the large layout places by hand, and which
// names the large layout's pictures by its rules. The large class only passes the large description.
#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class Form;

// The size of a layout in percent of the normal one.
inline constexpr int32_t NormalLayoutPercent = 100;
inline constexpr int32_t LargeLayoutPercent = 150;

// A control that this layout does not place at its normal rectangle scaled.
struct ControlPlace {
    const char* control;
    Rect bounds;
};

// A picture whose name this layout changes at its end: every name that ends in `normalEnding`
// ends in `layoutEnding` instead (a whole name is an ending too).
struct PictureRename {
    const char* normalEnding;
    const char* layoutEnding;
};

struct ScreenLayout {
    const char* formName;
    int32_t scalePercent = NormalLayoutPercent;
    const char* picturePrefix = "";    // before the names of bars, gauges and buttons ("BG_")
    const char* pictureSuffix = "";    // between the stem and the ending of icons and backgrounds ("Big")
    std::span<const ControlPlace> places{};
    std::span<const PictureRename> renames{};

    int32_t Scale(int32_t normal) const;
    Point Scale(Point normal) const;
    Rect Scale(const Rect& normal) const;
    // Where the control goes: its own rectangle in this layout, else its normal one scaled.
    Rect Place(std::string_view control, const Rect& normal) const;

    std::string Prefixed(std::string_view picture) const;
    std::string Suffixed(std::string_view stem, std::string_view ending) const;
    std::string Renamed(std::string_view picture) const;
};

// Start-up chose the large layout.
bool LargeLayoutInUse();

// Of the two windows of a screen, the one of the layout in use; null before start-up created them.
template <class Screen, class LargeScreen>
Screen* ScreenOfLayoutInUse(Screen* normal, LargeScreen* large)
{
    return LargeLayoutInUse() ? large : normal;
}

// Either window of a screen is on the desktop.
bool AnyLayoutVisible(const Form& normal, const Form& large);
