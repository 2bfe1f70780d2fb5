#include "files/UserFolder.h"

#include "files/RegularFile.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
constexpr const char* UserSubFolder = "Vizizide5";
// The desktop's list of user folders is a few lines; the rest of a larger file is not read.
constexpr size_t MaxUserDirsBytes = size_t(64) << 10;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of XDG_DOCUMENTS_DIR in the desktop's user-dirs.dirs, with "$HOME" put in: empty when the
// file or the entry is missing or names no absolute folder.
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
        size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) return {};
        std::string value = line.substr(open + 1, close - open - 1);
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) value = home.string() + value.substr(5);
        fs::path folder(value);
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

fs::path CreateUserFolderOnDemand()
{
    fs::path folder = UserFolder();
    fs::create_directories(folder);
    return folder;
}
