#include "shell/DataFolderCheck.h"

#include "files/Folders.h"
#include "state/DataFileLayout.h"

#include <filesystem>
#include <vector>

namespace {
std::string Named(const DataFolderPlace& place)
{
    return place.folder.string() + " (" + place.how + ")";
}
} // namespace

std::string DataFolderProblem()
{
    const std::vector<DataFolderPlace> places = DataFolderPlaces();
    const std::filesystem::path folder = ProgramFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        if (places.size() == 1) return "the data folder " + Named(places[0]) + " does not exist";
        return "no data folder was found: neither " + Named(places[0]) + " nor " + Named(places[1]) + " exists";
    }
    const std::string campaign = std::string(CampaignFile::Stem) + CampaignFile::Extension;
    for (const DataFolderPlace& place : places)
        if (place.folder == folder && !FindProgramFile(campaign))
            return "the data folder " + Named(place) + " holds no " + campaign + ": it is not the game's data folder";
    return "";
}
