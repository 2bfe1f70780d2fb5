// The builders of the single mission kinds, shared by the board generator.
#pragma once

#include "simulation/OfferDraws.h"

#include <cstdint>

// Builds an offer of `kind` into the cleared slot MissionBoards[system][slot] for a player whose
// ship is of `playerSizeClass` (PlayerSizeClass), its long runs of draws made by `draws`; on
// success its field 1 is 1 and its briefing variant is drawn. Kinds that are never drawn build
// nothing.
void BuildMissionOffer(OfferDraws& draws, int32_t kind, int32_t system, int32_t slot, int32_t playerSizeClass);
