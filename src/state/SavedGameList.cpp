#include "state/SavedGameList.h"

#include "files/Folders.h"
#include "state/SaveGame.h"

#include <algorithm>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string DottedExtension = std::string(".") + SavedGameExtension;

bool IsSavedGameName(const fs::path& file)
{
    return LowerCaseName(file.extension().string()) == DottedExtension;
}

// The time of the file's last change, following a symbolic link as saving does.
std::time_t LastWritten(const fs::path& file)
{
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
    day.tm_isdst = -1;
    if (SameDay(saved, LocalTime(std::mktime(&day)))) return "Yesterday, " + clock;
    return std::to_string(saved.tm_mday) + " " + Months[saved.tm_mon] + " " + std::to_string(saved.tm_year + 1900) +
           ", " + clock;
}

fs::path SavedGamePathFor(const fs::path& folder, const std::string& typed)
{
    const size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    fs::path path = folder / typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
    if (!path.has_extension()) path += DottedExtension;
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    const std::string wanted = LowerCaseName(path.filename().string());
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (LowerCaseName(it->path().filename().string()) == wanted) return it->path();
    return path;
}
