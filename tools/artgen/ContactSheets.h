// Contact sheets: the pictures of a family side by side at a glance, with their names, written as
// PNG files into ".contact-sheets/" in the data folder (hidden, so never installed): ships by
// faction with their combat looks and scene, every gun model's shot, the wireframes, the fleet
// battle's blips, the places, the backdrops and the galaxy map's stars. A sheet is drawn again only
// when a row on it or the generator changed.
#pragma once

#include "Catalogue.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* ContactSheetFolder = ".contact-sheets";

// Writes the sheets that are missing or out of date; returns how many it wrote.
size_t WriteContactSheets(const std::vector<PictureOrder>& orders, const std::filesystem::path& dataFolder,
                          const std::string& fontFolder, uint64_t toolFingerprint, unsigned jobs);
