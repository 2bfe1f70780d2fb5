// The enemy's turn of a ship combat: a fixed priority list of steps instead of a planner.
#pragma once

// Walks the enemy's priority list from the step after the last one tried (EnemyShip field 96) and
// returns after each action that posted a message (EnemyShip field 97 is then 1). When the list is
// done without a pause or an escape, the next turn starts.
void RunEnemyTurn();
// The next step of a paused enemy's turn: the combat screen's enemy-message timer calls it on its
// tick, a run without a screen at once. False when the turn was not waiting.
bool ResumeEnemyTurn();
