// Constant tables of the six kinds of ship equipment. A ship carries one item of each kind; most
// numbers derive from its class attributes, so the same item is stronger, and dearer, on a larger
// ship. Every function takes the ship class first and the item type second (the class is ignored
// where nothing depends on it). A type outside its kind gives "" for texts, 1 for gun and missile
// AP costs, 2 for impact turns and 0 for every other number.
#pragma once

#include <cstdint>
#include <string>

// Highest type of each kind; type 0 is the kind's basic item.
inline constexpr int32_t LastGunType = 9;
inline constexpr int32_t LastMissileType = 10;
inline constexpr int32_t LastEngineType = 7;
inline constexpr int32_t LastTargetingComputerType = 6;
inline constexpr int32_t LastEcmType = 5;
inline constexpr int32_t LastCargoUpgradeType = 5;

// Items that other rules test by type.
namespace Engines {
inline constexpr int32_t Escape = 2;       // may flee from combat
inline constexpr int32_t Compact = 4;      // cargo space as with cargo management
inline constexpr int32_t Emergency = 5;    // emergency shield in combat
inline constexpr int32_t Booster = 6;      // a quarter more shields
inline constexpr int32_t Hyperspace = 7;
} // namespace Engines

namespace TargetingComputers {
inline constexpr int32_t PriceAlgorithms = 3; // daily price knowledge, as the "Trader" ability
inline constexpr int32_t AdvancedSensors = 4; // more radar contacts, as the "Tracking" ability
inline constexpr int32_t SpySensors = 5;
inline constexpr int32_t CommandHq = 6;       // triples a mission's weight in a siege
} // namespace TargetingComputers

namespace CargoUpgrades {
inline constexpr int32_t CargoManagement = 1;
inline constexpr int32_t ShieldUnit = 2;      // a quarter more shields
inline constexpr int32_t Cloaking = 3;
inline constexpr int32_t Hospital = 4;
inline constexpr int32_t BoardingShuttle = 5; // a fifth more crew
} // namespace CargoUpgrades

// Guns (ship field 60). The name carries the calibre for the ship's size, as in "Laser (8 cm)".
std::string GetGunName(int32_t shipClass, int32_t type);
std::string GetGunPicture(int32_t shipClass, int32_t type);
std::string GetGunDescription(int32_t shipClass, int32_t type);
std::string GetGunSpeciality(int32_t shipClass, int32_t type);
int32_t GetGunHitChance(int32_t shipClass, int32_t type);
int32_t GetGunDamage(int32_t shipClass, int32_t type);
int32_t GetGunApCost(int32_t shipClass, int32_t type);
int32_t GetGunPrice(int32_t shipClass, int32_t type);

// Missiles (ship field 51).
std::string GetMissileName(int32_t shipClass, int32_t type);
std::string GetMissilePicture(int32_t shipClass, int32_t type);
std::string GetMissileDescription(int32_t shipClass, int32_t type);
std::string GetMissileSpeciality(int32_t shipClass, int32_t type);
int32_t GetMissileDamage(int32_t shipClass, int32_t type);
int32_t GetMissileApCost(int32_t shipClass, int32_t type);
int32_t GetMissileImpactTurns(int32_t shipClass, int32_t type);
// Change in percentage points of the defender's ECM chance (negative: harder to stop).
int32_t GetMissileEcmResistance(int32_t shipClass, int32_t type);
int32_t GetMissilePrice(int32_t shipClass, int32_t type);

// Engines (ship field 74).
std::string GetEngineName(int32_t shipClass, int32_t type);
std::string GetEnginePicture(int32_t shipClass, int32_t type);
std::string GetEngineDescription(int32_t shipClass, int32_t type);
std::string GetEngineSpeciality(int32_t shipClass, int32_t type);
int32_t GetEngineSpeed(int32_t shipClass, int32_t type);
int32_t GetEngineEvasion(int32_t shipClass, int32_t type);
int32_t GetEnginePrice(int32_t shipClass, int32_t type);

// Targeting computers (ship field 72).
std::string GetTargetingComputerName(int32_t shipClass, int32_t type);
std::string GetTargetingComputerPicture(int32_t shipClass, int32_t type);
std::string GetTargetingComputerDescription(int32_t shipClass, int32_t type);
std::string GetTargetingComputerSpeciality(int32_t shipClass, int32_t type);
int32_t GetTargetingComputerHitBonus(int32_t shipClass, int32_t type);
int32_t GetTargetingComputerPrice(int32_t shipClass, int32_t type);

// ECM systems (ship field 70).
std::string GetEcmName(int32_t shipClass, int32_t type);
std::string GetEcmPicture(int32_t shipClass, int32_t type);
std::string GetEcmDescription(int32_t shipClass, int32_t type);
std::string GetEcmSpeciality(int32_t shipClass, int32_t type);
int32_t GetEcmChance(int32_t shipClass, int32_t type);
int32_t GetEcmApCost(int32_t shipClass, int32_t type);
int32_t GetEcmPrice(int32_t shipClass, int32_t type);

// Cargo-bay upgrades (ship field 76).
std::string GetCargoUpgradeName(int32_t shipClass, int32_t type);
std::string GetCargoUpgradePicture(int32_t shipClass, int32_t type);
std::string GetCargoUpgradeDescription(int32_t shipClass, int32_t type);
std::string GetCargoUpgradeSpeciality(int32_t shipClass, int32_t type);
int32_t GetCargoUpgradePrice(int32_t shipClass, int32_t type);

// Cargo space of the class with that upgrade, as it would be with the player's current engine and
// cargo abilities (whatever class is asked, so the shipyard can compare ships).
int32_t GetCargoCapacity(int32_t shipClass, int32_t upgrade);

// Maximum shields of the class with that engine and cargo upgrade; the same rule on a ship row is
// GetShipMaxShields.
int32_t GetMaxShields(int32_t shipClass, int32_t engine, int32_t upgrade);

int32_t GetMaxCrew(int32_t shipClass, int32_t upgrade);

// The player's ship carries the spy sensors.
bool HasSpySensors();
