#include "files/ReplacementNames.h"

#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Hidden, never matching a pattern of the game's own files, and holding the mark a saved game's
// name may not hold.
constexpr std::string_view HiddenPrefix = ".";
constexpr std::string_view Marker = ":saving-";
static_assert(Marker[0] == TemporaryNameMark);
// What mkstemp replaces, and the letters it puts there.
constexpr std::string_view UniqueTemplate = "XXXXXX";
constexpr std::string_view UniqueLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t AddedBytes = HiddenPrefix.size() + Marker.size() + UniqueTemplate.size();
constexpr size_t LongestKeptName = NAME_MAX - AddedBytes;

bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The name's first bytes, at most `limit`, ending before a character rather than inside one.
std::string_view NameStart(std::string_view name, size_t limit)
{
    if (name.size() <= limit) return name;
    size_t end = limit;
    while (end > 0 && IsUtf8Continuation(name[end])) --end;
    return name.substr(0, end);
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

} // namespace

std::string ReplacementTemplate(const fs::path& file)
{
    const std::string name = file.filename().string();
    std::string temporary(HiddenPrefix);
    temporary += NameStart(name, LongestKeptName);
    temporary += Marker;
    temporary += UniqueTemplate;
    return (file.parent_path() / temporary).string();
}

bool IsReplacementName(const std::string& name)
{
    const std::string_view text = name;
    constexpr size_t Tail = Marker.size() + UniqueTemplate.size();
    // The hidden prefix and at least one byte of the saved file's name before the tail.
    if (text.size() < HiddenPrefix.size() + 1 + Tail || text.substr(0, HiddenPrefix.size()) != HiddenPrefix)
        return false;
    const std::string_view tail = text.substr(text.size() - Tail);
    return tail.substr(0, Marker.size()) == Marker &&
           tail.substr(Marker.size()).find_first_not_of(UniqueLetters) == std::string_view::npos;
}

void RemoveLeftoverReplacements(const fs::path& folder)
{
    const std::unique_ptr<DIR, DirectoryCloser> directory(::opendir(folder.c_str()));
    if (!directory) return;
    const int folderFd = ::dirfd(directory.get());
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(directory.get())) {
        if (!IsReplacementName(entry->d_name)) continue;
        struct stat status {};
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // The game's own temporary is a plain file of one link, made by the player's own game; one
        // linked elsewhere as well was kept on purpose by someone.
        if (!S_ISREG(status.st_mode) || status.st_nlink != 1 || status.st_uid != ::geteuid()) continue;
        if (now - status.st_mtime <= LeftoverAgeSeconds) continue;
        ::unlinkat(folderFd, entry->d_name, 0);
    }
}
