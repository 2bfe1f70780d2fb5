// Which pictures go on which contact sheet: the world's families (ships by faction with their combat
// looks and scene, every gun model's shot, the wireframes, the fleet battle's blips, the places, the
// backdrops, the galaxy map's stars) and the faces' families (the glyph vocabulary, the skills, the
// equipment, the missions, the combat events, the people by race and age, the regalia, the windows'
// chrome, the cities, the emblems).
#pragma once

#include "Catalogue.h"
#include "Lettering.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SheetCell {
    std::string label;
    uint64_t key;  // changes whenever the cell's drawing may change
    std::function<Raster(Lettering&)> draw;
};

struct ContactSheet {
    std::string name;  // the file's name without ".png"
    float cellWidth, cellHeight;  // each picture is shrunk to fit its cell, never stretched
    int columns;
    std::vector<SheetCell> cells;
};

// Every sheet that has a picture on it, its cells in catalogue order.
std::vector<ContactSheet> ContactSheetsOf(const std::vector<PictureOrder>& orders);
