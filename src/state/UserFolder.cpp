/*
 * Finds the user's documents folder from the environment, a settings file and the disk, and places
 * the game's own folder below it. A source without a usable path falls through to the next.
 * Nothing is cached, so each call reads the environment again; CreateUserFolder alone writes to
 * disk.
 */
#include "state/UserFolder.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* UserSubFolder = "Vizizide5";

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which must not reach the std::string constructor;
    // unset and empty then look alike to the callers.
    return value ? value : "";
}

// The documents entry of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents" or an absolute path.
fs::path DocumentsFromUserDirs(const fs::path& home)
{
    std::string configHome = Environment("XDG_CONFIG_HOME");
    fs::path config = configHome.empty() ? home / ".config" : fs::path(configHome);
    std::ifstream file(config / "user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    std::string line;
    // A missing file ends this loop at once and gives the empty path.
    while (std::getline(file, line)) {
        if (line.rfind(key, 0) != 0) continue;
        size_t end = line.find('"', key.size());
        if (end == std::string::npos) return {};
        std::string value = line.substr(key.size(), end - key.size());
        const std::string homeVariable = "$HOME";
        // With home /home/me, $HOME/Documents becomes /home/me/Documents.
        if (value.rfind(homeVariable, 0) == 0) return home.string() + value.substr(homeVariable.size());
        return fs::path(value).is_absolute() ? fs::path(value) : fs::path();
    }
    return {};
}

} // namespace

DocumentsFolderError::DocumentsFolderError()
    : std::runtime_error("Could not find MyDocuments folder location.")
{
}

fs::path GetMyDocumentsPath()
{
    fs::path fromEnvironment = Environment("XDG_DOCUMENTS_DIR");
    if (fromEnvironment.is_absolute()) return fromEnvironment;

    std::string home = Environment("HOME");
    if (home.empty()) throw DocumentsFolderError();
    fs::path fromUserDirs = DocumentsFromUserDirs(home);
    if (!fromUserDirs.empty()) return fromUserDirs;

    std::error_code error;
    fs::path documents = fs::path(home) / "Documents";
    // The error_code overload makes a failed check count as false instead of throwing, so the home
    // folder is used.
    if (fs::is_directory(documents, error)) return documents;
    return home;
}

fs::path GetUserFolder()
{
    return GetMyDocumentsPath() / UserSubFolder;
}

fs::path CreateUserFolder()
{
    fs::path folder = GetUserFolder();
    fs::create_directories(folder);
    return folder;
}
