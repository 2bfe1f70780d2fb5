// The conventions every combat rule shares: the combat skills the rules single out, the bar's
// slots, the action-point marks, the special events and the ship specials the turn rules read.
// The tables themselves live with the rest of the game state (state/Variables.h); their fields are
// named in state/records (Ship, Effect, Missile, CombatEv).
#pragma once

#include "state/GameData_Skills.h"

#include <cstdint>

// Combat skill ids the combat rules test (1..3, 36 and 37 are named beside the skill tables).
namespace Skill {
inline constexpr int32_t FocusBeam = 4;
inline constexpr int32_t Scattergun = 5;
inline constexpr int32_t TargetLock = 6;
inline constexpr int32_t Discipline = 7;
inline constexpr int32_t Manouvers = 8;
inline constexpr int32_t DoubleSpeed = 9;
inline constexpr int32_t Taunt = 10;
inline constexpr int32_t Flee = 11;
inline constexpr int32_t TractorBeam = 12;
inline constexpr int32_t EvilTaunt = 13;
inline constexpr int32_t Cloak = 14;
inline constexpr int32_t Exploit = 15;
inline constexpr int32_t Emp = 16;
inline constexpr int32_t Exploit2 = 17;
inline constexpr int32_t Recharge = 18;
inline constexpr int32_t Disturb = 19;
inline constexpr int32_t Mark = 20;
inline constexpr int32_t EmpResistance = 21;
inline constexpr int32_t FocusedShield = 22;
inline constexpr int32_t FocusedShield2 = 23;
inline constexpr int32_t ReflectionShield = 24;
inline constexpr int32_t ReflectionShield2 = 25;
inline constexpr int32_t Evading = 26;
inline constexpr int32_t ShieldBoost = 27;
inline constexpr int32_t Channeling = 28;
inline constexpr int32_t Calmness = 29;
inline constexpr int32_t Reinforcements = 30;
inline constexpr int32_t SosBuoy = 31;
inline constexpr int32_t RadioJammer = 32;
inline constexpr int32_t Emp2 = 33;
inline constexpr int32_t FocusBeam2 = 34;
inline constexpr int32_t Disturb2 = 35;
inline constexpr int32_t Ace = 38;
inline constexpr int32_t AceOfAces = 39;
inline constexpr int32_t HitAndRun = 40;
inline constexpr int32_t EcmProtection = 41;
inline constexpr int32_t CargoDrop = 42;
inline constexpr int32_t Robbery = 43;
inline constexpr int32_t Duelist = 44;
inline constexpr int32_t Precognition = 45;
inline constexpr int32_t Ramming = 46;
inline constexpr int32_t Ramming2 = 47;
inline constexpr int32_t Veteran = 48;
inline constexpr int32_t ShortCircuit = 49;
inline constexpr int32_t BoardingShip = 50;
inline constexpr int32_t EnergyCage = 51;
inline constexpr int32_t EnergyCage2 = 52;
inline constexpr int32_t EnergyFlux = 53;
inline constexpr int32_t Invulnerability = 54;
inline constexpr int32_t BreakManouver = 55;
inline constexpr int32_t Immelmann = 56;
inline constexpr int32_t Luck = 57;
inline constexpr int32_t EcmReconfigure = 58;
inline constexpr int32_t ShieldReconfigure = 59;
inline constexpr int32_t CloseDistance = 60;
inline constexpr int32_t BreakOut = 61;
inline constexpr int32_t HideInNebula = 62;
inline constexpr int32_t Arithmetics = 63;
inline constexpr int32_t Retreat = 64;
inline constexpr int32_t Security = 65;
inline constexpr int32_t Audacity = 70;
inline constexpr int32_t EmpHardening = 71;
inline constexpr int32_t Luck2 = 72;
inline constexpr int32_t EcmReconfigure2 = 73;
inline constexpr int32_t ShieldReconfigure2 = 74;
inline constexpr int32_t Audacity2 = 75;
inline constexpr int32_t EmpHardening2 = 76;
inline constexpr int32_t Topgun = 80;
inline constexpr int32_t Sharpshooter = 81;
inline constexpr int32_t LaunchBombers = 82;
inline constexpr int32_t LaunchInterceptor = 83;
inline constexpr int32_t LaunchEscorts = 84;
inline constexpr int32_t Refueling = 85;
} // namespace Skill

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
