// Picture files (JPEG and BMP) as the picture cache decodes them, and a JPEG as the window's sky
// decodes it, only the part that covers an area worked out: whatever the bytes, no crash and never
// a picture beyond the size bound.
#include "FuzzTarget.h"

#include "platform/Picture.h"

#include <cstdlib>

VIZIZIDE_FUZZ_TARGET(Picture)
{
    PicturePtr picture = DecodePicture(data, size);
    if (picture && (picture->Width() > MaxPictureSide || picture->Height() > MaxPictureSide)) std::abort();
    constexpr int Width = 40, Height = 30;
    static uint32_t sky[Width * Height], window[Width * Height];
    DecodeJpegCovering(data, size, Width, Height, sky, Width * 4, window, Width * 4);
    return 0;
}
