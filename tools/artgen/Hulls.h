// The grammar of a hull: a spine whose length and breadth come from the size class, in the shape
// of the faction's family, and the modules of the class's role laid on it. A hull is built in its
// own units (x from the nose, 0, to the stern, 1; y across, z up) and drawn by the views of
// HullViews.h, so the combat picture, the scene and both wireframes show the same ship.
#pragma once

#include "Raster.h"

#include <cstdint>
#include <string>
#include <vector>

// What a class is for, which decides its modules.
enum class Role {
    Fighter,     // wings, a canopy and guns at the wing roots
    Corvette,    // a short hull with stub wings and one turret
    Destroyer,   // a long narrow hull, sponsons and a row of turrets
    Cruiser,     // longer and broader, turrets fore and aft and a bridge
    Battleship,  // a massive hull with rows of turrets, armour belts and a bridge tower
    Carrier,     // a flight deck with a hangar mouth and an island bridge
    Freighter,   // a thin spine carrying cargo pods
    Courier,     // a small freighter with two pods
    Bomber,      // missile racks under short wings
    Missile,     // a slim finned body with a warhead
    Kamikaze,    // a tiny dart that is mostly warhead
    Drone,       // a robot pod with arms
    Ghost,       // a derelict: a warship's hull, holed and dark
    Shell        // a stranger's vessel: a long pale spindle ribbed like a shell, with no guns
};

// What a part of the hull is, for its paint and its shading.
enum class PartKind { Body, Wing, Pod, Deck, Armour, Sponson, Warhead, Fin };

struct HullPart {
    PartKind kind;
    std::vector<Point> outline;  // seen from above, in hull units
    float low, high;             // its bottom and top seen from the side
};

struct Hull {
    std::vector<HullPart> parts;         // drawn in order, the lowest first
    std::vector<Point> turrets;          // gun turrets, seen from above
    float turretSize = 0;
    std::vector<Point> guns;             // fixed guns at the wing roots or the nose
    std::vector<float> engines;          // across positions of the engines at the stern
    float engineSize = 0;
    Point bridge{-1, 0};                 // x < 0: none
    float bridgeSize = 0;
    bool canopy = false;                 // the bridge is a glass canopy (a small craft's cockpit)
    float tailFin = 0;                   // height of the fin standing on the stern, seen from the side
    Box hangar{0, 0, 0, 0};              // a carrier's hangar mouth
    std::vector<Box> racks;              // missile racks, each a row of missiles
    std::vector<float> panelLines;       // along positions of the panel lines across the body
    float breadth = 0;                   // the widest half-width, for fitting into a picture
    bool holed = false;                  // a derelict: dark, holed and without engines
};

// The role of a class by its picture stem ("Avenger", "carrier2"); Fighter when not known.
Role RoleOf(const std::string& stem);
// The family of the faction that builds the class, for the pictures that carry no faction (the
// wireframes).
std::string HomeFamily(const std::string& stem);

// The hull of a class of that role and size (1 fighter .. 5 battleship) in the faction's family.
Hull BuildHull(const std::string& family, Role role, int size, uint64_t seed);
// The picture width a hull of that role and size takes, 0..1, before it is fitted to the height.
float LengthShare(Role role, int size);
