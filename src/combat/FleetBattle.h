// The start of a fleet battle: the two fleets (PlayerFleet and EnemyFleet, rows 1..10), the shared
// state of a battle, the preparation every battle runs, and the compositions of the battles of the
// war campaign and of missions. The fight itself is in FleetBattleActions.h, its screen behind
// CombatScreenService.h.
#pragma once

#include "state/Variables.h"

#include <cstdint>
#include <string>

inline constexpr int32_t FirstFleetRow = 1;
inline constexpr int32_t LastFleetRow = 10;

// What a fleet row is in the battle; the score a destroyed row is worth is 5 minus its role.
namespace FleetRole {
inline constexpr int32_t Flagship = 0;      // the player's own ship, row 1 of PlayerFleet
inline constexpr int32_t SpaceStation = 1;  // a starbase or a pirate base
inline constexpr int32_t Battleship = 2;    // also the orbital turrets that defend a planet
inline constexpr int32_t Cruiser = 3;
inline constexpr int32_t Escort = 4;        // also missiles, kamikazes and drones
} // namespace FleetRole

// The ship classes the fleets place by number.
namespace FleetClass {
inline constexpr int32_t Starbase = -1;
inline constexpr int32_t Galaxy = 14;
inline constexpr int32_t Ussnar = 25;
inline constexpr int32_t CruiseMissile = 28;
inline constexpr int32_t PirateBase = 30;
inline constexpr int32_t OrbitalTurrets = 31;
inline constexpr int32_t Kamikaze = 32;
inline constexpr int32_t Drones = 33;
inline constexpr int32_t EmperorCarrier = 34;
inline constexpr int32_t ExcaliburCarrier = 35;
} // namespace FleetClass

// The kind of battle StartFleetBattle builds.
namespace FleetBattleKind {
inline constexpr int32_t Plain = 0;  // the missions' battles
inline constexpr int32_t StarbaseAttack = 1;
inline constexpr int32_t CarrierAttack = 2;
} // namespace FleetBattleKind

// 1 when the last fleet battle was won, 0 otherwise; kept until the next battle starts.
extern uint8_t FleetBattleWon;
// 1 once the battle has ended (won, lost or left the field), until the next battle starts.
extern uint8_t FleetBattleOver;
// The score of destroyed enemies and the losses of escorts, for the victory grade. Only
// StartFleetBattle clears them: a raid counts on from the battles before it.
extern int32_t FleetBattleScore;
extern int32_t FleetBattleLosses;
// The selected row of each side, 0 for none.
extern int32_t SelectedOwnShip;
extern int32_t SelectedEnemyShip;

// The faction the player's side flies: the player's, or for a captain of the own faction the
// faction whose ships it flies.
int32_t OwnSideFaction();
// The score a row of that role is worth.
int32_t FleetRoleValue(int32_t role);
// The text the screen shows for the role.
std::string FleetRoleText(int32_t role);

// Makes the row a ship of the class in the battle, with the class's full shields.
void SetFleetRow(TDataRow& row, int32_t faction, int32_t shipClass, int32_t role);

// The preparation every battle runs: the screen reset, no selections, both fleets emptied, the
// battle neither over nor won, the emergency recharge unused, and the player's ship as the flagship. The
// score and the losses stay as they are.
void PrepareFleetBattle();

// Prepares a battle of the player's side at `ownStrength` against `enemyFaction` at `enemyStrength`
// and builds both fleets from their compositions; `kind` a FleetBattleKind. Clears the score and
// the losses. Shows nothing: the caller refreshes and shows the fleet-battle screen.
void StartFleetBattle(int32_t ownStrength, int32_t enemyFaction, int32_t enemyStrength, int32_t kind);

// A military class of that size class (1..5) the faction fields, or a fixed class when none is
// drawn in 100 tries.
int32_t PickFleetShipType(int32_t sizeClass, int32_t faction);
