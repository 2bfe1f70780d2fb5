// Fields of the rows `MissionBoards`[system][slot] and `ActiveMission` (TMissionRecord).
#pragma once

namespace Mission {
inline constexpr int Present = 1;
inline constexpr int Kind = 2;                // 1..27
inline constexpr int Reward = 3;
inline constexpr int TargetLocation = 6;
inline constexpr int TargetSystem = 7;
inline constexpr int Detail1 = 8;             // enemy class, good required, planets left or stage
inline constexpr int Detail2 = 9;             // enemy faction, quantity or owner faction
inline constexpr int Nav1Location = 10;       // kind 5 and 18: nickname variant
inline constexpr int Nav1System = 11;         // kind 5: clues gathered
inline constexpr int Nav2Location = 12;
inline constexpr int Nav2System = 13;
inline constexpr int Nav3Location = 14;
inline constexpr int Nav3System = 15;
inline constexpr int SiegeSystem = 20;
inline constexpr int BriefingVariant = 30;
// Named readings of the overloaded fields
inline constexpr int EnemyClass = Detail1;
inline constexpr int Good = Detail1;
inline constexpr int PlanetsLeft = Detail1;
inline constexpr int Stage = Detail1;
inline constexpr int EnemyFaction = Detail2;
inline constexpr int Quantity = Detail2;
inline constexpr int TargetOwner = Detail2;
inline constexpr int NicknameVariant = Nav1Location;
inline constexpr int Clues = Nav1System;
} // namespace Mission
