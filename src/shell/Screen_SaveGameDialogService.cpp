#include "shell/SaveGameDialogService.h"

#include "platform/FileDialogs.h"
#include "platform/Timer.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_StartMenu.h"
#include "state/SaveGame.h"

#include <string>

namespace {

// The music timer and the start menu's two blinkers run again in this order.
void SetSaveGameTimers(bool enabled)
{
    Fbackground->Timer1->SetEnabled(enabled);
    Form1->Timer1->SetEnabled(enabled);
    Form1->Timer2->SetEnabled(enabled);
}

} // namespace

bool ChooseSavedGameFile(FileDialogKind kind, const std::filesystem::path& folder, std::filesystem::path& chosen)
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

void PauseTimersForSavedGame()
{
    SetSaveGameTimers(false);
}

void ResumeTimersForSavedGame()
{
    SetSaveGameTimers(true);
}
