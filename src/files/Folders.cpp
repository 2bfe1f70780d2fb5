/*
 * Turns a bare file name into a path in the program's folder, which is picked afresh from the
 * candidate places on each call. The exact spelling is tried on disk first; only when that fails
 * is an index of lower-case names consulted. That index is shared by the whole process, holds one
 * folder at a time, and is rebuilt under its mutex when the folder or its modification time
 * differs from what it was built for.
 */
#include "files/Folders.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {
// Listing of a folder by lower-case name, read again when the folder changes.
struct FolderIndex {
    fs::path folder;
    fs::file_time_type stamp;
    std::unordered_map<std::string, std::string> byLowerName;
};

std::mutex indexMutex;
FolderIndex index;

void Reindex(const fs::path& folder, fs::file_time_type stamp)
{
    index.folder = folder;
    index.stamp = stamp;
    index.byLowerName.clear();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // emplace keeps an entry already there, so of "A.bmp" and "a.bmp" the one listed first
        // answers for any spelling that matches neither exactly.
        index.byLowerName.emplace(LowerCaseName(name), name);
    }
}
} // namespace

std::string LowerCaseName(std::string name)
{
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::vector<DataFolderPlace> DataFolderPlaces(const fs::path& programDirectory)
{
    // Set but empty counts as not set.
    if (const char* data = std::getenv("VIZIZIDE_DATA"); data && *data) return {{fs::path(data), "named by VIZIZIDE_DATA"}};
    return {{programDirectory / "gamedata", "beside the program"},
            {(programDirectory / VIZIZIDE_INSTALLED_DATA_FROM_PROGRAM).lexically_normal(), "where the game is installed"}};
}

std::vector<DataFolderPlace> DataFolderPlaces()
{
    // The executable stays where it was started from for the life of the process; every picture
    // looked up asks for its folder.
    static const fs::path programDirectory = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        // An empty path makes the first place plain "gamedata", relative to the current directory.
        return ec ? fs::path() : exe.parent_path();
    }();
    return DataFolderPlaces(programDirectory);
}

fs::path ProgramFolder()
{
    const std::vector<DataFolderPlace> places = DataFolderPlaces();
    for (const DataFolderPlace& place : places) {
        std::error_code ec;
        if (fs::is_directory(place.folder, ec)) return place.folder;
    }
    return places.front().folder;
}

std::optional<fs::path> FindProgramFile(const std::string& name)
{
    // A bare name only: nothing outside the program's folder is reachable through it.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
    fs::path folder = ProgramFolder();
    std::error_code ec;
    if (fs::is_regular_file(folder / name, ec)) return folder / name;

    fs::file_time_type stamp = fs::last_write_time(folder, ec);
    if (ec) return std::nullopt;
    std::lock_guard lock(indexMutex);
    if (index.folder != folder || index.stamp != stamp) Reindex(folder, stamp);
    auto it = index.byLowerName.find(LowerCaseName(name));
    if (it == index.byLowerName.end()) return std::nullopt;
    // The spelling on disk is returned, not the one asked for: "MAP.BMP" is looked up as "map.bmp"
    // and may give "Map.bmp".
    return folder / it->second;
}

fs::path ProgramFilePath(const std::string& name)
{
    std::optional<fs::path> found = FindProgramFile(name);
    return found ? *found : ProgramFolder() / name;
}
