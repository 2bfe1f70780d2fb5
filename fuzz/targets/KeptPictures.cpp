// The first frame's pictures kept between starts in the cache folder, as a start opens them and
// takes each: whatever the file holds, no crash.
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "platform/KeptPictures.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {
// The version the seeds were kept by.
const std::string Program = "fuzz seed";
// Where a well-formed file tells its count of pictures, and the sizes of its head and its entries:
// the first picture's file follows the pictures' entries.
constexpr size_t PicturesAt = 12;
constexpr size_t HeadBytes = 28;
constexpr size_t PictureEntryBytes = 24;
constexpr size_t SourceEntryBytes = 24;
} // namespace

VIZIZIDE_FUZZ_TARGET(KeptPictures)
{
    const std::unique_ptr<KeptPictures> kept = KeptPictures::Open(WriteScratchFile("first-frame-pictures", data, size), Program);
    uint32_t pictures = 0;
    if (!kept || size < PicturesAt + sizeof pictures) return 0;
    // The stamp a start would find for the first picture's file, and its path.
    std::memcpy(&pictures, data + PicturesAt, sizeof pictures);
    const size_t sourceAt = HeadBytes + Program.size() + size_t(pictures) * PictureEntryBytes;
    if (size < sourceAt + SourceEntryBytes) return 0;
    FileStamp stamp;
    uint32_t pathBytes = 0;
    std::memcpy(&stamp.bytes, data + sourceAt, sizeof stamp.bytes);
    std::memcpy(&stamp.changed, data + sourceAt + 8, sizeof stamp.changed);
    std::memcpy(&pathBytes, data + sourceAt + 20, sizeof pathBytes);
    const size_t pathAt = sourceAt + SourceEntryBytes;
    const std::string path(reinterpret_cast<const char*>(data + pathAt), std::min<size_t>(pathBytes, size - pathAt));
    // Taken twice, as two names of one picture are.
    for (int i = 0; i < 2; ++i)
        if (const PicturePtr picture = kept->Take(path, stamp)) {
            volatile uint32_t all = 0;
            for (size_t p = 0; p < size_t(picture->Width()) * size_t(picture->Height()); ++p) all = all | picture->Pixels()[p];
        }
    return 0;
}
