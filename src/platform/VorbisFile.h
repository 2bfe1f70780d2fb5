// The Ogg Vorbis binding: four stream callbacks that let libvorbisfile read an open file, and a
// decoder that turns the stream into 16-bit signed little-endian interleaved PCM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

// The music player has a mono and a stereo format only: more channels would be heard as garble.
inline constexpr int MaxMusicChannels = 2;

// A music file's stream: a read-only file, or nullptr. The callbacks' source is the address of
// such a variable; closing through the callbacks frees the file and sets the variable to nullptr.
using VorbisStream = std::FILE*;

// The callbacks in the library's order: read, seek, close, tell.
struct VorbisCallbacks {
    size_t (*Read)(void* target, size_t itemSize, size_t itemCount, void* source);
    int (*Seek)(void* source, int64_t offset, int origin);
    int (*Close)(void* source);
    long (*Tell)(void* source);
};

// The number of whole items read; 0 on failure or when size or count is 0.
size_t VorbisReadFromStream(void* target, size_t itemSize, size_t itemCount, void* source);
// origin 0, 1, 2: from the beginning, the current position, the end; result 0, or -1 on failure.
int VorbisSeekStream(void* source, int64_t offset, int origin);
// Frees the stream; result 0, or -1 on failure.
int VorbisCloseStream(void* source);
// The stream's position, or -1 on failure.
long VorbisTellStream(void* source);

// Filled once, before any file is opened.
extern VorbisCallbacks VorbisStreamCallbacks;
void InitVorbisStreamCallbacks();

// One decoder state of libvorbisfile.
class VorbisDecoder {
public:
    VorbisDecoder();
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    // ov_open_callbacks over *source; 0 when the library accepts the stream. On refusal the
    // stream stays open and belongs to the caller again.
    int Open(VorbisStream* source, const VorbisCallbacks& callbacks);
    bool IsOpen() const { return open_; }
    int Channels() const;
    int Rate() const;
    // Decodes up to `length` bytes; the bytes written, 0 at the end, or a negative error code.
    long Read(uint8_t* target, int length);
    // The position of the next sample to decode, in seconds.
    double TimeTell();
    // Releases the decoder, which closes its stream through the close callback.
    void Clear();

private:
    struct State;
    std::unique_ptr<State> state_;
    bool open_ = false;
};

// The decoder's "hole in the data" result: a gap to step over, not the end.
inline constexpr long VorbisHole = -3;
