// The bytes of a picture file, by the ending of its name: baseline JPEG for ".jpg" (full-resolution
// colour, so that words stay crisp), 24-bit BMP for ".bmp" and for a picture that must keep its exact
// colours (a see-through colour key) whatever its name: the game reads a file by its content. The same
// raster gives the same bytes.
#pragma once

#include "Raster.h"

#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> EncodePictureFile(const Raster& raster, const std::string& fileName, bool lossless);
