// The mission kinds: their numbers and the titles the mission screens show ("&&" shows as "&").
#pragma once

#include <cstdint>
#include <string>

namespace MissionKind {
inline constexpr int32_t SearchAndDestroy = 1;
inline constexpr int32_t Patrol = 2;
inline constexpr int32_t Transport = 3;
inline constexpr int32_t Ambush = 4;
inline constexpr int32_t Bounty = 5;
inline constexpr int32_t Supply = 6;
inline constexpr int32_t SpecialForces = 7;
inline constexpr int32_t ReportForDuty = 8;
inline constexpr int32_t Strike = 9;
inline constexpr int32_t CombatPatrol = 10;
inline constexpr int32_t CombatTransport = 11;
inline constexpr int32_t Assault = 12;
inline constexpr int32_t Infiltrate = 13;
inline constexpr int32_t Escort = 14;
inline constexpr int32_t Recon = 15;
inline constexpr int32_t MarineLanding = 16;
inline constexpr int32_t Evacuation = 17;
inline constexpr int32_t Abduction = 18;
inline constexpr int32_t Analysis = 19;
inline constexpr int32_t Blitzkrieg = 20;
inline constexpr int32_t Flanking = 21;
inline constexpr int32_t Suppression = 22;
inline constexpr int32_t BombingRun = 23;
inline constexpr int32_t Battle = 24;
inline constexpr int32_t Siege = 25;
inline constexpr int32_t Raiding = 26;
inline constexpr int32_t Flagship = 27;
inline constexpr int32_t Last = Flagship;
} // namespace MissionKind

// The title of a kind; "" outside 1..27.
std::string GetMissionTitle(int32_t kind);
