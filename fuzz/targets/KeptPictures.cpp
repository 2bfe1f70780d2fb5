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
// Where a well-formed file names its first picture's file: the stamp a start would find for it, and
// its path.
constexpr size_t FirstSourceAt = 40;
constexpr size_t FirstPathAt = 64;
} // namespace

VIZIZIDE_FUZZ_TARGET(KeptPictures)
{
    const std::unique_ptr<KeptPictures> kept = KeptPictures::Open(WriteScratchFile("first-frame-pictures", data, size));
    if (!kept || size < FirstPathAt) return 0;
    FileStamp stamp;
    uint32_t pathBytes = 0;
    std::memcpy(&stamp.bytes, data + FirstSourceAt, sizeof stamp.bytes);
    std::memcpy(&stamp.changed, data + FirstSourceAt + 8, sizeof stamp.changed);
    std::memcpy(&pathBytes, data + FirstSourceAt + 20, sizeof pathBytes);
    const std::string path(reinterpret_cast<const char*>(data + FirstPathAt), std::min<size_t>(pathBytes, size - FirstPathAt));
    // Taken twice, as two names of one picture are.
    for (int i = 0; i < 2; ++i)
        if (const PicturePtr picture = kept->Take(path, stamp)) {
            volatile uint32_t all = 0;
            for (size_t p = 0; p < size_t(picture->Width()) * size_t(picture->Height()); ++p) all = all | picture->Pixels()[p];
        }
    return 0;
}
