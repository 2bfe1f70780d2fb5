// The start of a fleet battle: the two fleets and the shared state of a battle. For now this is
// the least a battle needs from the rest of the game; the fleet compositions, the class picks and
// the blips come with the fleet battle itself.
#pragma once

#include <cstdint>

// 1 when the last fleet battle was won, 0 otherwise; kept until the next battle starts.
extern uint8_t FleetBattleWon;

// Prepares a battle of the player's side at `ownStrength` (0..4) against `enemyFaction` at
// `enemyStrength` (0..4): empties both fleets, puts the player's ship in as the flagship and clears
// FleetBattleWon. `kind` 1 is a starbase attack, 2 a carrier attack, 0 (missions) neither. Shows
// nothing: the caller refreshes and shows the fleet-battle screen.
void StartFleetBattle(int32_t ownStrength, int32_t enemyFaction, int32_t enemyStrength, int32_t kind);
