// A wave file as a sound effect is read: decoded and converted to the device's format, whatever
// its bytes claim, without a crash and never longer than an effect may be.
#include "FuzzTarget.h"

#include "platform/SoundEffect.h"

#include <cstdlib>
#include <string>

VIZIZIDE_FUZZ_TARGET(SoundEffect)
{
    std::string error;
    if (DecodeEffect(data, size, error).size() > MaxEffectSamples) std::abort();
    return 0;
}
