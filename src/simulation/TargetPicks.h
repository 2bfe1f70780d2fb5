// Random picks of star systems shared by the faction war and the mission offers. Both only read
// the star-system and location tables.
#pragma once

#include <cstdint>
#include <vector>

// A random system owned by `target` that a wormhole of one of `attacker`'s systems leads to;
// with target 0 any destination that is not a capital. A destination reached by several wormholes
// counts as often. 0 when there is none.
int32_t PickWormholeTargetSystem(int32_t attacker, int32_t target);
// Its two halves, for callers that draw from the same pair many times: the destinations in the
// order it lists them (into `candidates`, replacing what it held), and the draw among them (with
// the same random draws).
void ListWormholeTargetCandidates(int32_t attacker, int32_t target, std::vector<int32_t>& candidates);
int32_t PickWormholeTarget(const std::vector<int32_t>& candidates);
// A random existing system owned by the faction; 0 when it owns none.
int32_t PickRandomSystemOfFaction(int32_t faction);
