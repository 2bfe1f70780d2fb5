// Contact sheets: every picture of a family (the skills, the equipment, the missions, the combat
// events, the people by race and age, the regalia, the windows' chrome, the cities, the emblems, the
// glyph vocabulary) side by side on one PNG with its name, so that a person judges the family whole.
// They are written into a hidden folder beside the pictures, which an installation leaves out.
#pragma once

#include "Catalogue.h"

#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* ContactSheetFolder = ".contact-sheets";

// Writes the sheet of every family that holds one of `redrawn` (picture names) or has no sheet yet;
// returns how many it wrote.
int WriteContactSheets(const std::vector<PictureOrder>& orders, const std::vector<std::string>& redrawn,
                       const std::filesystem::path& dataFolder, const std::filesystem::path& fontFolder);
