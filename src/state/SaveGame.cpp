#include "state/SaveGame.h"

#include "files/RegularFile.h"
#include "files/UserFolder.h"
#include "shell/MessageBoxService.h"
#include "shell/SaveGameDialogService.h"
#include "state/DataFiles.h"
#include "state/SaveGameFormat.h"
#include "state/Variables.h"
#include "state/WholeFile.h"

#include <cctype>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The common combat skills every new captain learns; a load always restores them.
struct SkillRange { int first; int last; };
constexpr SkillRange CommonCombatSkills[] = {{55, 59}, {70, 76}};

// Encodes records into a small buffer that goes to the file whenever it is full.
class RecordWriter final : public SavedValueVisitor {
public:
    explicit RecordWriter(FileReplacement& file) : file_(file), buffer_(new char[BufferBytes]) {}
    void Number(int32_t& value) override { PutNumberRecord(Advance(), value); }
    void Text(std::string& text) override { PutTextRecord(Advance(), text); }
    void Flush()
    {
        file_.Write(buffer_.get(), used_);
        used_ = 0;
    }
private:
    static constexpr size_t BufferBytes = 4096 * RecordSize;
    char* Advance()
    {
        if (used_ == BufferBytes) Flush();
        char* record = buffer_.get() + used_;
        used_ += RecordSize;
        return record;
    }
    FileReplacement& file_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
};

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

SaveGameResult SaveGameToFile(const fs::path& path)
{
    FileReplacement file(path);
    RecordWriter writer(file);
    VisitSavedGame(writer);
    writer.Flush();
    std::string error = file.Commit();
    return {error.empty(), error};
}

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
