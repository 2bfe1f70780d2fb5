#include "shell/DataFolderCheck.h"

#include "files/Folders.h"
#include "state/DataFileLayout.h"

#include <cstdlib>
#include <filesystem>

std::string DataFolderProblem()
{
    const std::filesystem::path folder = ProgramFolder();
    const char* chosen = std::getenv("VIZIZIDE_DATA");
    const std::string named = "the data folder " + folder.string() +
                              (chosen && *chosen ? " (named by VIZIZIDE_DATA)" : " (beside the program)");
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return named + " does not exist";
    const std::string campaign = std::string(CampaignFile::Stem) + CampaignFile::Extension;
    if (!FindProgramFile(campaign)) return named + " holds no " + campaign + ": it is not the game's data folder";
    return "";
}
