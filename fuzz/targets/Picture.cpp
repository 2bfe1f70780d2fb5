// Picture files (JPEG and BMP) as the picture cache decodes them: whatever the bytes, no crash and
// never a picture beyond the size bound.
#include "FuzzTarget.h"

#include "platform/Picture.h"

#include <cstdlib>

VIZIZIDE_FUZZ_TARGET(Picture)
{
    PicturePtr picture = DecodePicture(data, size);
    if (picture && (picture->Width() > MaxPictureSide || picture->Height() > MaxPictureSide)) std::abort();
    return 0;
}
