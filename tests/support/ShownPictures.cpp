/*
 * Observes the pictures as they are shown and appends their drawn and shown sizes to the run's
 * list.
 */
#include "support/ShownPictures.h"

#include "platform/Image.h"
#include "support/RunRecords.h"
#include "support/Screenshots.h"

#include <set>
#include <string>

namespace {
std::set<std::string>& RecordedThisProcess()
{
    static std::set<std::string> lines;
    return lines;
}

void Record(const std::string& pictureName, int pictureWidth, int pictureHeight, const Rect& place)
{
    if (!UsingBuildDataFolder()) return;
    // A 32x32 picture "tree" shown at 64x64 gives "tree 32x32 64x64". As the whole line is the
    // key, another shown size makes another line.
    const std::string line = pictureName + " " + std::to_string(pictureWidth) + "x" + std::to_string(pictureHeight) + " " +
                             std::to_string(place.w) + "x" + std::to_string(place.h) + "\n";
    if (RecordedThisProcess().insert(line).second) AppendRecordLine(ShownPicturesFile(), line);
}
} // namespace

std::filesystem::path ShownPicturesFile()
{
    return TestOutputFile("shown-pictures.txt");
}

void RecordShownPictures()
{
    SetPictureShownObserver(Record);
}
