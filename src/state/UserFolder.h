// The user's folder `<documents>/Vizizide5/`, where saved games, settings and high scores live.
#pragma once

#include <filesystem>
#include <stdexcept>

// Raised when no documents folder can be found; what() is the text shown to the player.
class DocumentsFolderError : public std::runtime_error {
public:
    DocumentsFolderError();
};

// The documents folder: XDG_DOCUMENTS_DIR, then the entry in user-dirs.dirs, then ~/Documents
// when it exists, else the home folder. Raises DocumentsFolderError when there is no home.
std::filesystem::path GetMyDocumentsPath();

// `<documents>/Vizizide5`, not created.
std::filesystem::path GetUserFolder();

// Creates the user's folder when it is missing (an existing one is no error) and returns it.
// Raises DocumentsFolderError, or std::filesystem::filesystem_error when it cannot be created.
std::filesystem::path CreateUserFolder();
