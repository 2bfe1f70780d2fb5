// Intercepting and attacking a ship on the sensors: the fight through the one encounter sequence,
// then what the ship's end brings: bounties, a completed or failed hunt, the war moved on in a
// besieged system, and for an act of piracy perhaps a criminal flag. Whatever the outcome, the
// attack costs a day.
#pragma once

#include <cstdint>

// Attacks contact 1..10, which leaves the sensors whatever the outcome. False, with nothing
// changed, when the player does not dare to attack a bigger ship.
bool AttackRadarContact(int32_t contact);
