// Constant tables of the ship classes: twenty numeric attributes per class, names, pictures and
// descriptions, and the ship special abilities the classes carry. Class -1 is the starbase of a
// star system, 1..42 are the classes, 0 means no ship. A class outside the table gives 0 for every
// number and "" for every text.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t StarbaseClass = -1;
inline constexpr int32_t NoShipClass = 0;
inline constexpr int32_t LastShipClass = 42;

// The attributes of a class (second argument of GetShipClassValue).
namespace ShipAttr {
inline constexpr int32_t SizeClass = 1;       // 1 fighter .. 5 battleship
inline constexpr int32_t GunHitChance = 2;    // percent
inline constexpr int32_t GunDamage = 3;       // shield points a hit; 0 = no guns
inline constexpr int32_t GunApCost = 4;
inline constexpr int32_t MaxShields = 5;
inline constexpr int32_t MissileDamage = 6;   // 0 = carries no missiles
inline constexpr int32_t MissileApCost = 7;
inline constexpr int32_t Speed = 8;           // 0 for stations and the cruise missile
inline constexpr int32_t Cargo = 9;           // units
inline constexpr int32_t BountyBase = 10;     // the bounty is this times 20
inline constexpr int32_t Price = 11;          // credits
inline constexpr int32_t MinCrew = 12;        // crewmen, officers and pirates to fly at full speed
inline constexpr int32_t MaxCrew = 13;
inline constexpr int32_t Availability = 14;   // which factions field it in encounters
inline constexpr int32_t Role = 15;           // 1 military, 2 civilian
inline constexpr int32_t Formation = 16;      // formation, missile or station: cannot be boarded
inline constexpr int32_t Special = 17;        // ship special ability 0..17
inline constexpr int32_t ActionPoints = 18;   // per combat turn
inline constexpr int32_t Carrier = 19;
inline constexpr int32_t Bomber = 20;
inline constexpr int32_t Count = 20;
} // namespace ShipAttr

inline constexpr int32_t MilitaryRole = 1;
inline constexpr int32_t CivilianRole = 2;
inline constexpr int32_t LastShipSpecial = 17;

// Sides of play whose ship row GetShipMaxShields reads.
inline constexpr int32_t PlayerSide = 1;
inline constexpr int32_t EnemySide = 2;

// The table itself; GetShipClassValue returns exactly its result.
int32_t GetOstrandShipClassValue(int32_t shipClass, int32_t attribute);
int32_t GetShipClassValue(int32_t shipClass, int32_t attribute);
int32_t GetShipSizeClass(int32_t shipClass);
// The size as the ship data sheet names it: "Fighter", "Corvette", "Destroyer" (a civilian class:
// "Transporter"), "Cruiser" ("Freighter"), "Battleship"; "" outside.
std::string GetShipSizeName(int32_t shipClass);
// Bounty and ransom base, and the fame of a kill.
int32_t GetShipBounty(int32_t shipClass);
// Maximum shields of the class with the engine and cargo upgrade of that side's ship row
// (PlayerShip or EnemySide's EnemyShip); any other side gets no bonus.
int32_t GetShipMaxShields(int32_t shipClass, int32_t side);

std::string GetShipClassName(int32_t shipClass);
// One to three sentences, wrapped in double-quote characters.
std::string GetShipClassDescription(int32_t shipClass);
// The stem of the class's picture files; "NotAvailable" for no ship. The faction is not used.
std::string GetShipClassPicture(int32_t shipClass, int32_t faction);
// The picture stem of the class as the faction fields it, as "Federation_Patton"; faction 5 flies
// the ships of the faction its row names. Callers append the suffix ("_scene.jpg", "_l_n.jpg").
std::string GetFactionShipPicture(int32_t shipClass, int32_t faction);
// The class as the faction fields it, whole: in the message boxes, the data sheets and the sensors,
// and smaller in the shipyard. (The encounter boxes write the scene's ending "_Scene.jpg", which
// names the same file: the game finds its files whatever their letter case.)
std::string GetShipScenePicture(int32_t shipClass, int32_t faction);
std::string GetShipSmallScenePicture(int32_t shipClass, int32_t faction);
// The class's wireframe, from above and from the side (the equipment screen); no faction's dress.
std::string GetShipTopWirePicture(int32_t shipClass);
std::string GetShipSideWirePicture(int32_t shipClass);

std::string GetShipSpecialName(int32_t special);
// The skill-bar icon stem of the special.
std::string GetShipSpecialPicture(int32_t special);
std::string GetShipSpecialDescription(int32_t special);
