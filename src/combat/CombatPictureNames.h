// The names of the pictures the combat screens compose from a ship's class, faction, gun and
// gauges, and the fleet battle's blips: the screens show them, and the picture census drives the
// same routines over every class, frame and step.
#pragma once

#include "state/Variables.h"

#include <cstdint>
#include <string>

// A ship's look on the combat screen. The player's ship faces right ("_l" in its names), the
// enemy's faces left ("_r"); firing, it shows the frame of its gun model.
enum class ShipLook { Plain, Shielded, Firing };
inline constexpr int FiringFrames = 8;
std::string ShipLookPicture(int32_t shipClass, int32_t faction, bool enemy, ShipLook look, int firingFrame = 1);
// The firing frame of a gun model 0..9; another gun shows the first.
int FiringFrameOfGun(int32_t gun);

// A missile in flight, from the player's side or the enemy's. A stubby one is drawn in a square
// panel and faces the same way from either side.
bool StubbyMissile(int32_t missileType);
std::string MissileInFlightPicture(int32_t shipClass, int32_t missileType, bool enemy);

// The shield gauge at frame 0..ShieldGaugeFrames.
inline constexpr int32_t ShieldGaugeFrames = 30;
std::string ShieldGaugePicture(int32_t frame);

// The action points' gauge of five or of eight steps showing `shown` of them, in either layout.
inline constexpr int32_t FiveStepGauge = 5;
inline constexpr int32_t EightStepGauge = 8;
std::string ActionPointGaugePicture(bool largeLayout, bool eightSteps, int32_t shown);

// The reinforcements' radar of the player's side (the left one) or the enemy's, at stage 1 (in
// reach) to 3 (arrived), in either layout.
inline constexpr int RadarStages = 3;
std::string ReinforcementRadarPicture(bool largeLayout, bool playerSide, int stage);
// The idle scope under each radar, which its frame shows while that side has none coming.
std::string IdleRadarPicture(bool largeLayout, bool playerSide);

// A fleet row's blip on the fleet battle: the player's fleet blue facing left, the enemy's red
// facing right; its shape by the row's role, a carrier or a squadron by its class.
std::string FleetBlipPicture(const TDataRow& row, bool own, bool selected);
