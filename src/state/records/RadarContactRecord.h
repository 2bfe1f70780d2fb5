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
} // namespace Radar
