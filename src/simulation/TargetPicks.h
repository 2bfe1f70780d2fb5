// Random picks of star systems shared by the faction war and the mission offers. Both only read
// the star-system and location tables.
#pragma once

#include "state/Random.h"
#include "state/Variables.h"

#include <cstdint>
#include <vector>

// A random system owned by `target` that a wormhole of one of `attacker`'s systems leads to;
// with target 0 any destination that is not a capital. A destination reached by several wormholes
// counts as often. 0 when there is none.
int32_t PickWormholeTargetSystem(int32_t attacker, int32_t target);
// Its two halves, for callers that draw from the same pair many times: the destinations in the
// order it lists them (into `candidates`, replacing what it held), and the draw among them (with
// the same random draws, taken from `draw`).
void ListWormholeTargetCandidates(int32_t attacker, int32_t target, std::vector<int32_t>& candidates);
int32_t PickWormholeTarget(const std::vector<int32_t>& candidates, RandomRun& draw);

// The existing systems the faction owns, in order (into `systems`, replacing what it held).
void ListSystemsOfFaction(int32_t faction, std::vector<int32_t>& systems);

// One of the candidates, drawn with `draw`; 0 when there is none. No draw for a single candidate:
// seeded runs depend on it. Inline: the mission offers pick in loops of a thousand attempts.
inline int32_t PickCandidate(const std::vector<int32_t>& candidates, RandomRun& draw)
{
    if (candidates.empty()) return 0;
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<size_t>(draw(static_cast<int32_t>(candidates.size())))];
}

inline int32_t PickWormholeTarget(const std::vector<int32_t>& candidates, RandomRun& draw)
{
    const int32_t picked = PickCandidate(candidates, draw);
    return picked >= 0 && picked <= LastSystem ? picked : 0;
}
