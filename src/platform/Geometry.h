// Small value types of the window layer: rectangles, colours, mouse buttons and keys.
#pragma once

#include <cstdint>
#include <vector>

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
    Rect Intersect(const Rect& o) const;
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect Union(const Rect& o) const;
    Point Centre() const { return {x + w / 2, y + h / 2}; }
    bool operator==(const Rect&) const = default;
};

// The parts of the pieces that `cut` leaves uncovered, as rectangles that do not overlap.
std::vector<Rect> Subtract(const std::vector<Rect>& pieces, const Rect& cut);

struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    // The screens give colours as blue-green-red integers (0x00BBGGRR).
    static constexpr Color FromBgr(int32_t bgr)
    {
        return {uint8_t(bgr & 0xFF), uint8_t((bgr >> 8) & 0xFF), uint8_t((bgr >> 16) & 0xFF)};
    }
    constexpr uint32_t Rgb() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Grey{128, 128, 128};
inline constexpr Color Silver{192, 192, 192};
inline constexpr Color Yellow{255, 255, 0};
} // namespace Colors

enum class MouseButton { Left, Right, Middle };

// Modifier keys held with a key or mouse event.
enum ShiftState : unsigned { ShiftNone = 0, ShiftShift = 1, ShiftCtrl = 2, ShiftAlt = 4 };

// Key codes follow the virtual-key numbers the screens test against; letters and digits are their
// upper-case ASCII codes.
namespace Keys {
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int PageUp = 0x21;
inline constexpr int PageDown = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Delete = 0x2E;
inline constexpr int F1 = 0x70;
inline constexpr int F4 = 0x73;
inline constexpr int F11 = 0x7A;
} // namespace Keys
