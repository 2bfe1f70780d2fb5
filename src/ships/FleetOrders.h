// The fleet of a system of the own faction, as its commander reports and takes orders on the
// fleet command screen: the status report, the upgrade to a larger battlegroup and the order to
// attack a neighbouring system, which opens a siege there. Each works on ManagedSystem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The systems the fleet of `system` may attack, in the order of the wormholes that lead there (at
// most ten; a system reached by two wormholes is listed twice): existing systems of a faction at
// war with the system's owner, not under siege already.
std::vector<int32_t> FleetTargets(int32_t system);
// The portrait of the fleet's commander, as the captain's race sees him.
std::string FleetCommanderPicture();
// The commander's report; draws its opening.
std::string FleetReportText();
// Shows the report on the story screen. Nothing changes.
void ShowFleetReport();
// Offers the next battlegroup for the player's credits and buys it on "Yes".
void UpgradeFleet();
// Offers each target in turn; on "Yes" the fleet attacks it: the siege opens and the war news
// spreads. The own-fleet object the ship stands at leaves with the fleet.
void OrderFleetAttack();
