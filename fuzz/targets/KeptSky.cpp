// The window's sky kept between starts in the cache folder, as a start opens it and shows it:
// whatever the file holds, no crash.
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "platform/KeptSky.h"

#include <memory>

VIZIZIDE_FUZZ_TARGET(KeptSky)
{
    // The origin the seed was kept for.
    const SkyOrigin origin{"/data/Desktop_Space_16x9.jpg", 452213, 1765000000123456789, 4, 2};
    const std::unique_ptr<KeptSky> kept = KeptSky::Open(WriteScratchFile("sky-pixels", data, size), origin);
    if (!kept) return 0;
    // Every pixel read, as the window's first frame reads them from the file and its repaints from
    // the mapping.
    uint32_t rows[4 * 2];
    kept->ReadInto(rows, origin.width * 4, {{0, 0, origin.width, origin.height}});
    volatile uint32_t all = 0;
    for (int i = 0; i < origin.width * origin.height; ++i) all = all | kept->Pixels()[i];
    return 0;
}
