// Where the galaxy map writes each system's name (with its price under it while prices show):
// beside the system's own blip, so that a player can tell whose name it is, and clear of every
// other name, every blip and the legend.
#pragma once

#include "platform/Geometry.h"

#include <vector>

struct LabelBlock {
    Rect blip;   // the blip the block names
    int width;   // the block's size: its widest line, and its lines' height together
    int height;
};

// One place per block, in the order given; the first blocks get the places they like best when
// the rest still fit. The places lie inside the area and cover none of the obstacles and no other
// block where any arrangement within reach allows it; else the last blocks take what covers least.
std::vector<Rect> PlaceLabelBlocks(const std::vector<LabelBlock>& blocks, const std::vector<Rect>& obstacles,
                                   const Rect& area);

// The empty space between two rectangles, across or along, whichever is wider: a block is placed
// only where this is smaller to its own blip than to any other.
int EmptySpaceBetween(const Rect& a, const Rect& b);
