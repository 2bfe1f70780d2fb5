// The player character's age, portrait, experience thresholds and rank titles. Read `Player`,
// `GameDate` and `NoAging`; change nothing.
#pragma once

#include <cstdint>
#include <string>

// Age in years: 21 at the start (35 for professions 1 and 3), one year per 360 days, less with
// age-drug doses. Can fall below 0 with many doses.
int32_t GetPlayerAge();
// "hero4_70y.jpg" and the like. An age below 0 shows the youngest band; the empty string for an
// unknown portrait number or an age above 100000.
std::string GetHeroPortraitFile();
// Experience points within `level` at which the character rises to the next level.
int32_t GetExperienceForLevel(int32_t level);
// Titles of rank 1..8 in a faction 0..5; factions 0 and 5 depend on the player's profession.
std::string GetRankName(int32_t faction, int32_t rank);
std::string GetRankShortName(int32_t faction, int32_t rank);
