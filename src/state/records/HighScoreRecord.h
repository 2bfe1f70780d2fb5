// Fields of the rows of `HighScoreData` (THighScoreRecord); the names are in `HighScoreNames`.
#pragma once

namespace HighScore {
inline constexpr int Used = 1;
inline constexpr int Score = 2;
inline constexpr int Faction = 3;
inline constexpr int Rank = 4;
inline constexpr int ShipClass = 5;
inline constexpr int ShipFaction = 6;
} // namespace HighScore
