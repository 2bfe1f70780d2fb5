// Picture files (JPEG and BMP) as the picture cache decodes them: whatever the bytes, no crash and
// never a picture beyond the size bound.
#include "FuzzTarget.h"

#include "platform/Picture.h"

#include <cstdlib>

VIZIZIDE_FUZZ_TARGET(Picture)
{
    PicturePtr picture = DecodePicture(std::vector<uint8_t>(data, data + size));
    if (picture && size_t(picture->Width()) * size_t(picture->Height()) > MaxPicturePixels) std::abort();
    return 0;
}
