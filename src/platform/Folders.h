// The program's folder: data files, pictures, music and sounds, asked for by bare file name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// VIZIZIDE_DATA when set, otherwise "gamedata" beside the executable.
std::filesystem::path ProgramFolder();
// The file of that name in the program's folder, matched without regard to letter case.
std::optional<std::filesystem::path> FindProgramFile(const std::string& name);
