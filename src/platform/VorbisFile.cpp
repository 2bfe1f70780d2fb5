/*
 * Lets libvorbisfile read from a stdio file and hands out the decoded PCM. The library's source is
 * the address of the caller's FILE* variable, not the FILE* itself, so that closing can null that
 * variable. InitVorbisStreamCallbacks has to fill the callback table before it is passed to Open.
 * Open sets open_ only on success, and the queries, Read and Clear check it before they touch the
 * library's state.
 */
#include "platform/VorbisFile.h"

#include <vorbis/vorbisfile.h>

VorbisCallbacks VorbisStreamCallbacks{};

static_assert(VorbisHole == OV_HOLE);

namespace {

std::FILE* StreamOf(void* source)
{
    return source ? *static_cast<VorbisStream*>(source) : nullptr;
}

}  // namespace

size_t VorbisReadFromStream(void* target, size_t itemSize, size_t itemCount, void* source)
{
    std::FILE* file = StreamOf(source);
    if (itemSize == 0 || itemCount == 0 || !file || !target) return 0;
    // The product in the next call would wrap around for larger counts.
    if (itemCount > SIZE_MAX / itemSize) return 0;
    size_t bytes = std::fread(target, 1, itemSize * itemCount, file);
    // A partial last item is not counted: 10 bytes read with an item size of 4 give 2.
    return bytes / itemSize;
}

int VorbisSeekStream(void* source, int64_t offset, int origin)
{
    std::FILE* file = StreamOf(source);
    if (!file) return -1;
    int whence;
    switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return 0;  // an unknown origin moves nothing
    }
    return fseeko(file, static_cast<off_t>(offset), whence) == 0 ? 0 : -1;
}

// The variable is nulled before fclose, which ends the stream even when it fails, so a second
// close returns -1 instead of freeing twice.
int VorbisCloseStream(void* source)
{
    std::FILE* file = StreamOf(source);
    if (!file) return -1;
    *static_cast<VorbisStream*>(source) = nullptr;
    return std::fclose(file) == 0 ? 0 : -1;
}

long VorbisTellStream(void* source)
{
    std::FILE* file = StreamOf(source);
    if (!file) return -1;
    return static_cast<long>(ftello(file));
}

void InitVorbisStreamCallbacks()
{
    VorbisStreamCallbacks = {VorbisReadFromStream, VorbisSeekStream, VorbisCloseStream,
                             VorbisTellStream};
}

struct VorbisDecoder::State {
    OggVorbis_File File{};
};

VorbisDecoder::VorbisDecoder() : state_(std::make_unique<State>()) {}

VorbisDecoder::~VorbisDecoder()
{
    Clear();
}

int VorbisDecoder::Open(VorbisStream* source, const VorbisCallbacks& callbacks)
{
    Clear();
    ov_callbacks library{callbacks.Read, callbacks.Seek, callbacks.Close, callbacks.Tell};
    int result = ov_open_callbacks(source, &state_->File, nullptr, 0, library);
    // After a refusal open_ stays false, so Clear leaves the caller's file alone.
    open_ = result == 0;
    return result;
}

int VorbisDecoder::Channels() const
{
    vorbis_info* info = open_ ? ov_info(&state_->File, -1) : nullptr;
    return info ? info->channels : 0;
}

int VorbisDecoder::Rate() const
{
    vorbis_info* info = open_ ? ov_info(&state_->File, -1) : nullptr;
    return info ? static_cast<int>(info->rate) : 0;
}

long VorbisDecoder::Read(uint8_t* target, int length)
{
    if (!open_) return OV_EINVAL;
    // The 0, 2, 1 select little-endian, two-byte, signed samples; one call may return fewer bytes
    // than asked.
    return ov_read(&state_->File, reinterpret_cast<char*>(target), length, 0, 2, 1, nullptr);
}

double VorbisDecoder::TimeTell()
{
    return open_ ? ov_time_tell(&state_->File) : 0.0;
}

void VorbisDecoder::Clear()
{
    if (open_) ov_clear(&state_->File);
    open_ = false;
}
