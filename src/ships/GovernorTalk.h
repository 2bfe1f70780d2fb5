// One talk with the governor at the ship's place, as its events share it: where it is, who owns
// what there, and the opening that tells how the captain got in.
#pragma once

#include "ships/GovernorTalkTexts.h"

#include <cstdint>
#include <string>

struct GovernorTalk {
    int32_t system = 0;
    int32_t location = 0;
    std::string opening = {};

    int32_t SystemOwner() const;
    int32_t PlanetOwner() const;
    int32_t& Popularity() const;
    int32_t& Wait() const;
    // The governor's portrait at this seat.
    std::string Portrait() const;
    // Draws from the pool with the words of this place and captain.
    std::string Draw(TalkPool pool) const;
};

// The events that can fail their condition return false, and the talk turns to small talk.
bool TalkOfRomance(const GovernorTalk& talk);
bool TalkOfTreason(const GovernorTalk& talk);

// The captain marries into the governor's house (the Wedding box, the marriage, three weeks of
// celebration); the governor screen closes.
void CelebrateWedding(const GovernorTalk& talk, TalkPool weddingPool, bool governorJoinsTheBride);

// The system of the talk breaks away under the captain, who founds and leads the own faction;
// one day passes and the governor screen closes.
void FoundOwnFaction(int32_t system);

// Passes that many game days.
void PassGovernorDays(int32_t days);
