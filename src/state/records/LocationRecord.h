// Fields of the rows `Locations`[system][location] (TLocationRecord).
#pragma once

namespace Loc {
inline constexpr int Exists = 1;
inline constexpr int Owner = 2;
inline constexpr int Kind = 3;                // see the kinds below
inline constexpr int Destination = 4;         // wormhole: system; planet: 1 no market; hideout: 1 revealed
inline constexpr int AsteroidField = 4;       // planet: 1 an asteroid field, which has no market
inline constexpr int HideoutRevealed = 4;     // hideout: 1 revealed
inline constexpr int JumpDistance = 5;        // wormhole; asteroid field: contraband storage built
inline constexpr int Storage = 5;             // asteroid field: 1 the player's hidden storage
inline constexpr int BoughtToday = 6;
inline constexpr int X = 11;
inline constexpr int Y = 12;
inline constexpr int Picture = 13;
inline constexpr int CityPicture = 14;
inline constexpr int Analysed = 31;
inline constexpr int GovernorWait = 32;
inline constexpr int GovernorWait2 = 33;
inline constexpr int GovernorPopularity = 34;
inline constexpr int GovernorFaction = 35;    // 1..5 the faction he joined, 0 the owner's
inline constexpr int BarWait = 36;
inline constexpr int RaidWait = 37;
inline constexpr int FamilyVisitWait = 38;
inline constexpr int PropertyOwned = 40;
inline constexpr int CompanyLevel = 41;
inline constexpr int BankruptcyNewsSent = 42;
inline constexpr int PropertyDayCounter = 43;
inline constexpr int ProductStock = 46;
inline constexpr int ResourceStock = 47;
inline constexpr int AutoBuySystem = 48;
inline constexpr int AutoBuyGalaxy = 49;
inline constexpr int AutoSell = 50;
inline constexpr int Balance = 51;
inline constexpr int OccupationExplored = 52; // 1 once a war-time exploration event was shown here

// Kinds: 1..6 a planet of that class, 0 a planet without class
inline constexpr int KindWormhole = -1;
inline constexpr int KindSun = -2;            // also a destroyed planet
inline constexpr int KindPirateHideout = -3;

// Picture numbers with a fixed meaning
inline constexpr int PictureSun = 1;
inline constexpr int PictureWormhole = 7;
inline constexpr int PictureAsteroids = 24;
inline constexpr int PictureHideout = 25;

// What buying a company writes
inline constexpr int NewCompanyBalance = 25000;
// Entries of the text row `LocationTexts`[system][location]
inline constexpr int TextName = 1;
inline constexpr int TextDescription = 2;
inline constexpr int TextCompanyName = 3;
inline constexpr int TextCodeName = 3;        // hideout: the outpost's code name
inline constexpr int TextCompanyProduct = 4;
} // namespace Loc
