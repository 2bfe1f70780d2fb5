// The random part of a skill bar: seven slots drawn from the side's combat skills, at the combat
// start and again each turn for the slots that came free.
#pragma once

struct CombatSide;

// Fills every empty slot among 5..11 of the side's bar, in slot order, each with up to 50 draws
// from the side's skills (a slot may stay empty). Only the event slot 12 and the second page are
// never touched. One skill never stands in more than two of the seven slots.
void FillRandomBarSlots(const CombatSide& side);
