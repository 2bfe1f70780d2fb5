// Choices drawn from a picture's seed: the same seed and index always give the same number.
#pragma once

#include <cstdint>

// A number from 0 to 1 for the i-th choice.
inline float Pick(uint64_t seed, int i)
{
    uint64_t h = seed ^ (uint64_t(uint32_t(i)) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 31, h *= 0xBF58476D1CE4E5B9ull, h ^= h >> 29;
    return float(h & 0xFFFF) / 65535.0f;
}
