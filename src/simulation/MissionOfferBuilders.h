// The builders of the single mission kinds, shared by the board generator.
#pragma once

#include <cstdint>

// Builds an offer of `kind` into the cleared slot MissionBoards[system][slot] for a player whose
// ship is of `playerSizeClass` (PlayerSizeClass); on success its field 1 is 1 and its briefing
// variant is drawn. Kinds that are never drawn build nothing.
void BuildMissionOffer(int32_t kind, int32_t system, int32_t slot, int32_t playerSizeClass);

// While one lives, the builders list each pair of factions' wormhole targets once instead of on
// every try: the systems and their wormholes stay as they are while the boards are filled.
class MissionOfferRound {
public:
    MissionOfferRound();
    ~MissionOfferRound();
    MissionOfferRound(const MissionOfferRound&) = delete;
    MissionOfferRound& operator=(const MissionOfferRound&) = delete;
};
// The builders skip location draws and bounty target draws that cannot succeed and, in a round,
// list wormhole targets once.
// On by default; tests switch both off to check that they change no outcome and no later draw.
void TakeMissionOfferShortcuts(bool take);
