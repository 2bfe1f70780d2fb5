// The enemy's turn of a ship combat: a fixed priority list of steps instead of a planner.
#pragma once

// Walks the enemy's priority list from the step after the last one tried (EnemyShip field 96) and
// returns after each action that posted a message (EnemyShip field 97 is then 1): the enemy-message
// timer resumes it. When the list is done without a pause or an escape, the next turn starts.
void RunEnemyTurn();
