// The draws of the mission offers that repeat many times, each defined by the plain loop its comment
// gives: whatever way a kind of draws takes, it returns what that loop returns and leaves the game's
// generator where the loop leaves it.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>

// A location draw gives one of the locations 0..9 of a system; those it may hit.
inline constexpr int32_t LocationDrawRange = 10;
using DrawableLocations = std::bitset<LocationDrawRange>;
// Whether a system drawn as a target is already another offer's.
using TakenTarget = std::function<bool(int32_t system)>;
// Whether the player may report for duty with faction q at the siege of system t.
using DutyJoin = std::function<bool(int32_t q, int32_t t)>;

class OfferDraws {
public:
    virtual ~OfferDraws() = default;

    // Up to `draws` times R(10), until it gives a location that `hits` holds; 0 when none did.
    virtual int32_t Location(const DrawableLocations& hits, int32_t draws) = 0;
    // PickWormholeTargetSystem(attacker, target).
    virtual int32_t WormholeTarget(int32_t attacker, int32_t target) = 0;
    // Up to `draws` times: a faction R(4) + 1 and one of its systems drawn (ListSystemsOfFaction,
    // PickCandidate), taken as 0 when `taken` says so, until it is neither 0 nor `here`. The last one.
    virtual int32_t BountyTarget(int32_t here, int32_t draws, const TakenTarget& taken) = 0;
    // Up to `draws` times one system of `faction` drawn so, taken as 0 when `taken` says so, until
    // it is not `here`. The last one.
    virtual int32_t SupplyTarget(int32_t faction, int32_t here, int32_t draws, const TakenTarget& taken) = 0;
    // Report for Duty's `attempts`: the faction q, `related` when not 0, drawn anew as R(5) + 1 when
    // R(100) gives under 25; t = PickWormholeTargetSystem(owner, q), 0 outside the systems; the first
    // t that `joins` takes; 0 when none does.
    virtual int32_t DutyTarget(int32_t owner, int32_t related, int32_t attempts, const DutyJoin& joins) = 0;
};
