// Who the player meets in space: the faction and ship class of ships met in a system, drawn by the
// system's situation and by which factions fly which classes. The mission offers, the radar refill,
// the flight window, fleet battles and story combats draw their opponents here.
#pragma once

#include <cstdint>

// Situations of a star system, as the pick routines take them.
namespace Situation {
inline constexpr int32_t Capital = 1;
inline constexpr int32_t Other = 2;
inline constexpr int32_t Besieged = 3;
} // namespace Situation

// 1 for a capital system, 2 for any other, 3 while a siege runs there (whatever its type).
int32_t EncounterSituation(int32_t system);

// A random existing faction 1..5 that `faction` is at war with; 0 when it is at war with none.
int32_t PickEnemyFaction(int32_t faction);
// The faction of a ship met in a system of `owner` (0 pirates); 0 for an unknown situation.
int32_t PickEncounterFaction(int32_t situation, int32_t owner);
// A random class 1..42 that `faction` flies, of a size class drawn around the player's; `bigger` 1
// forces one size class above the player's. 0 when no class fits.
int32_t PickEncounterShipClass(int32_t situation, int32_t system, int32_t playerSizeClass, uint8_t bigger,
                               int32_t faction);

// Whether a class's faction availability code lets `faction` field it in random encounters.
bool AvailabilityAdmitsFaction(int32_t code, int32_t faction);
// The size class of the player's ship.
int32_t PlayerSizeClass();
