#include "shell/SaveGameScreens.h"

#include "platform/FileDialogs.h"
#include "platform/Timer.h"
#include "shell/Screen_Background.h"
#include "shell/MessageBoxes.h"
#include "shell/Screen_StartMenu.h"
#include "state/SaveGame.h"

#include <string>

namespace {

bool ChooseSavedGame(FileDialogKind kind, const std::filesystem::path& folder, std::filesystem::path& chosen)
{
    FileDialog dialog(kind == FileDialogKind::Open ? FileDialogMode::Open : FileDialogMode::Save);
    dialog.InitialDir = folder;
    dialog.Filter = std::string(SavedGameFilterCaption) + "|" + SavedGamePattern;
    dialog.DefaultExt = SavedGameExtension;
    dialog.FileMustExist = kind == FileDialogKind::Open;
    if (!dialog.Execute()) return false;
    chosen = dialog.FileName;
    return true;
}

// The music timer and the start menu's two blinkers rest while a dialog runs its own loop and
// while the file is read or written, and run again afterwards, in that order.
void SetSaveGameTimers(bool enabled)
{
    Fbackground->Timer1->SetEnabled(enabled);
    Form1->Timer1->SetEnabled(enabled);
    Form1->Timer2->SetEnabled(enabled);
}

void PauseTimers() { SetSaveGameTimers(false); }
void ResumeTimers() { SetSaveGameTimers(true); }

} // namespace

void InstallSaveGameScreens()
{
    SaveGameHooks hooks;
    hooks.chooseFile = ChooseSavedGame;
    hooks.showMessage = ShowInformation;
    hooks.pauseTimers = PauseTimers;
    hooks.resumeTimers = ResumeTimers;
    SetSaveGameHooks(hooks);
}
