// The outcome of a crew combat turn: an area secured and the way on through the enemy ship, the
// spoils of the cargo bay and the bridge, or the loss of the boarding crew.
#pragma once

// Run after every turn and after the defenders of a new area are drawn. Ends the crew combat and
// the ship combat when the ship is blown up, captured or the boarding crew is lost.
void CheckCrewCombatOutcome();
