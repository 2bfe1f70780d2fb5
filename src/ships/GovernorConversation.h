// A talk with the governor of the ship's system. Its least form so far: the refusal of a governor
// of another race and a few polite words; the events of a talk come with the conversations' own work.
#pragma once

// Shows the "No negotiations" box and returns true when the system's owner is neither the
// captain's race nor the own faction; a talk and a bribe both stop there.
bool GovernorRefusesByRace();

// One click on "Talk to".
void TalkToGovernor();
