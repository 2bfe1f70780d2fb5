// The program's folder: data files, pictures, music and sounds, asked for by bare file name. Plain
// file-system code, below both the window layer and the rules, which find their files through it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The name in lower case (ASCII letters only), for comparing file names without regard to case.
std::string LowerCaseName(std::string name);

// VIZIZIDE_DATA when set, otherwise "gamedata" beside the executable.
std::filesystem::path ProgramFolder();
// The file of that name in the program's folder, matched without regard to letter case.
std::optional<std::filesystem::path> FindProgramFile(const std::string& name);
// The same, or the path the file would have when none matches, so that opening it fails with a
// message that names it.
std::filesystem::path ProgramFilePath(const std::string& name);
