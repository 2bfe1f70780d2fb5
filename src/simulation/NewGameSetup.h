// The set-up of a new game: turns the freshly cleared state, with the captain's choices stored by
// the new-captain screens, into a playable game in the Ostrand campaign.
#pragma once

#include "state/DataFiles.h"

#include <cstdint>

// The class of the start ship that the profession screen shows for the chosen profession; the
// set-up gives it to the player's ship.
extern int32_t StartShipClass;

inline constexpr int32_t WarmUpDays = 100;
inline constexpr int32_t OpeningStock = 50;

// Expects ClearGameState to have run and the choices to be stored: profession (Player field 3),
// faction 1..4 (field 4), background story 0..5 (field 69), portrait, gender and name, and
// StartShipClass. Gives the captain the start values, skills and ship, names the factions, reads
// the story and campaign files, writes the galaxy, runs the world for 100 days and ends on day 1.
// When the campaign file cannot be read it stops there and says so; the caller then offers no
// game. A story file that cannot be read only drops the story (field 69 := 0), with a notice.
DataFileStatus SetupOstrandCampaign();

// Steps of the set-up that run on their own as well.

// Draws a planet story tier for every location row of the campaign data (systems 0..34, locations
// 0..10): up to 26 draws of tiers 0..9 until one has a title in its step 0.
void DrawPlanetStoryTiers();
// The names, short names and logo stems of the factions 0..5, and which of them exist.
void WriteFactionNames();
