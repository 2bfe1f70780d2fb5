// Where the game finds the files it asks for by bare name: data files, pictures, music, sounds.
#pragma once

#include <filesystem>
#include <string_view>

// VIZIZIDE_DATA when it is set, else gamedata/ beside the executable.
std::filesystem::path DataFolder();

// The file of that bare name in the data folder, its letter case ignored. When no file matches,
// the path it would have, so that opening it fails with a message that names it.
std::filesystem::path FindDataFile(std::string_view bareName);
