// What saving and loading a game need of the screens: the file dialogs and the timers that rest
// while a dialog runs its own message loop. Implemented by the shell's screens; the rules of
// saved games reach them only through these declarations (and the boxes of shell/MessageBoxService.h).
#pragma once

#include <filesystem>

enum class FileDialogKind {
    Save,  // offers the captain's name; asks before replacing an existing file
    Open,  // the chosen file must exist; starts with an empty name
};

// Shows the save or open dialog of saved games in `folder` (which may not exist yet when
// opening); true and the chosen file's full path when the player confirms.
bool ChooseSavedGameFile(FileDialogKind kind, const std::filesystem::path& folder, std::filesystem::path& chosen);

// Stop, and start again, the music timer and the start menu's two decoration timers while a dialog
// runs and while the file is read or written.
void PauseTimersForSavedGame();
void ResumeTimersForSavedGame();
