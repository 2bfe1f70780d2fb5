// A round of mission offers: every board filled once, while the systems, their owners and their
// wormholes stay as they are. The round lists what its draws choose among (each faction's systems,
// each pair of factions' wormhole targets) once, keeps the lists for its life, and skips the draws
// that cannot come to anything, leaving the generator where they would.
#pragma once

#include "simulation/OfferDraws.h"
#include "state/Random.h"
#include "state/Variables.h"

#include <array>
#include <cstdint>
#include <vector>

class MissionOfferRound final : public OfferDraws {
public:
    MissionOfferRound() = default;
    MissionOfferRound(const MissionOfferRound&) = delete;
    MissionOfferRound& operator=(const MissionOfferRound&) = delete;

    int32_t Location(const DrawableLocations& hits, int32_t draws) override;
    int32_t WormholeTarget(int32_t attacker, int32_t target) override;
    int32_t BountyTarget(int32_t here, int32_t draws, const TakenTarget& taken) override;
    int32_t SupplyTarget(int32_t faction, int32_t here, int32_t draws, const TakenTarget& taken) override;
    int32_t DutyTarget(int32_t owner, int32_t related, int32_t attempts, const DutyJoin& joins) override;

private:
    struct CandidateList {
        bool listed = false;
        std::vector<int32_t> candidates;
    };
    // By faction 0..5; a faction outside is listed anew on every call, which draws the same.
    std::array<std::array<CandidateList, LastFaction + 1>, LastFaction + 1> wormholeTargets_;
    std::array<CandidateList, LastFaction + 1> factionSystems_;

    const std::vector<int32_t>& WormholeTargets(int32_t attacker, int32_t target, std::vector<int32_t>& scratch);
    int32_t SystemOfFaction(int32_t faction, RandomRun& draw);
};
