// The campaign screen's narration of a siege: the situation, and what the player has done for it.
// Each text draws its variant once into the system's record and keeps it, so that the screen reads
// the same each time it is opened.
#pragma once

#include <cstdint>
#include <string>

// The attacker and the defender (short names) fighting over the named system, and how the battle
// stands at the given levels.
std::string DescribeCampaignSituation(const std::string& attacker, const std::string& defender,
                                      const std::string& systemName, int32_t system, int32_t attackerLevel,
                                      int32_t defenderLevel);
// The player has not yet fought in the siege of `system`.
std::string DescribeCampaignNotInvolved(int32_t system);
// The player's part in the siege: the last contribution and praise by their number.
std::string DescribeCampaignInvolvement(int32_t system, int32_t lastContributionKind, int32_t contributions);
