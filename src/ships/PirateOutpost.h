// What the player does at a pirate outpost: buying it, paying its debts, paying the pirates for
// their four illegal activities (each a galaxy event in the news), hiding until the criminal flag
// wears off, exploring and attacking. Every action works on the location where the ship is and
// tells the player through the message boxes.
#pragma once

#include <cstdint>
#include <string>

// The activities, in the order of the outpost screen's rows.
enum class OutpostActivity { Piracy = 1, Blackmailing = 2, Drosking = 3, Supressing = 4 };
inline constexpr int32_t OutpostActivityCount = 4;

// The pirates' price for the activity in a system of the given type.
int32_t OutpostActivityPrice(OutpostActivity activity, int32_t systemType);
// The news type the activity runs as.
int32_t OutpostActivityNewsType(OutpostActivity activity);
// Days left of the activity running in the system, 0 when it is not running.
int32_t OutpostActivityDaysLeft(OutpostActivity activity, int32_t system);

// The system and location of the outpost the ship is at.
int32_t OutpostSystem();
int32_t OutpostLocation();
bool OutpostOwned();

void BuyPirateOutpost();
void PayOutpostDebts();
// Checks the activity may run, then takes its price and lists its news item. Piracy takes a day.
void StartOutpostActivity(OutpostActivity activity);
// Waits out the criminal flag with the owner of the system, day by day.
void HideAtOutpost();
// True when a story step bound to the place ran.
bool ExploreOutpost();
// True when the raid was started; the outpost screen then closes.
bool AttackPirateOutpost();
// Leaving passes one day.
void LeavePirateOutpost();
// Only an owner may name the outpost.
void RenamePirateOutpost(const std::string& codeName);
