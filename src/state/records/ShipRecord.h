// Fields of the rows `PlayerShip` and `EnemyShip` (TShipRecord).
#pragma once

namespace Ship {
inline constexpr int InPlay = 1;
inline constexpr int ShipClass = 2;           // 1..42, -1 a starbase, 0 none
inline constexpr int ActionPoints = 3;        // -100 while it is not this side's turn
inline constexpr int EffectDurationFactor = 4;
inline constexpr int ActionPointsLeft = 5;
inline constexpr int ReinforcementCountdown = 6; // -1 none
inline constexpr int EnemyKind = 7;           // 1 trader, 2 military, 3 pirate
inline constexpr int Faction = 8;
inline constexpr int Location = 13;           // 1..10 a location, -1..-4 a spawn slot
inline constexpr int System = 14;
inline constexpr int CargoCapacity = 20;
inline constexpr int Crewmen = 30;
inline constexpr int Officers = 31;
inline constexpr int Marines = 32;
inline constexpr int Pirates = 33;
inline constexpr int BattleDroids = 34;
inline constexpr int EnemyCrewmen = 35;
inline constexpr int EnemyMarines = 36;
inline constexpr int EnemyBattleDroids = 37;
inline constexpr int BoardingArea = 38;
inline constexpr int Shields = 40;
inline constexpr int ClearedWithEquipment = 41;
inline constexpr int MissileType = 51;
inline constexpr int MissileReload = 52;
inline constexpr int GunType = 60;
inline constexpr int EcmType = 70;
inline constexpr int TargetingComputer = 72;
inline constexpr int EngineType = 74;
inline constexpr int CargoUpgrade = 76;
inline constexpr int ShipyardFaction = 87;
inline constexpr int Towing = 88;
inline constexpr int SpecialCooldown = 89;    // turns until the ship's special can be used again
inline constexpr int ShieldBoostUsed = 90;    // 90..92: once per combat, cleared at combat start
inline constexpr int ChannelingUsed = 91;
inline constexpr int RechargeUsed = 92;
inline constexpr int CrewCombatOrder = 93;
inline constexpr int GunSpecialCounter = 95;
inline constexpr int EnemyPriorityStep = 96;
inline constexpr int EnemyWaitingForTimer = 97;
inline constexpr int EmergencyRechargeUsed = 98;
inline constexpr int ManyActionPoints = 99;
} // namespace Ship
