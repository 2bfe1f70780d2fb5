// The siege of a system as the campaign screen sees it: how strong each side looks, and how a
// strike fought as a fleet battle settles the siege at once.
#pragma once

#include "state/Variables.h"

#include <cstdint>

// Strength levels 0..4 of each side; 2 is even.
struct CampaignLevels {
    int32_t attacker = 2;
    int32_t defender = 2;
};
inline constexpr int32_t EvenCampaignLevel = 2;

// The levels of the siege in `system`: even until a third of the siege has passed, then by the days
// each side has won.
CampaignLevels ComputeCampaignLevels(const TDataRow& system);

// Ship icons each level shows: ships, then battleships, for the attacker and for the defender.
struct CampaignIcons {
    int32_t ships;
    int32_t battleships;
};
CampaignIcons AttackerIcons(int32_t level);
CampaignIcons DefenderIcons(int32_t level);

// The enemy is weak enough that the strike question does not warn: the siege has run long and the
// player's side has won clearly more days. `defending` is true when the player's faction owns the
// system.
bool CampaignEnemyWeakened(const TDataRow& system, bool defending);

// The strength levels of the strike's fleet battle: the player's side, then the enemy's.
struct CampaignStrikeFleets {
    int32_t own;
    int32_t enemy;
};
CampaignStrikeFleets CampaignStrikeStrengths(CampaignLevels levels, bool defending);

// After a strike's fleet battle: the won days favour the side that won it and the siege is over
// (its day count far beyond any length), to be settled by the next siege resolution.
void SettleCampaignStrike(TDataRow& system, bool defending, bool won);
