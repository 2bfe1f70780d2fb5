// The paint of a hull: plating in a metal cast towards the faction's colour, the faction's own
// colour on its markings (the nose, a stripe down the spine and a band round it, the wing tips and
// the fins) and a dark trim on armour, sponsons and the engine block, so that a ship reads as built
// and then painted.
#pragma once

#include "Raster.h"

#include <string>

struct Livery {
    Rgb plating;  // the hull's metal
    Rgb marking;  // the faction's colour
    Rgb trim;     // armour, sponsons and the stern
};

// The livery of a faction family (`federation`, `outerrim`, `coalition`, `dedivez`, `pirate`,
// `player`, `alien`); a cool grey with the clickable accent for any other.
Livery FactionLivery(const std::string& family);
// A hull of no faction in one paint (the stranger's vessel, the derelict): its markings a lighter
// shade of the paint, its trim a darker one.
Livery PlainLivery(Rgb paint);
