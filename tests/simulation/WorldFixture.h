// A small hand-built galaxy for the world-simulation tests: cleared state, the trade goods, a seeded
// generator, and helpers that lay out systems, planets and wormholes.
#pragma once

#include <cstdint>
#include <gtest/gtest.h>

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;

    // An existing system with a name, owner and type; returns it.
    static int32_t MakeSystem(int32_t s, int32_t owner, int32_t type = 1);
    // An existing location of a kind (1..6 planet, -1 wormhole, -3 hideout) at slot l.
    static void MakeLocation(int32_t s, int32_t l, int32_t kind, int32_t owner = 0);
    // A pair of wormholes: location l of s leads to d and location back of d leads to s.
    static void Link(int32_t s, int32_t l, int32_t d, int32_t back);
    // An active news item of a type at system s (fields 13 and 14) with days left.
    static int32_t AddNews(int32_t type, int32_t s, int32_t subject = 0, int32_t daysLeft = 100);
    // Chooses option `option` at the location's story step and gives it one market effect.
    static void SetLocationEffect(int32_t s, int32_t l, int32_t option, int32_t kind, int32_t amount, int32_t good);
};
