#include "platform/EffectDecoding.h"

#include "files/RegularFile.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A wave file is a list of chunks after its 12-byte head ("RIFF", a length, "WAVE"), each an 8-byte
// head whose last four bytes give the length of what follows (padded to an even length). SDL also
// reads a file that starts at its "WAVE" form type, without the rest of the head: its chunks start
// after those four bytes.
constexpr size_t WaveHeadBytes = 12;
constexpr size_t FormTypeBytes = 4;
constexpr uint8_t FormType[FormTypeBytes] = {'W', 'A', 'V', 'E'};
constexpr size_t ChunkHeadBytes = 8;
constexpr size_t ChunkLengthAt = 4;

size_t FirstChunkAt(const uint8_t* data, size_t size)
{
    const bool headless = size >= FormTypeBytes && std::equal(FormType, FormType + FormTypeBytes, data);
    return headless ? FormTypeBytes : WaveHeadBytes;
}

// SDL asks for the memory a chunk claims before it reads the chunk, so a few bytes that claim
// gigabytes would get them: every chunk is cut to what the file holds after its head, as a file
// cut short is read.
std::vector<uint8_t> WithChunksCutToTheFile(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    for (size_t at = FirstChunkAt(data, size); at + ChunkHeadBytes <= size;) {
        uint8_t* field = bytes.data() + at + ChunkLengthAt;
        uint32_t length = 0;
        for (int i = 3; i >= 0; --i) length = length << 8 | field[i];
        const size_t held = size - at - ChunkHeadBytes;
        if (length > held) {
            length = uint32_t(held);
            for (int i = 0; i < 4; ++i) field[i] = uint8_t(length >> (8 * i));
        }
        at += ChunkHeadBytes + length + (length & 1);
    }
    return bytes;
}

// The decoded wave in the device's format, its length bounded before anything is converted.
std::vector<int16_t> ConvertEffect(const SDL_AudioSpec& spec, const Uint8* wave, Uint32 length, std::string& error)
{
    const size_t frameBytes = size_t(spec.channels) * SDL_AUDIO_BITSIZE(spec.format) / 8;
    if (spec.freq <= 0 || frameBytes == 0) {
        error = "it has no sample rate";
        return {};
    }
    const double seconds = double(length / frameBytes) / spec.freq;
    if (seconds > MaxEffectSeconds) {
        error = "it lasts " + std::to_string(std::lround(seconds)) + " seconds, longer than the " +
                std::to_string(MaxEffectSeconds) + " an effect may";
        return {};
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, MixChannels, MixRate) < 0) {
        error = SDL_GetError();
        return {};
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * size_t(convert.len_mult));
    std::copy(wave, wave + length, work.begin());
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&convert) != 0) {
        error = SDL_GetError();
        return {};
    }
    // The resampler may round the longest effect up by a few frames.
    std::vector<int16_t> samples(std::min(static_cast<size_t>(convert.len_cvt) / sizeof(int16_t), MaxEffectSamples));
    std::copy_n(work.data(), samples.size() * sizeof(int16_t), reinterpret_cast<Uint8*>(samples.data()));
    return samples;
}

}  // namespace

std::vector<int16_t> DecodeEffect(const uint8_t* data, size_t size, std::string& error)
{
    if (size > size_t(INT_MAX)) {
        error = "too large";
        return {};
    }
    const std::vector<uint8_t> bytes = WithChunksCutToTheFile(data, size);
    SDL_AudioSpec spec{};
    Uint8* wave = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(size)), 1, &spec, &wave, &length)) {
        error = SDL_GetError();
        return {};
    }
    std::vector<int16_t> samples = ConvertEffect(spec, wave, length, error);
    SDL_FreeWAV(wave);
    return samples;
}

std::vector<int16_t> ReadEffectFile(const std::filesystem::path& path, std::string& error)
{
    FileBytes bytes;
    error = ReadWholeFile(path, MaxEffectFileBytes, bytes);
    if (!error.empty()) return {};
    return DecodeEffect(reinterpret_cast<const uint8_t*>(bytes.data.get()), bytes.size, error);
}
