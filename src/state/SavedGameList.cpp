/*
 * Lists a folder's saved games, words their times for the player and turns typed names into paths.
 * Names are compared in lower case, both for the extension and when looking for an existing file.
 * Folders are walked with error codes instead of exceptions, so one that cannot be opened simply
 * yields no entries. Opening builds on the path that saving would use and falls back to the bare
 * name only when that file is absent.
 */
#include "state/SavedGameList.h"

#include "files/Folders.h"
#include "state/SaveGame.h"

#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Compared with lower-cased names, so SavedGameExtension must itself be in lower case or nothing
// would match.
const std::string DottedExtension = std::string(".") + SavedGameExtension;

bool IsSavedGameName(const fs::path& file)
{
    return LowerCaseName(file.extension().string()) == DottedExtension;
}

// The time of the file's last change, following a symbolic link as saving does.
std::time_t LastWritten(const fs::path& file)
{
    // A file that cannot be examined, for instance because it was just deleted, gets time 0 and
    // sorts behind newer ones.
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mtime : 0;
}

std::tm LocalTime(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

bool SameDay(const std::tm& a, const std::tm& b)
{
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::vector<SavedGameEntry> ListSavedGames(const fs::path& folder)
{
    std::vector<SavedGameEntry> games;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from `ec`, which ends the loop: an entry whose type cannot be read is skipped
        // and the listing goes on.
        std::error_code typeError;
        const fs::path& file = it->path();
        if (it->is_regular_file(typeError) && IsSavedGameName(file))
            games.push_back({file, file.stem().string(), LastWritten(file)});
    }
    std::sort(games.begin(), games.end(), [](const SavedGameEntry& a, const SavedGameEntry& b) {
        if (a.savedAt != b.savedAt) return a.savedAt > b.savedAt;
        return LowerCaseName(a.name) < LowerCaseName(b.name);
    });
    return games;
}

std::string DescribeSaveTime(std::time_t savedAt, std::time_t now)
{
    static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm saved = LocalTime(savedAt);
    const std::string clock = TwoDigits(saved.tm_hour) + ":" + TwoDigits(saved.tm_min);
    std::tm day = LocalTime(now);
    if (SameDay(saved, day)) return "Today, " + clock;
    day.tm_mday -= 1;  // mktime carries it over into the month and year before
    // Makes mktime work out daylight saving for the earlier day. Today's flag could be wrong
    // across a clock change and shift the time by an hour, near midnight onto another day.
    day.tm_isdst = -1;
    if (SameDay(saved, LocalTime(std::mktime(&day)))) return "Yesterday, " + clock;
    return std::to_string(saved.tm_mday) + " " + Months[saved.tm_mon] + " " + std::to_string(saved.tm_year + 1900) +
           ", " + clock;
}

namespace {

// The typed name in the folder without the spaces around it; empty for a blank name.
fs::path TypedPath(const fs::path& folder, const std::string& typed)
{
    const size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // "  Trip 1 " has its first other character at 2 and its last at 7, so 7 + 1 - 2 = 6
    // characters remain: "Trip 1". If that is an absolute path, the / operator drops the folder.
    return folder / typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
}

bool EndsInExtension(const std::string& name)
{
    // The name must be longer than the extension: ".vg2" alone does not count as ending in it and
    // becomes ".vg2.vg2", which the list can show.
    return name.size() > DottedExtension.size() &&
           LowerCaseName(name.substr(name.size() - DottedExtension.size())) == DottedExtension;
}

// The existing file of that name, the name itself first, else one that differs only in letter case.
std::optional<fs::path> ExistingIgnoringCase(const fs::path& path)
{
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    const std::string wanted = LowerCaseName(path.filename().string());
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (LowerCaseName(it->path().filename().string()) == wanted) return it->path();
    return std::nullopt;
}

} // namespace

fs::path SavedGamePathFor(const fs::path& folder, const std::string& typed)
{
    fs::path path = TypedPath(folder, typed);
    if (path.empty()) return {};
    // Appends instead of replacing an extension, which would turn "Trip 1.5" into "Trip 1.vg2".
    if (!EndsInExtension(path.filename().string())) path += DottedExtension;
    return ExistingIgnoringCase(path).value_or(path);
}

fs::path SavedGameToOpenFor(const fs::path& folder, const std::string& typed)
{
    const fs::path saved = SavedGamePathFor(folder, typed);
    // SavedGamePathFor returns a path whether or not the file is there, so its existence is tested
    // again. When the bare name finds nothing either, the path with the extension is returned.
    if (saved.empty() || ExistingIgnoringCase(saved)) return saved;
    return ExistingIgnoringCase(TypedPath(folder, typed)).value_or(saved);
}
