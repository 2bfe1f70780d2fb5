// Raids fought as fleet battles outside the war campaign: plundering a planet, destroying a pirate
// base. Each introduces its fight, runs the fleet battle screen and settles the outcome itself.
#pragma once

#include "state/Variables.h"

// At a planet whose owner hunts the player: with the ability "Plunder" and the planet's raid wait
// run out, asks "Raid planet?" and raids it on a yes. True when the raid took place.
bool OfferPlanetRaid(const TDataRow& planet);
// The raid on the planet the ship is at, after the player said yes to "Raid planet?".
void RaidPlanet();
// The attack on the pirate base at the ship's location; the outpost screen closes after it.
void RaidPirateBase();
