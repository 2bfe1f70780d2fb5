#include "support/MissingPictures.h"

#include "platform/Placeholder.h"
#include "support/Screenshots.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {
std::set<std::string>& RecordedThisProcess()
{
    static std::set<std::string> names;
    return names;
}

bool UsingBuildDataFolder()
{
    const char* folder = std::getenv("VIZIZIDE_DATA");
    std::error_code error;
    return folder && std::filesystem::equivalent(folder, VIZIZIDE_GAMEDATA_DIR, error);
}

void Record(const std::string& pictureName, const Rect&)
{
    if (!UsingBuildDataFolder() || !RecordedThisProcess().insert(pictureName).second) return;
    const int file = open(MissingPicturesFile().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return;
    const std::string line = pictureName + "\n";
    // One write of the whole line: O_APPEND keeps lines of processes writing at once apart.
    [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
    close(file);
}
} // namespace

std::filesystem::path MissingPicturesFile()
{
    return TestOutputFile("missing-pictures.txt");
}

void RecordMissingPictures()
{
    SetPlaceholderObserver(Record);
}
