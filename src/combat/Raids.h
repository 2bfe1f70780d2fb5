// Raids fought as fleet battles outside the war campaign: plundering a planet, destroying a pirate
// base. Each introduces its fight, runs the fleet battle screen and settles the outcome itself.
#pragma once

// The raid on the planet the ship is at, after the player said yes to "Raid planet?".
void RaidPlanet();
// The attack on the pirate base at the ship's location; the outpost screen closes after it.
void RaidPirateBase();
