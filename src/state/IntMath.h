// Integer rules shared by all game code: values are signed 32-bit, "div" truncates toward zero
// (as C++ division does), and money and points saturate instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

inline constexpr int32_t MaxInt32 = std::numeric_limits<int32_t>::max();
inline constexpr int32_t MinInt32 = std::numeric_limits<int32_t>::min();

// A wide value clamped into the 32-bit range.
constexpr int32_t Clamp32(int64_t value)
{
    return value > MaxInt32 ? MaxInt32 : value < MinInt32 ? MinInt32 : static_cast<int32_t>(value);
}

// p percent of x: x * p div 100, computed wide.
constexpr int32_t Percent(int32_t x, int32_t p)
{
    return Clamp32(static_cast<int64_t>(x) * p / 100);
}

// The share of a whole in per cent: value * 100 div whole, computed wide, a whole of 0 or less
// counting as 1.
constexpr int32_t PercentOfWhole(int32_t value, int32_t whole)
{
    return Clamp32(static_cast<int64_t>(value) * 100 / (whole > 0 ? whole : 1));
}

constexpr int32_t SatAdd(int32_t a, int32_t b)
{
    return Clamp32(static_cast<int64_t>(a) + b);
}

constexpr int32_t SatSub(int32_t a, int32_t b)
{
    return Clamp32(static_cast<int64_t>(a) - b);
}

constexpr int32_t SatMul(int32_t a, int32_t b)
{
    return Clamp32(static_cast<int64_t>(a) * b);
}

// Adds to a stored value in place, saturating.
inline void SatAddTo(int32_t& target, int32_t amount)
{
    target = SatAdd(target, amount);
}
