// Seeds the generator so that its next draws are the ones a test needs: the way to make a roll of
// the combat rules come out as the case wants.
#pragma once

#include "state/Random.h"

#include <cstdint>
#include <functional>
#include <vector>

// Seeds with the first seed whose next `count` draws of Random(100) satisfy `wanted`, and leaves
// the generator just seeded; returns that seed.
inline uint64_t SeedForDraws(size_t count, const std::function<bool(const std::vector<int32_t>&)>& wanted)
{
    std::vector<int32_t> draws(count);
    for (uint64_t seed = 1;; ++seed) {
        SeedRandom(seed);
        for (int32_t& draw : draws) draw = Random(100);
        if (wanted(draws)) {
            SeedRandom(seed);
            return seed;
        }
    }
}

inline uint64_t SeedWithFirstRoll(const std::function<bool(int32_t)>& wanted)
{
    return SeedForDraws(1, [&](const std::vector<int32_t>& draws) { return wanted(draws[0]); });
}
