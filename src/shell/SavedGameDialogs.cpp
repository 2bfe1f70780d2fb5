#include "shell/SavedGameDialogs.h"

#include "files/UserFolder.h"
#include "shell/MessageBoxService.h"
#include "shell/SaveGameDialogService.h"
#include "state/DataFiles.h"
#include "state/SaveGame.h"
#include "state/Variables.h"

namespace fs = std::filesystem;

namespace {

// The common combat skills every new captain learns; a load always restores them.
struct SkillRange { int first; int last; };
constexpr SkillRange CommonCombatSkills[] = {{55, 59}, {70, 76}};

void RestoreCommonCombatSkills()
{
    for (const SkillRange& range : CommonCombatSkills)
        for (int skill = range.first; skill <= range.last; ++skill) PlayerCombatSkills[skill] = 1;
}

} // namespace

void SaveGame()
{
    PauseTimersForSavedGame();
    try {
        fs::path chosen;
        if (ChooseSavedGameFile(FileDialogKind::Save, CreateUserFolderOnDemand(), chosen)) {
            SaveGameResult result = SaveGameToFile(chosen);
            if (!result.ok) ShowInformation("Error", result.error);
        }
    } catch (const std::exception& error) {  // no documents folder, or it cannot be created
        ShowInformation("Error", error.what());
    }
    ResumeTimersForSavedGame();
}

bool LoadGame()
{
    PauseTimersForSavedGame();
    fs::path folder;
    try {
        folder = UserFolder();
    } catch (const NoDocumentsFolder& error) {
        ShowInformation("Error", error.what());
        ResumeTimersForSavedGame();
        return false;
    }

    bool loaded = false;
    fs::path chosen;
    if (ChooseSavedGameFile(FileDialogKind::Open, folder, chosen)) {
        loaded = LoadGameFromFile(chosen).ok;
        DataFileStatus dataFiles = ReloadDataFilesAfterLoad();
        if (loaded)
            ShowInformation("Game loaded!", "The game has been successfully loaded.");
        else
            ShowInformation("Error", "Cannot load the selected file.");
        if (!dataFiles.Ok()) ShowInformation("Error", dataFiles.error);
    }
    ResumeTimersForSavedGame();
    RestoreCommonCombatSkills();
    return loaded;
}
