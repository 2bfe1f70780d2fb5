// What the player does in a fleet battle and how the battle ends: attacking a selected enemy in
// a one-on-one combat, ordering a selected escort to duel it, the emergency shield recharge, the
// retreat, and the evaluation that ends the battle with its victory grade or the defeat. The
// screen's handlers call these only while no duel runs; the duel's pace (one exchange a second)
// is the screen's timer.
#pragma once

#include "state/Variables.h"

#include <cstdint>

// The player's ship fights the selected enemy itself; a destroyed enemy counts to the score and
// gives back a quarter of the shields. Ends with the evaluation.
void AttackTargetYourself();
// Checks the selections; true when the selected escort takes on the selected enemy and the duel
// begins.
bool OrderSelectedShipToAttack();
// One exchange of the running duel: the escort fires, then the enemy. True while both are left.
bool FleetDuelTick();
// The once-a-battle full recharge of the player's shields, at the risk of half the crew.
void EmergencyShieldRecharge();
// Leaves the battle lost after the player confirms.
void RetreatFromFleetBattle();
// Ends the battle when every enemy is gone (with its victory grade) or the player's ship is.
void EvaluateFleetBattle();

// The damage base of one side's shot in a duel, before the dice: by the shooter's role, lower
// for a civilian escort, higher for a carrier and again against a single large ship.
int32_t EscortDuelBase(const TDataRow& escort, const TDataRow& target);
int32_t EnemyDuelBase(const TDataRow& enemy, const TDataRow& escort);
