// The conventions every combat rule shares: the bar's slots, the action-point marks, the special
// events and the ship specials the turn rules read; the combat skills are named with their tables
// (state/GameData_Skills.h). The tables themselves live with the rest of the game state
// (state/Variables.h); their fields are named in state/records (Ship, Effect, Missile, CombatEv).
#pragma once

#include "state/GameData_Skills.h"

#include <cstdint>

// Slots of SkillBar and EnemySkillBar (and of their cooldown tables).
namespace BarSlot {
inline constexpr int32_t Guns = 1;
inline constexpr int32_t Missiles = 2;
inline constexpr int32_t Ecm = 3;
inline constexpr int32_t ShipSpecial = 4;
inline constexpr int32_t FirstRandom = 5;
inline constexpr int32_t LastRandom = 11;
inline constexpr int32_t EventSkill = 12;
inline constexpr int32_t FirstSecondPage = 13;
inline constexpr int32_t Last = 19;
} // namespace BarSlot

// PlayerShip's action points from the end of the player's turn until the next turn starts.
inline constexpr int32_t NotPlayersTurn = -100;
// Most action points a side can hold.
inline constexpr int32_t MaxActionPoints = 8;

// The special events of a combat (CombatEvent's type).
namespace CombatEventType {
inline constexpr int32_t LongRange = 1;
inline constexpr int32_t CloseQuarters = 2;
inline constexpr int32_t Asteroids = 3;
inline constexpr int32_t Mines = 4;
inline constexpr int32_t SpaceNebula = 5;
inline constexpr int32_t ShieldDrop = 6;
inline constexpr int32_t ShieldCodes = 7;
inline constexpr int32_t SunEruptions = 8;
inline constexpr int32_t Advantage = 9;
inline constexpr int32_t Ambush = 10;
inline constexpr int32_t SpaceTimeDisturbance = 11;
inline constexpr int32_t Traitor = 12;
inline constexpr int32_t Last = 12;
} // namespace CombatEventType

// Ship special abilities (class attribute 17) the combat rules read.
namespace ShipSpecial {
inline constexpr int32_t EngineBoosters = 1;
inline constexpr int32_t EnergyTransmitter = 2;
inline constexpr int32_t Minigun = 3;
inline constexpr int32_t MissileDrop = 4;
inline constexpr int32_t ShieldPlusDevice = 5;
inline constexpr int32_t AecmMissiles = 7;
inline constexpr int32_t GunVolley = 8;
inline constexpr int32_t FastMissileRacks = 9;
inline constexpr int32_t BattleDroids = 10;
inline constexpr int32_t ExtendedSensors = 11;
inline constexpr int32_t AntiPhaseEmitter = 12;
inline constexpr int32_t HiddenCargoBay = 13;
inline constexpr int32_t EnergyShifting = 14;
inline constexpr int32_t EnergyBoost = 15;
inline constexpr int32_t TargetingAlgorithms = 16;
inline constexpr int32_t FastEcm = 17;
} // namespace ShipSpecial

// Missile models (ship field 51) whose flight, reload or ECM rule differ.
namespace MissileModel {
inline constexpr int32_t DummyMissile = 2;
inline constexpr int32_t PhotonTorpedo = 5;
inline constexpr int32_t ProtonTorpedo = 6;
inline constexpr int32_t MineMk1 = 7;
inline constexpr int32_t NuclearMine = 9;
inline constexpr int32_t AntiMatter = 10;
} // namespace MissileModel

// ECM models (ship field 70) with a rule of their own, and the Plasma Net's drain on the own shields.
namespace EcmModel {
inline constexpr int32_t AntiMine = 4;
inline constexpr int32_t PlasmaNet = 5;
inline constexpr int32_t PlasmaNetChance = 15;  // against Random(100)
inline constexpr int32_t PlasmaNetShieldShare = 10;
} // namespace EcmModel
