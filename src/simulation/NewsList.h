// The galaxy's one news list of twenty items, newest first. Every item is a headline and, for some
// types, a galaxy event that moves prices and stock while its days last.
#pragma once

#include <cstdint>
#include <string>

// News types (field News::Type).
namespace NewsType {
inline constexpr int32_t Need = 1;
inline constexpr int32_t Surplus = 2;
inline constexpr int32_t PiratesAttack = 3;
inline constexpr int32_t Patrols = 4;
inline constexpr int32_t WarDeclared = 5;
inline constexpr int32_t CeaseFire = 6;
inline constexpr int32_t SystemAttacked = 7;
inline constexpr int32_t SystemConquered = 8;
inline constexpr int32_t AttackRepelled = 9;
inline constexpr int32_t ContrabandPeak = 10;
inline constexpr int32_t Plunder = 11;
inline constexpr int32_t CrimeNetwork = 12;
inline constexpr int32_t PirateSuppression = 13;
inline constexpr int32_t DefectionBrokered = 14;
inline constexpr int32_t DefectionToCrimeBoss = 15;
inline constexpr int32_t Bankruptcy = 16;
inline constexpr int32_t PublicDebt = 17;
inline constexpr int32_t DefectionFromOwnFaction = 18;
inline constexpr int32_t OwnFactionLost = 19;
inline constexpr int32_t TreasureFleetRumour = 20;
inline constexpr int32_t RebellionWon = 21;
inline constexpr int32_t RebellionCrushed = 22;
inline constexpr int32_t FederationFalls = 23;
inline constexpr int32_t EmperorOverthrown = 24;
inline constexpr int32_t Durerizis = 25;
inline constexpr int32_t Last = 25;
} // namespace NewsType

// Makes room for a new item at the top: items 0..19 move to 1..20, the oldest is lost and item 1
// is a copy of the empty row 0. Returns the new item's index, always 1; the caller fills it.
int32_t PushNewsItem();

// The daily news step: counts the items' days down, lets rumours raise their governor's
// popularity, and on about 6 % of the days lists a new random galaxy event.
void UpdateGalaxyEvents();

// The picture of the news box: the alien race reads its own news.
std::string NewsPicture();

// The headline of a galaxy event or a pirate-hideout action: system name, " : " and the event's
// text ("Need for " + the good's name, "Pirates attack", "Rumors" ...).
std::string NewsEventHeadline(int32_t type, int32_t system, int32_t good);
