/*
 * Moves an offer from a system's board into the single active mission. AcceptMissionOffer has to
 * run before RemoveMissionOffer, because it reads the slot that the removal clears and opens to
 * new offers.
 */
#include "trade/MissionBoard.h"

#include "simulation/MissionKinds.h"
#include "simulation/MissionOffers.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"

namespace {
constexpr int32_t LastExaminedSlot = 5;
// The fields an offer hands to the active mission.
constexpr int CopiedFields[] = {Mission::Kind,        Mission::Reward,       Mission::TargetLocation,
                                Mission::TargetSystem, Mission::Detail1,      Mission::Detail2,
                                Mission::Nav1Location, Mission::Nav1System,   Mission::Nav2Location,
                                Mission::Nav2System,   Mission::Nav3Location, Mission::Nav3System,
                                Mission::SiegeSystem,  Mission::BriefingVariant};
} // namespace

bool MissionUplinkJammed(int32_t system)
{
    for (int32_t slot = 1; slot <= LastExaminedSlot; ++slot)
        if (MissionBoards[system][slot][Mission::Present] == 0) return true;
    return false;
}

// System and slot are used as indexes untested. A field outside CopiedFields keeps what the
// previous mission left in it.
void AcceptMissionOffer(int32_t system, int32_t slot)
{
    const TDataRow& offer = MissionBoards[system][slot];
    ActiveMission[Mission::Present] = 1;
    for (int field : CopiedFields) ActiveMission[field] = offer[field];
    // The kind was copied just above, so this tests the new mission. Without the reset, planets
    // analysed in an earlier mission would still be marked.
    if (ActiveMission[Mission::Kind] != MissionKind::Analysis) return;
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t l = 1; l <= LastLocation; ++l)
            if (Locations[s][l][Loc::Exists] != 0) Locations[s][l][Loc::Analysed] = 0;
}

// The slot must be marked empty before the offers are generated, so that the generator finds it
// free.
void RemoveMissionOffer(int32_t system, int32_t slot)
{
    MissionBoards[system][slot][Mission::Present] = 0;
    GenerateMissionOffers();
}
