// The daily chance of a hostile encounter while the ship flies: the flight window's day tick calls
// CheckTravelEncounter once per flight day, after the day step. At most one encounter is shown per
// flight; two in a row never bring the same ship class or the same faction.
#pragma once

#include <cstdint>

struct EncounterAnnouncement;

void CheckTravelEncounter();

// After a fight: a lost ship costs a life point; with none left the game is over (GameEnded := 1)
// and the travel screen closes.
void EndGameIfShipLost();

// The encounter box of a hostile ship of `shipClass` and `faction` that StartShipCombat has just
// set up as the enemy.
EncounterAnnouncement HostileEncounterAnnouncement(int32_t shipClass, int32_t faction);
