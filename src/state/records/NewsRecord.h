// Fields of the rows of `NewsItems` (TNewsRecord); headlines are in `NewsHeadlines`.
#pragma once

namespace News {
inline constexpr int Present = 1;
inline constexpr int Type = 2;                // 1..25
inline constexpr int Subject = 3;             // good, faction A or system, by type
inline constexpr int Second = 4;              // faction B or location, by type
inline constexpr int Day = 5;
inline constexpr int DaysLeft = 6;
inline constexpr int System = 13;
inline constexpr int System2 = 14;
inline constexpr int JoinedFaction = 15;      // type 13: the faction the pirates help
inline constexpr int LeftFaction = 16;
inline constexpr int BodyVariant1 = 21;       // 21..24
inline constexpr int BodyVariant2 = 22;
inline constexpr int BodyVariant3 = 23;
inline constexpr int BodyVariant4 = 24;
} // namespace News
