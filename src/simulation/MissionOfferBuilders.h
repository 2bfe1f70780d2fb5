// The builders of the single mission kinds, shared by the board generator.
#pragma once

#include <cstdint>

// Builds an offer of `kind` into the cleared slot MissionBoards[system][slot]; on success its
// field 1 is 1 and its briefing variant is drawn. Kinds that are never drawn build nothing.
void BuildMissionOffer(int32_t kind, int32_t system, int32_t slot);
// On by default; tests switch it off to check that skipping changes no outcome and no later draw.
void SkipHopelessLocationDraws(bool skip);
