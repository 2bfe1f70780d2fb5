// Writes the icon's pictures: PNG keeps the transparent corners that the game's JPEG pictures lack.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writes rows of 0xAARRGGBB pixels; throws std::runtime_error naming the file when it cannot.
void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint32_t>& pixels);
