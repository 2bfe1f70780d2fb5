// The rules of the mission board: whether the board can be reached, and taking an offer as the
// active mission.
#pragma once

#include <cstdint>

// An enemy jams the uplink while any of the offer slots 1 to 5 of the system's board is empty
// (slot 6 is not looked at).
bool MissionUplinkJammed(int32_t system);
// Makes the offer the active mission: the mission's fields are copied from the offer (the others
// keep their values) and an Analysis starts with no planet analysed.
void AcceptMissionOffer(int32_t system, int32_t slot);
// Takes the accepted offer off the board and lets the boards refill.
void RemoveMissionOffer(int32_t system, int32_t slot);
