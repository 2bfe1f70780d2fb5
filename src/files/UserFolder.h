// The user's folder `<documents>/Vizizide5/`, where saved games, settings and high scores live, and
// the game's cache folder.
#pragma once

#include <filesystem>
#include <stdexcept>

// No documents folder and no home folder; what() is the text shown to the player.
class NoDocumentsFolder : public std::runtime_error {
public:
    NoDocumentsFolder();
};

// The documents folder: XDG_DOCUMENTS_DIR, then its entry in user-dirs.dirs, then ~/Documents when
// it exists, else the home folder. Throws NoDocumentsFolder only when HOME is not set either.
std::filesystem::path DocumentsFolder();

// `<documents>/Vizizide5`, not created.
std::filesystem::path UserFolder();

// The game's folder among the user's caches, not created: `<XDG_CACHE_HOME>/vizizide5`, else
// `~/.cache/vizizide5`; empty when neither HOME nor an absolute XDG_CACHE_HOME is set. What it holds
// can be made again from the data folder.
std::filesystem::path CacheFolder();

// The user's folder, created when missing; throws NoDocumentsFolder, or
// std::filesystem::filesystem_error when it cannot be created.
std::filesystem::path CreateUserFolderOnDemand();
