// The fights an accepted mission leads to at its target: the mission encounter with one hostile
// ship (Search & Destroy, Ambush, Strike, Assault) and the fleet battle of the war missions
// (Blitzkrieg to Raiding). Each shows the fight and reports whether it was won; the mission
// progress settles the mission.
#pragma once

#include <cstdint>

struct FleetStrengths {
    int32_t friendly = 0;  // the player's side, 0..4
    int32_t enemy = 1;
};

// The strengths of the two fleets of a war mission of that kind, from the siege in the ship's
// system (who leads it, by how much) or, without a siege, from how far the player's faction and
// the mission's enemy (ActiveMission field 9) are at war with each other.
FleetStrengths MissionFleetStrengths(int32_t kind);

// Starts the combat against the mission's enemy (class in ActiveMission field 8, faction in field
// 9), announces it and shows the combat screen; the tutorial's combat lesson hangs on kind 1.
// True when the enemy ship was destroyed or beaten in the boarding fight.
bool FightMissionEncounter(int32_t kind);

// Announces the enemy fleet, builds both fleets and shows the fleet-battle screen. True when the
// battle was won.
bool FightMissionFleetBattle(int32_t kind);
