#include "simulation/MissionOfferRound.h"

#include "simulation/TargetPicks.h"
#include "state/records/SystemRecord.h"

namespace {

bool IsFaction(int32_t f) { return f >= 0 && f <= LastFaction; }

// Whether any of the four campaign factions owns a system a bounty could be set in.
bool CampaignFactionOwnsASystem()
{
    for (int32_t x = 1; x <= LastSystem; ++x)
        if (StarSystems[x][Sys::Exists] > 0 && StarSystems[x][Sys::Owner] >= 1 && StarSystems[x][Sys::Owner] <= 4)
            return true;
    return false;
}

// What Report for Duty's attempts draw from, by the faction an attempt names (0..5): the wormhole
// targets of the owner's systems next to it, and whether any of them takes the player.
struct DutyRoutes {
    std::array<std::vector<int32_t>, LastFaction + 1> scratch;
    std::array<const std::vector<int32_t>*, LastFaction + 1> candidates{};
    std::array<int32_t, LastFaction + 1> choices{};  // how many candidates the pick draws among
    std::array<bool, LastFaction + 1> mayJoin{};
    bool anyChoice = false;
    bool anyJoin = false;
};

} // namespace

const std::vector<int32_t>& MissionOfferRound::WormholeTargets(int32_t attacker, int32_t target,
                                                               std::vector<int32_t>& scratch)
{
    if (!IsFaction(attacker) || !IsFaction(target)) {
        ListWormholeTargetCandidates(attacker, target, scratch);
        return scratch;
    }
    CandidateList& kept = wormholeTargets_[size_t(attacker)][size_t(target)];
    if (!kept.listed) {
        ListWormholeTargetCandidates(attacker, target, kept.candidates);
        kept.listed = true;
    }
    return kept.candidates;
}

int32_t MissionOfferRound::SystemOfFaction(int32_t faction, RandomRun& draw)
{
    if (!IsFaction(faction)) {
        std::vector<int32_t> systems;
        ListSystemsOfFaction(faction, systems);
        return PickCandidate(systems, draw);
    }
    CandidateList& kept = factionSystems_[size_t(faction)];
    if (!kept.listed) {
        ListSystemsOfFaction(faction, kept.candidates);
        kept.listed = true;
    }
    return PickCandidate(kept.candidates, draw);
}

// Which locations can be hit is settled before the draws; when none can, the draws are skipped (a
// system beyond the thirty costs a thousand of them per try).
int32_t MissionOfferRound::Location(const DrawableLocations& hits, int32_t draws)
{
    if (hits.none()) {
        SkipRandomDraws(uint64_t(draws));
        return 0;
    }
    RandomRun draw;
    for (int32_t i = 0; i < draws; ++i) {
        const int32_t l = draw(LocationDrawRange);
        if (hits[size_t(l)]) return l;
    }
    return 0;
}

int32_t MissionOfferRound::WormholeTarget(int32_t attacker, int32_t target)
{
    std::vector<int32_t> scratch;
    const std::vector<int32_t>& candidates = WormholeTargets(attacker, target, scratch);
    RandomRun draw;
    return PickWormholeTarget(candidates, draw);
}

int32_t MissionOfferRound::BountyTarget(int32_t here, int32_t draws, const TakenTarget& taken)
{
    // Without such a system every draw is one R(4) that finds nothing (a galaxy not yet written).
    if (!CampaignFactionOwnsASystem()) {
        SkipRandomDraws(uint64_t(draws));
        return 0;
    }
    int32_t t = 0;
    RandomRun draw;
    for (int32_t i = 0; i < draws; ++i) {
        t = SystemOfFaction(draw(4) + 1, draw);
        if (taken(t)) t = 0;
        if (t != 0 && t != here) break;
    }
    return t;
}

int32_t MissionOfferRound::SupplyTarget(int32_t faction, int32_t here, int32_t draws, const TakenTarget& taken)
{
    int32_t t = 0;
    RandomRun draw;
    for (int32_t i = 0; i < draws; ++i) {
        t = SystemOfFaction(faction, draw);
        if (taken(t)) t = 0;
        if (t != here) break;
    }
    return t;
}

// Most boards can send the player nowhere, and many draw no pick either: the routes say so before
// the draws, which are then made in a run, asking nothing else.
int32_t MissionOfferRound::DutyTarget(int32_t owner, int32_t related, int32_t attempts, const DutyJoin& joins)
{
    DutyRoutes routes;
    for (int32_t f = 0; f <= LastFaction; ++f) {
        const std::vector<int32_t>& list = WormholeTargets(owner, f, routes.scratch[size_t(f)]);
        routes.candidates[size_t(f)] = &list;
        routes.choices[size_t(f)] = int32_t(list.size());
        for (int32_t t : list) routes.mayJoin[size_t(f)] = routes.mayJoin[size_t(f)] || joins(f, t);
        routes.anyChoice = routes.anyChoice || list.size() > 1;
        routes.anyJoin = routes.anyJoin || routes.mayJoin[size_t(f)];
    }
    RandomRun draw;
    if (!routes.anyJoin && !routes.anyChoice) {
        draw.SkipRounds(attempts, 100, 25);  // the faction's draws alone
        return 0;
    }
    int32_t q = 0;
    for (int32_t attempt = 0; attempt < attempts; ++attempt) {
        if (related != 0) q = related;
        if (draw(100) < 25) q = draw(5) + 1;
        if (!routes.mayJoin[size_t(q)]) {
            if (routes.choices[size_t(q)] > 1) draw(routes.choices[size_t(q)]);  // the pick's draw
            continue;
        }
        const int32_t t = PickWormholeTarget(*routes.candidates[size_t(q)], draw);
        if (joins(q, t)) return t;
    }
    return 0;
}
