/*
 * Resolves a bare file name to a path, folder first and name second. Both functions work from the
 * disk and the environment at each call and keep nothing between calls.
 */
#include "state/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace {

// Folds only the ASCII letters A to Z; other bytes, such as those of UTF-8 letters, must match
// exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

std::filesystem::path DataFolder()
{
    if (const char* named = std::getenv("VIZIZIDE_DATA"); named != nullptr && *named != '\0')
        return named;
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link the folder is taken relative to the working directory.
    if (error) return "gamedata";
    return executable.parent_path() / "gamedata";
}

std::filesystem::path FindDataFile(std::string_view bareName)
{
    std::filesystem::path folder = DataFolder();
    std::filesystem::path exact = folder / bareName;
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;
    // Reached only without an exact match, which therefore wins over names differing in case. An
    // unreadable folder sets error and ends the loop at once.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (SameIgnoringCase(it->path().filename().string(), bareName)) return it->path();
    }
    return exact;
}
