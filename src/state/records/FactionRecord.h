// Fields of the rows 0..5 of `Factions` (TFactionRecord); row 0 is the pirates and independents.
#pragma once

namespace Fac {
inline constexpr int Exists = 1;
inline constexpr int WarBase = 10;            // 10 + f: at war with faction f
inline constexpr int RelationBase = 20;       // 20 + f: relation counter with faction f
inline constexpr int CriminalFlag = 30;       // days left
inline constexpr int OwnSide = 40;            // faction 5 only: whose ship classes and side it takes
inline constexpr int OwnCapital = 41;         // faction 5 only

inline constexpr int Pirates = 0;
inline constexpr int Federation = 1;
inline constexpr int OuterRim = 2;
inline constexpr int Coalition = 3;
inline constexpr int Dedivez = 4;             // also the alien race of a captain
inline constexpr int OwnFaction = 5;

// Entries of the text row `FactionNames`[faction]
inline constexpr int TextLongName = 1;
inline constexpr int TextShortName = 2;
inline constexpr int TextLogo = 5;            // stem of the logo picture names

constexpr int AtWar(int f) { return WarBase + f; }
constexpr int Relation(int f) { return RelationBase + f; }
} // namespace Fac
