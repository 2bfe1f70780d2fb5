// Contact sheets: the pictures of a family side by side with their names, so that a person judges
// the family whole (ContactSheetFamilies.h says which), written as PNG files into ".contact-sheets/"
// in the data folder: hidden, so an installation leaves it out. A sheet is drawn again only when a
// picture on it, the generator or the fonts changed.
#pragma once

#include "Catalogue.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* ContactSheetFolder = ".contact-sheets";

// Writes the sheets that are missing or out of date with `jobs` threads; returns how many it wrote.
// `toolFingerprint` stands for the generator and its fonts.
size_t WriteContactSheets(const std::vector<PictureOrder>& orders, const std::filesystem::path& dataFolder,
                          const std::string& fontFolder, uint64_t toolFingerprint, unsigned jobs);
