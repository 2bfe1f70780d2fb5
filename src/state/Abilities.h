// Ids of the non-combat abilities (index of PlayerAbilities; above 0 means learned).
#pragma once

namespace Ability {
inline constexpr int Trader = 1;
inline constexpr int AdvancedTrader = 2;
inline constexpr int CargoManager = 3;
inline constexpr int AdvancedCargoManager = 4;
inline constexpr int Connections = 5;
inline constexpr int AdvancedConnections = 6;
inline constexpr int Tycoon = 7;
inline constexpr int AdvancedTycoon = 8;
inline constexpr int Criminalistics = 9;
inline constexpr int AdvancedCriminalistics = 10;
inline constexpr int Tracking = 11;
inline constexpr int AdvancedTracking = 12;
inline constexpr int BountyHunter = 13;
inline constexpr int CombatPatrol = 14;
inline constexpr int DeepSpacePatrol = 15;
inline constexpr int Rewards = 16;
inline constexpr int AdvancedRewards = 17;
inline constexpr int FastRecharge = 18;
inline constexpr int Rumors = 19;
inline constexpr int Legendary = 20;
inline constexpr int Disguise = 21;
inline constexpr int AdvancedDisguise = 22;
inline constexpr int StreetRules = 23;
inline constexpr int AdvancedStreetRules = 24;
inline constexpr int Spy = 25;
inline constexpr int Traitor = 26;
inline constexpr int Syndicate = 27;
inline constexpr int Hacker = 28;
inline constexpr int CleanRecord = 29;
inline constexpr int Amnesty = 30;
inline constexpr int ShipSpecialAbility = 36;
inline constexpr int MineDetector = 37;
inline constexpr int Intelligence = 38;
inline constexpr int PirateBuster = 39;
inline constexpr int FleetControl = 40;
inline constexpr int Plunder = 41;
inline constexpr int FactoryOwner = 42;
inline constexpr int NuclearWarfare = 43;
inline constexpr int HyperspaceNavigation = 44;
inline constexpr int PirateHideout = 45;
inline constexpr int PirateEmpire = 46;
} // namespace Ability

// True when the player has learned the ability.
bool PlayerHasAbility(int ability);
