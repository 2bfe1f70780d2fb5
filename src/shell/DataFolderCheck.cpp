/*
 * Checks that the data folder exists, can be read and holds the campaign file, and words the first
 * problem it meets as a message; an empty string means none was found. The checks run from the
 * coarsest to the finest, so that an absent or unreadable folder is not reported as one that
 * merely lacks the file.
 */
#include "shell/DataFolderCheck.h"

#include "files/Folders.h"
#include "state/DataFileLayout.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr const char* Missing = "does not exist";

std::string Named(const DataFolderPlace& place)
{
    return place.folder.string() + " (" + place.how + ")";
}

// Why a place is no data folder: it is missing, it is something else, or the system's cause.
std::string WhyNoFolder(const fs::path& place)
{
    std::error_code ec;
    const fs::file_status status = fs::status(place, ec);
    // This is tested before the error code, because a missing path can set that code too and would
    // then read as unreachable.
    if (status.type() == fs::file_type::not_found) return Missing;
    if (ec) return "cannot be reached: " + ec.message();
    return "is not a folder";
}
} // namespace

std::string DataFolderProblem()
{
    const std::vector<DataFolderPlace> places = DataFolderPlaces();
    const fs::path folder = ProgramFolder();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        // A single place is reported by itself. Otherwise the first two are named, so the list
        // must hold at least two.
        if (places.size() == 1) return "the data folder " + Named(places[0]) + " " + WhyNoFolder(places[0].folder);
        const std::string first = WhyNoFolder(places[0].folder), second = WhyNoFolder(places[1].folder);
        // Two missing places share one sentence; any other pair gets a cause for each.
        if (first == Missing && second == Missing)
            return "no data folder was found: neither " + Named(places[0]) + " nor " + Named(places[1]) + " exists";
        return "no data folder was found: " + Named(places[0]) + " " + first + ", and " + Named(places[1]) + " " + second;
    }
    const std::string campaign = std::string(CampaignFile::Stem) + CampaignFile::Extension;
    for (const DataFolderPlace& place : places) {
        // Looks up the place the chosen folder came from, so that the message can tell how it was
        // found.
        if (place.folder != folder) continue;
        // A folder the player may not read would seem to hold nothing.
        if (fs::directory_iterator listing(folder, ec); ec)
            return "the data folder " + Named(place) + " cannot be read: " + ec.message();
        if (!FindProgramFile(campaign))
            return "the data folder " + Named(place) + " holds no " + campaign + ": it is not the game's data folder";
    }
    return "";
}
