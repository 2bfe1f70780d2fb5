#include "shell/SavedGameDialogs.h"

#include "files/UserFolder.h"
#include "shell/MessageBoxService.h"
#include "state/DataFiles.h"
#include "state/SaveGame.h"
#include "state/Variables.h"

#include <cctype>

namespace fs = std::filesystem;

namespace {

// The common combat skills every new captain learns; a load always restores them.
struct SkillRange { int first; int last; };
constexpr SkillRange CommonCombatSkills[] = {{55, 59}, {70, 76}};

// The refusal of a load with its reason as a sentence after it: the error without the name of the
// file, which the player has just chosen ("Too short for a saved game.", "Permission denied.").
std::string RefusalText(const std::string& error, const fs::path& file)
{
    std::string reason = error;
    if (const std::string named = file.string() + ": "; reason.rfind(named, 0) == 0) reason.erase(0, named.size());
    std::string text = "Cannot load the selected file.";
    if (reason.empty()) return text;
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return text + " " + reason + ".";
}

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
        const SaveGameResult result = LoadGameFromFile(chosen);
        loaded = result.ok;
        DataFileStatus dataFiles = ReloadDataFilesAfterLoad();
        if (loaded)
            ShowInformation("Game loaded!", "The game has been successfully loaded.");
        else
            ShowInformation("Error", RefusalText(result.error, chosen));
        if (!dataFiles.Ok()) ShowInformation("Error", dataFiles.error);
    }
    ResumeTimersForSavedGame();
    RestoreCommonCombatSkills();
    return loaded;
}
