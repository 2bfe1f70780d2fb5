// The effect kinds of story answers and the routines that carry out each kind, shared by the files
// of the effect stage (StoryEffects.cpp chooses the slots and calls them in the kinds' order).
#pragma once

#include "story/StoryEffects.h"

#include <cstdint>
#include <string>

namespace StoryEffect {
inline constexpr int32_t Cash = 1;
inline constexpr int32_t Experience = 2;
inline constexpr int32_t CargoGained = 3;
inline constexpr int32_t CargoLost = 4;
inline constexpr int32_t AllCargoLost = 5;
inline constexpr int32_t GoodsSold = 6;
inline constexpr int32_t AllGoodsSold = 7;
inline constexpr int32_t Fight = 8;
inline constexpr int32_t CrewLost = 9;
inline constexpr int32_t FirstPerk = 10;   // 10..20 act on the markets, 21 is stored as well
inline constexpr int32_t LastPerk = 21;
inline constexpr int32_t ShipLost = 21;
inline constexpr int32_t HideoutsRevealed = 22;
inline constexpr int32_t SkillChoice = 23;
inline constexpr int32_t CombatSkill = 24;
inline constexpr int32_t Ability = 25;
inline constexpr int32_t MoneyLost = 26;
inline constexpr int32_t Popularity = 27;
inline constexpr int32_t VisitEnded = 28;
inline constexpr int32_t BattleDroids = 29;
inline constexpr int32_t StoryFlag = 30;
inline constexpr int32_t LastKind = 30;
} // namespace StoryEffect

// Amount and scale of the slot that counted.
struct EffectValues {
    int32_t amount = 0;
    int32_t scale = 0;
};

// Money, fame and favours (StoryRewards.cpp).
void PayStoryCash(EffectValues values);
void GrantStoryExperience(EffectValues values);
void TakeStoryMoney(EffectValues values);
void RaiseGovernorPopularity(int32_t system, const std::string& picture);
void AddStoryBattleDroids(int32_t amount);
void ShowHiddenHideouts(int32_t system);
void EndVisitByStory();

// The cargo hold (StoryCargo.cpp).
void GainStoryCargo(EffectValues values, const std::string& picture);
void LoseStoryCargo(EffectValues values, const std::string& picture);
void LoseAllStoryCargo(const StoryEffectPlace& place);
void SellStoryGoods(EffectValues values, const StoryEffectPlace& place);
void SellAllStoryGoods(const StoryEffectPlace& place);

// The crew and the captain's skills (StoryCrew.cpp).
void LoseStoryCrew(EffectValues values);
void OfferStorySkillChoice();
void GrantStoryCombatSkill(int32_t skill, const std::string& picture);
void GrantStoryAbility(int32_t ability, const std::string& picture);

// Fights and losses (StoryFight.cpp). Each returns whether the story's place must start over: the
// enemy is still in play after the fight, or the ship was lost.
bool FightStoryCombat(EffectValues values, const StoryEffectPlace& place);
bool LoseShipByStory();
