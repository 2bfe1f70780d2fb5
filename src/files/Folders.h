// The program's folder: data files, pictures, music and sounds, asked for by bare file name. Plain
// file-system code, below both the window layer and the rules, which find their files through it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The name in lower case (ASCII letters only), for comparing file names without regard to case.
std::string LowerCaseName(std::string name);

// A place the data folder may be, and how it came to be looked for there ("named by VIZIZIDE_DATA").
struct DataFolderPlace {
    std::filesystem::path folder;
    std::string how;
};
// Where the data folder is looked for, in order: only the folder VIZIZIDE_DATA names when it is set;
// otherwise "gamedata" beside the executable in `programDirectory` (the build folder), then the
// installation's data folder, found from the executable so that an installed tree may be moved.
std::vector<DataFolderPlace> DataFolderPlaces(const std::filesystem::path& programDirectory);
// The places for this program's own executable.
std::vector<DataFolderPlace> DataFolderPlaces();
// The first of those places that is a folder; the first place when none is.
std::filesystem::path ProgramFolder();
// The file of that name in the program's folder, matched without regard to letter case.
std::optional<std::filesystem::path> FindProgramFile(const std::string& name);
// The same, or the path the file would have when none matches, so that opening it fails with a
// message that names it.
std::filesystem::path ProgramFilePath(const std::string& name);
