// Hailing a ship on the sensors: each contact answers once, by its kind and by how its faction
// stands with the player. An answer may give a clue to a wanted person, the place of a hidden
// treasure or of a pirate hideout.
#pragma once

#include <cstdint>

// Hails contact 1..10 and shows its answer; a contact hailed before is refused with a box.
void HailContact(int32_t contact);
