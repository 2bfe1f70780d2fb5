#include "files/UserFolder.h"

#include "files/RegularFile.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {
constexpr const char* UserSubFolder = "Vizizide5";
constexpr const char* CacheSubFolder = "vizizide5";
// The desktop's list of user folders is a few lines; the rest of a larger file is not read.
constexpr size_t MaxUserDirsBytes = size_t(64) << 10;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The quoted value that starts at `open`, read as the shell reads a double-quoted word: the desktop's
// tool writes the file so (a `"`, `\`, `$` or `` ` `` in a folder's name behind a backslash), and its
// scripts read it by running it. A "$HOME" at its start, not escaped, is the home folder. nullopt
// when the closing quote is missing.
std::optional<std::string> ShellQuotedValue(const std::string& line, size_t open, const fs::path& home)
{
    constexpr std::string_view HomeVariable = "$HOME";
    constexpr std::string_view Escapable = "\"\\$`";
    std::string value;
    size_t at = open + 1;
    const size_t afterHome = at + HomeVariable.size();
    if (line.compare(at, HomeVariable.size(), HomeVariable) == 0 && afterHome < line.size() &&
        (line[afterHome] == '/' || line[afterHome] == '"')) {
        value = home.string();
        at = afterHome;
    }
    for (; at < line.size(); ++at) {
        if (line[at] == '"') return value;
        if (line[at] == '\\' && at + 1 < line.size() && Escapable.find(line[at + 1]) != std::string_view::npos) ++at;
        value += line[at];
    }
    return std::nullopt;
}

// The value of XDG_DOCUMENTS_DIR in the desktop's user-dirs.dirs: empty when the file or the entry
// is missing or names no absolute folder.
fs::path DocumentsFromUserDirs(const fs::path& home)
{
    const std::string configHome = Environment("XDG_CONFIG_HOME");
    const fs::path userDirs = (configHome.empty() ? home / ".config" : fs::path(configHome)) / "user-dirs.dirs";
    FileBytes file;
    if (!ReadFileStart(userDirs, MaxUserDirsBytes, file).empty()) return {};
    std::istringstream lines(std::string(file.data.get(), file.size));
    const std::string name = "XDG_DOCUMENTS_DIR";
    for (std::string line; std::getline(lines, line);) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, name.size(), name) != 0) continue;
        // The whole key: "XDG_DOCUMENTS_DIR_OLD=..." is another entry.
        size_t equals = line.find_first_not_of(" \t", start + name.size());
        if (equals == std::string::npos || line[equals] != '=') continue;
        size_t open = line.find('"', equals);
        std::optional<std::string> value = open == std::string::npos ? std::nullopt : ShellQuotedValue(line, open, home);
        if (!value) return {};
        fs::path folder(*value);
        return folder.is_absolute() ? folder : fs::path();
    }
    return {};
}
} // namespace

NoDocumentsFolder::NoDocumentsFolder() : std::runtime_error("Could not find MyDocuments folder location.") {}

fs::path DocumentsFolder()
{
    fs::path fromEnvironment = Environment("XDG_DOCUMENTS_DIR");
    if (fromEnvironment.is_absolute()) return fromEnvironment;

    fs::path home = Environment("HOME");
    if (home.empty()) throw NoDocumentsFolder();
    fs::path fromUserDirs = DocumentsFromUserDirs(home);
    if (!fromUserDirs.empty()) return fromUserDirs;

    std::error_code error;
    fs::path documents = home / "Documents";
    if (fs::is_directory(documents, error)) return documents;
    return home;
}

fs::path UserFolder()
{
    return DocumentsFolder() / UserSubFolder;
}

fs::path CacheFolder()
{
    const fs::path fromEnvironment = Environment("XDG_CACHE_HOME");
    if (fromEnvironment.is_absolute()) return fromEnvironment / CacheSubFolder;
    const fs::path home = Environment("HOME");
    return home.empty() ? fs::path() : home / ".cache" / CacheSubFolder;
}

fs::path CreateUserFolderOnDemand()
{
    fs::path folder = UserFolder();
    fs::create_directories(folder);
    return folder;
}
