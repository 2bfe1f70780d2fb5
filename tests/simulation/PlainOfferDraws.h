// The mission offers' draws made one after another as their loops give them, nothing listed ahead,
// kept or skipped: what a round of offers must draw exactly as.
#pragma once

#include "simulation/OfferDraws.h"
#include "simulation/TargetPicks.h"
#include "state/Random.h"
#include "state/Variables.h"

#include <vector>

class PlainOfferDraws final : public OfferDraws {
public:
    int32_t Location(const DrawableLocations& hits, int32_t draws) override
    {
        // Each miss uses up one random number, as many as `draws` in all; 0 means that no draw
        // hit.
        for (int32_t i = 0; i < draws; ++i)
            if (const int32_t l = Random(LocationDrawRange); hits[size_t(l)]) return l;
        return 0;
    }

    int32_t WormholeTarget(int32_t attacker, int32_t target) override
    {
        return PickWormholeTargetSystem(attacker, target);
    }

    int32_t BountyTarget(int32_t here, int32_t draws, const TakenTarget& taken) override
    {
        int32_t t = 0;
        // A taken system counts as 0 and the loop goes on. When the draws run out, the last result
        // stands, so the answer may be 0 or `here` itself.
        for (int32_t i = 0; i < draws; ++i) {
            t = SystemOfFaction(Random(4) + 1);
            if (taken(t)) t = 0;
            if (t != 0 && t != here) break;
        }
        return t;
    }

    int32_t SupplyTarget(int32_t faction, int32_t here, int32_t draws, const TakenTarget& taken) override
    {
        int32_t t = 0;
        for (int32_t i = 0; i < draws; ++i) {
            t = SystemOfFaction(faction);
            if (taken(t)) t = 0;
            // Unlike BountyTarget, 0 does not lead to another draw: with `here` above 0, a taken
            // system ends the loop and gives 0.
            if (t != here) break;
        }
        return t;
    }

    int32_t DutyTarget(int32_t owner, int32_t related, int32_t attempts, const DutyJoin& joins) override
    {
        int32_t q = 0;
        for (int32_t attempt = 0; attempt < attempts; ++attempt) {
            // Without a related faction q keeps its value from the attempt before. In either case
            // about one attempt in four then replaces it by 1 to 5.
            if (related != 0) q = related;
            if (Random(100) < 25) q = Random(5) + 1;
            int32_t t = PickWormholeTargetSystem(owner, q);
            if (t < 0 || t > LastSystem) t = 0;
            if (joins(q, t)) return t;
        }
        return 0;
    }

private:
    static int32_t SystemOfFaction(int32_t faction)
    {
        std::vector<int32_t> systems;
        ListSystemsOfFaction(faction, systems);
        RandomRun draw;
        return PickCandidate(systems, draw);
    }
};
