// A ship combat in its middle, as at the start of a combat turn: a Patton against a military ship,
// with effects on both sides, a volley in flight, reinforcements on the radar and a message up.
// The combat screens must exist; the one in use is left to the caller to show.
#pragma once

void SetUpCombatInItsMiddle();
