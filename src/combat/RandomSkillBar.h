// The random part of a skill bar: seven slots drawn from the side's combat skills, at the combat
// start and again each turn for the slots that came free.
#pragma once

#include <cstdint>
#include <vector>

struct CombatSide;

// Fills every empty slot among 5..11 of the side's bar, in slot order, each with up to 50 draws
// from the side's skills (a slot may stay empty). Only the event slot 12 and the second page are
// never touched. One skill never stands in more than two of the seven slots.
void FillRandomBarSlots(const CombatSide& side);

// What the slots can draw from for the side as it stands, in id order: its skills that the bar shows,
// less the ship's special and the event skills, with those its engine grants.
std::vector<int32_t> RandomBarCandidates(const CombatSide& side);
// A skill the draw keeps only one time in ten.
bool IsSeldomBarSkill(int32_t skill);
