/*
 * Builds picture file names by joining a stem, a side or layout mark and a suffix; nothing here
 * opens a file or keeps state. Ship and missile stems are looked up in the game data, blips are
 * named from a fleet row, and the gauge and radar names come from their arguments alone. Frames,
 * steps and stages go into the name as given, so callers must keep them in range.
 */
#include "combat/CombatPictureNames.h"

#include "combat/FleetBattle.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/records/FleetShipRecord.h"

namespace {

// Indexed by gun model: 2 shows frame 4, while 0 and 9 share frame 1. LastGunType must stay within
// these ten entries, as it is the bound FiringFrameOfGun checks.
constexpr int FiringFrameOfGunModel[] = {1, 2, 4, 3, 5, 6, 7, 8, 2, 1};
constexpr int32_t StubbyMissiles[] = {7, 9};

const char* LayoutPrefix(bool largeLayout)
{
    return largeLayout ? "BG_" : "";
}

bool SquadronClass(int32_t shipClass)
{
    return GetShipClassValue(shipClass, ShipAttr::Bomber) == 1 || shipClass == FleetClass::OrbitalTurrets ||
           shipClass == FleetClass::Kamikaze || shipClass == FleetClass::Drones;
}

} // namespace

std::string ShipLookPicture(int32_t shipClass, int32_t faction, bool enemy, ShipLook look, int firingFrame)
{
    const std::string stem = GetFactionShipPicture(shipClass, faction) + (enemy ? "_r" : "_l");
    switch (look) {
    case ShipLook::Plain: return stem + "_n.jpg";
    case ShipLook::Shielded: return stem + "_s.jpg";
    // Falls to the return below, the one name that uses firingFrame.
    case ShipLook::Firing: break;
    }
    return stem + "_f" + std::to_string(firingFrame) + ".jpg";
}

int FiringFrameOfGun(int32_t gun)
{
    return gun >= 0 && gun <= LastGunType ? FiringFrameOfGunModel[gun] : 1;
}

bool StubbyMissile(int32_t missileType)
{
    return missileType == StubbyMissiles[0] || missileType == StubbyMissiles[1];
}

std::string MissileInFlightPicture(int32_t shipClass, int32_t missileType, bool enemy)
{
    return GetMissilePicture(shipClass, missileType) + (enemy && !StubbyMissile(missileType) ? "_Side_r.jpg" : "_Side_l.jpg");
}

std::string ShieldGaugePicture(int32_t frame)
{
    // Padded to two digits: 7 gives Shield_07.jpg, 30 gives Shield_30.jpg.
    return std::string("Shield_") + (frame < 10 ? "0" : "") + std::to_string(frame) + ".jpg";
}

std::string ActionPointGaugePicture(bool largeLayout, bool eightSteps, int32_t shown)
{
    // Three points give Combo_03.jpg on the five-step gauge and AP8x3.jpg on the eight-step one.
    return std::string(LayoutPrefix(largeLayout)) + (eightSteps ? "AP8x" : "Combo_0") + std::to_string(shown) + ".jpg";
}

std::string ReinforcementRadarPicture(bool largeLayout, bool playerSide, int stage)
{
    return LayoutPrefix(largeLayout) + std::string(playerSide ? "left" : "right") + "_reinforcements_" +
           std::to_string(stage) + ".jpg";
}

std::string IdleRadarPicture(bool largeLayout, bool playerSide)
{
    return LayoutPrefix(largeLayout) + std::string(playerSide ? "left" : "right") + "_reinforcements_idle.jpg";
}

std::string FleetBlipPicture(const TDataRow& row, bool own, bool selected)
{
    const std::string colour = own ? "blue" : "red";
    const std::string facing = own ? "_left" : "_right";
    const int32_t shipClass = row[FleetShip::ShipClass];
    std::string name;
    switch (row[FleetShip::Role]) {
    case FleetRole::SpaceStation: name = "station_" + colour; break;
    case FleetRole::Cruiser: name = "ship_" + colour + "_med" + facing; break;
    case FleetRole::Escort: name = "ship_" + colour + "_small" + facing; break;
    default: name = "ship_" + colour + "_large" + facing; break;
    }
    // The class overrides the role's shape, and the squadron test comes last, so it wins over role
    // and carrier alike.
    if (GetShipClassValue(shipClass, ShipAttr::Carrier) == 1) name = "ship_" + colour + "_carrier" + facing;
    if (SquadronClass(shipClass)) name = "ship_" + colour + "_squad" + facing;
    return name + (selected ? "_on.bmp" : "_off.bmp");
}
