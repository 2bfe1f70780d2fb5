// Saved games: the whole saved part of the game state in one file of fixed records that the
// player names (layout in SaveGameFormat.h). Saving never destroys the previous file of that
// name, and a load changes the running game only when the whole file was read and checked.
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

// Reads and checks the whole file first; only a complete, well-formed saved game replaces the
// game state. A file longer than a saved game is read up to its end; the rest is ignored.
SaveGameResult LoadGameFromFile(const std::filesystem::path& path);
// The same over a file's bytes already in memory; `name` names the file in the error.
SaveGameResult LoadGameFromBytes(const char* bytes, size_t size, const std::string& name);

// What the file dialogs show: the user's folder, this filter, and "vg2" added to a bare name.
inline constexpr const char* SavedGameFilterCaption = "Vizizide 5: Ostrand Savegame";
inline constexpr const char* SavedGamePattern = "*.vg2";
inline constexpr const char* SavedGameExtension = "vg2";

enum class FileDialogKind {
    Save,  // no question before replacing an existing file
    Open,  // the chosen file must exist; starts with an empty name
};

// The services that saving and loading use from the screens, connected at start-up. A hook left
// empty does nothing; an empty dialog hook acts as a cancelled dialog.
struct SaveGameHooks {
    // Shows the save or open dialog in `folder` (which may not exist yet when opening); true and
    // the chosen file's full path when the player confirms.
    bool (*chooseFile)(FileDialogKind kind, const std::filesystem::path& folder,
                       std::filesystem::path& chosen) = nullptr;
    // Shows the general information box with this topic and text.
    void (*showMessage)(const std::string& topic, const std::string& text) = nullptr;
    // Stop and restart the music timer and the start menu's two decoration timers while a
    // dialog runs its own message loop and while the file is read or written.
    void (*pauseTimers)() = nullptr;
    void (*resumeTimers)() = nullptr;
};
void SetSaveGameHooks(const SaveGameHooks& hooks);

// Asks for a file in the user's folder (creating it) and saves there. Errors are shown through
// the message hook with the system's text; success shows nothing.
void SaveGame();

// Asks for a saved game in the user's folder and loads it, re-reads the data files a saved game
// leaves out (also when the file was refused) and reports the outcome, and any data file that
// could not be read. True only when a file was loaded. The common combat skills every captain has are
// set on every return after the user's folder was found, also after a cancel or a refused file.
bool LoadGame();
