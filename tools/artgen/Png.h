// The bytes of a PNG file of a raster (8-bit RGB, compressed by zlib), for the contact sheets:
// looked at by people in any viewer, never read by the game.
#pragma once

#include "Raster.h"

#include <cstdint>
#include <vector>

std::vector<uint8_t> EncodePng(const Raster& raster);
