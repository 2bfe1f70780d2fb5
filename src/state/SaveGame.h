// Saved games: the whole saved part of the game state in one file of fixed records that the
// player names (layout in SaveGameFormat.h). Saving never destroys the previous file of that
// name, and a load changes the running game only when the whole file was read and checked. The
// player chooses the file in the dialogs of shell/SavedGameDialogs.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

struct SaveGameResult {
    bool ok = false;
    std::string error;  // the system's text, or what is wrong with the file; empty when ok
};

// Writes the saved game to `path` (crash-safe: a temporary file renamed over the target).
SaveGameResult SaveGameToFile(const std::filesystem::path& path);

// Reads and checks every record first; only a complete, well-formed saved game replaces the game
// state. A file too short for the records is refused unread; bytes after the last record are
// left unread.
SaveGameResult LoadGameFromFile(const std::filesystem::path& path);
// The same over a file's bytes already in memory; `name` names the file in the error.
SaveGameResult LoadGameFromBytes(const char* bytes, size_t size, const std::string& name);

// What the file dialogs show: the user's folder, this filter, and "vg2" added to a name that does
// not end in it.
inline constexpr const char* SavedGameFilterCaption = "Vizizide 5: Ostrand Savegame";
inline constexpr const char* SavedGamePattern = "*.vg2";
inline constexpr const char* SavedGameExtension = "vg2";
