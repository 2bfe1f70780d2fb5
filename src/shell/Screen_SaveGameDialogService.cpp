#include "shell/SaveGameDialogService.h"

#include "platform/Timer.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_SavedGameDialog.h"
#include "shell/Screen_StartMenu.h"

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
    return SavedGameDialog->Choose(kind, folder, chosen);
}

void PauseTimersForSavedGame()
{
    SetSaveGameTimers(false);
}

void ResumeTimersForSavedGame()
{
    SetSaveGameTimers(true);
}
