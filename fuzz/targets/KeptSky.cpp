// The window's sky kept between starts in the cache folder, as a start reads it: whatever the file
// holds, no crash.
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "platform/KeptSky.h"

VIZIZIDE_FUZZ_TARGET(KeptSky)
{
    // The origin the seeds were kept for.
    const SkyOrigin origin{"/data/Desktop_Space_16x9.jpg", 452213, 1765000000123456789, 4, 2, "fuzz seed"};
    uint32_t pixels[4 * 2];
    if (ReadKeptSky(WriteScratchFile("sky-pixels", data, size), origin, pixels)) {
        volatile uint32_t all = 0;
        for (const uint32_t pixel : pixels) all = all | pixel;
    }
    return 0;
}
