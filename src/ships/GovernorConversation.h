// A talk with the governor of the ship's system: a refusal, a notice that the last talk was too
// recent, or a narrated meeting with at most one event (a tip on the treasure fleet, a romance, an
// offer of battle droids or of joining his faction, a treason plot) or else small talk.
#pragma once

// Shows the "No negotiations" box and returns true when the system's owner is neither the
// captain's race nor the own faction; a talk and a bribe both stop there.
bool GovernorRefusesByRace();

// One click on "Talk to".
void TalkToGovernor();
