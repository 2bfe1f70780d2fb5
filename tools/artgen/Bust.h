// Where a portrait's head and shoulders lie, shared by the face and the clothes drawn round it.
#pragma once

#include "Raster.h"
#include "Strokes.h"

#include <cstdint>
#include <string>

struct Bust {
    float w = 0, h = 0;      // the picture
    float unit = 0;          // the scale of the figure
    Point head;              // the middle of the face
    float headW = 0, headH = 0;
    float shoulderTop = 0;
    Rgb skin, hair;
    uint64_t seed = 0;
};

// What a person wears below the neck: dress=uniform|civil|suit|apron|overall|armour|pirate|gown|robe|
// flight|blanket|metal, with the faction's colour where a uniform or a sash shows it.
void Clothes(Raster& r, const Bust& b, const std::string& dress, Rgb accent);
// What a person wears on the head, drawn over the hair: hat=cap|helmet|flight|bandana|beanie|veil|tricorn|
// crown; and an eyepatch for some pirates.
void Headgear(Raster& r, const Bust& b, const std::string& hat, Rgb accent);
bool IsDress(const std::string& name);
bool IsHat(const std::string& name);
