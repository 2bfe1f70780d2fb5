// The player's career: experience levels, promotions and awards.
#pragma once

#include <cstdint>

inline constexpr int32_t LastExperienceLevel = 20;
// What every new level adds to the lives, a promotion's as any other.
inline constexpr int32_t LivesPerLevel = 1;

// Grants at most one experience level when the points reach the next threshold, with its
// ceremony: cash and civilian standings for independents, ribbons and promotions for members of a
// faction, an own planet at the last level, and a new skill with every rank.
void CheckCareerProgress();

// The cash an independent captain receives on reaching the level (before the bonuses of his
// abilities): more at a new civilian standing.
int32_t IndependentLevelReward(int32_t level, bool standing);

// The silver and the gold star, each once per game, for members of factions 1..4, with their
// ceremony and a new skill.
void AwardSilverStar();
void AwardGoldStar();
