/*
 * Observes the drawing of placeholders and appends each missing picture's name to the run's list,
 * once per process.
 */
#include "support/MissingPictures.h"

#include "platform/Placeholder.h"
#include "support/RunRecords.h"
#include "support/Screenshots.h"

#include <set>
#include <string>

namespace {
std::set<std::string>& RecordedThisProcess()
{
    static std::set<std::string> names;
    return names;
}

void Record(const std::string& pictureName, const Rect&)
{
    // The folder is checked first, so a name missed in a test's own folder is not marked as
    // recorded.
    if (!UsingBuildDataFolder() || !RecordedThisProcess().insert(pictureName).second) return;
    AppendRecordLine(MissingPicturesFile(), pictureName + "\n");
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
