#include "shell/SavedGameDialogs.h"

#include "files/UserFolder.h"
#include "shell/MessageBoxService.h"
#include "state/DataFiles.h"
#include "state/SaveGame.h"
#include "state/Variables.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace {

// The common combat skills every new captain learns; a load always restores them.
struct SkillRange { int first; int last; };
constexpr SkillRange CommonCombatSkills[] = {{55, 59}, {70, 76}};

// The box says only that the file was refused; why (too short, not a saved game, the system's
// reason) goes to the standard error line for the player who looks there.
void ReportRefusedLoad(const std::string& error)
{
    std::fprintf(stderr, "Vizizide 5: cannot load %s\n", error.c_str());
    ShellScreens().ShowInformation("Error", "Cannot load the selected file.");
}

void RestoreCommonCombatSkills()
{
    for (const SkillRange& range : CommonCombatSkills)
        for (int skill = range.first; skill <= range.last; ++skill) PlayerCombatSkills[skill] = 1;
}

} // namespace

void SaveGame()
{
    ShellScreens().PauseTimersForSavedGame();
    try {
        fs::path chosen;
        if (ShellScreens().ChooseSavedGameFile(FileDialogKind::Save, CreateUserFolderOnDemand(), chosen)) {
            SaveGameResult result = SaveGameToFile(chosen);
            if (!result.ok) ShellScreens().ShowInformation("Error", result.error);
        }
    } catch (const std::exception& error) {  // no documents folder, or it cannot be created
        ShellScreens().ShowInformation("Error", error.what());
    }
    ShellScreens().ResumeTimersForSavedGame();
}

bool LoadGame()
{
    ShellScreens().PauseTimersForSavedGame();
    fs::path folder;
    try {
        folder = UserFolder();
    } catch (const NoDocumentsFolder& error) {
        ShellScreens().ShowInformation("Error", error.what());
        ShellScreens().ResumeTimersForSavedGame();
        return false;
    }

    bool loaded = false;
    fs::path chosen;
    if (ShellScreens().ChooseSavedGameFile(FileDialogKind::Open, folder, chosen)) {
        const SaveGameResult result = LoadGameFromFile(chosen);
        loaded = result.ok;
        DataFileStatus dataFiles = ReloadDataFilesAfterLoad();
        if (loaded)
            ShellScreens().ShowInformation("Game loaded!", "The game has been successfully loaded.");
        else
            ReportRefusedLoad(result.error);
        if (!dataFiles.Ok()) ShellScreens().ShowInformation("Error", dataFiles.error);
    }
    ShellScreens().ResumeTimersForSavedGame();
    RestoreCommonCombatSkills();
    return loaded;
}
