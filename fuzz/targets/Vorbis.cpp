// A music file as a music slot plays it: the stream opened through our callbacks, then decoded
// buffer by buffer to its end, as the player asks for samples.
#include "FuzzTarget.h"

#include "audio/Halvo_Sound.h"

#include <cstdio>

namespace {
constexpr int Slot = FirstMusicSlot;
constexpr int32_t BufferBytes = TWaveOut::BufferSizeDefault;
} // namespace

VIZIZIDE_FUZZ_TARGET(Vorbis)
{
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    MusicSlotStreams[Slot] = file;
    if (VorbisStreamCallbacks.Read == nullptr) InitVorbisStreamCallbacks();
    if (MusicSlotDecoders[Slot].Open(&MusicSlotStreams[Slot], VorbisStreamCallbacks) == 0 &&
        MusicSlotDecoders[Slot].Channels() > 0 && MusicSlotDecoders[Slot].Rate() > 0) {
        TWaveBuffer buffer;
        buffer.Memory.assign(size_t(BufferBytes), 0);
        while (MusicSlotData(Slot, buffer, BufferBytes, buffer.StartPosition) > 0) {
        }
    }
    FreeMusicSlot(Slot);
    return 0;
}
