// What the promotion screen shows for each step of a career: the campaign ribbons of the four
// factions, the promotions and civilian standings, and the two medals.
#pragma once

#include "crew/CrewScreenService.h"

#include <cstdint>

// Levels at which a member of a faction receives a campaign ribbon, and at which everybody rises
// in rank (or civilian standing).
bool IsRibbonLevel(int32_t level);
bool IsRankLevel(int32_t level);

// The ribbon a member of faction 1..4 receives on reaching the ribbon level.
Award RibbonAward(int32_t faction, int32_t level);
// The promotion on reaching the rank level, for the captain's faction and new rank; factions 0
// and 5 get the civilian standing instead.
Award PromotionAward(int32_t faction, int32_t rank, int32_t level, int32_t profession);
// The silver or gold star of faction 1..4.
Award MedalAward(int32_t faction, bool gold);
