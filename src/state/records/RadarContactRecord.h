// Fields of the rows of `RadarContacts` (TRadarContactRecord).
#pragma once

namespace Radar {
inline constexpr int Present = 1;
inline constexpr int ShipClass = 2;           // 29 a hidden asteroid base
inline constexpr int Kind = 3;                // 1 civilian or trader, 2 military, 3 pirate
inline constexpr int Level = 4;               // 0..2, handed to the combat set-up
inline constexpr int Faction = 5;
inline constexpr int DaysLeft = 6;
inline constexpr int Speciality = 9;
inline constexpr int Hailed = 10;
inline constexpr int MissionTarget = 20;
inline constexpr int TextVariant1 = 21;
inline constexpr int TextVariant2 = 22;
inline constexpr int TextVariant3 = 23;

// Kinds of contact
inline constexpr int KindCivilian = 1;
inline constexpr int KindMilitary = 2;
inline constexpr int KindPirate = 3;

// Specialities (field 9), read by kind
inline constexpr int Ordinary = 1;
inline constexpr int VipAboard = 2;           // civilian or military
inline constexpr int WarTarget = 3;           // military, on a classified mission
inline constexpr int MilitarySupplies = 5;    // civilian
inline constexpr int PirateBounty = 1;        // a bounty is on him
inline constexpr int PirateWanted = 2;        // wanted, dead or alive
inline constexpr int HiddenBaseClass = 29;    // the war target's class when it is an asteroid base
} // namespace Radar
