#include "platform/SoundEffect.h"

#include "files/RegularFile.h"
#include "platform/WaveOut.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace {

// A minute and a half of CD-quality stereo, read before its length is known: a file that lasts
// longer than an effect may is refused once decoded.
constexpr size_t MaxEffectFileBytes = size_t(16) << 20;

// Decoded effects by path, in the device's format. Entries are never removed, so the mixer may
// keep reading one while another starts; a file that failed is kept as an empty entry.
std::map<std::string, std::vector<int16_t>> EffectCache;

// A wave file is a list of chunks after its 12-byte head, each an 8-byte head whose last four bytes
// give the length of what follows (padded to an even length).
constexpr size_t WaveHeadBytes = 12;
constexpr size_t ChunkHeadBytes = 8;
constexpr size_t ChunkLengthAt = 4;

// SDL asks for the memory a chunk claims before it reads the chunk, so a few bytes that claim
// gigabytes would get them: every chunk is cut to what the file holds after its head, as a file
// cut short is read.
std::vector<uint8_t> WithChunksCutToTheFile(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    for (size_t at = WaveHeadBytes; at + ChunkHeadBytes <= size;) {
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

std::vector<int16_t> LoadEffect(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    FileBytes bytes;
    std::string error = ReadWholeFile(path, MaxEffectFileBytes, bytes);
    std::vector<int16_t> samples;
    if (error.empty()) samples = DecodeEffect(reinterpret_cast<const uint8_t*>(bytes.data.get()), bytes.size, error);
    if (!error.empty()) std::fprintf(stderr, "Sound effect \"%s\" not played: %s\n", path.c_str(), error.c_str());
    return samples;
}

}  // namespace

bool PlaySoundFile(const std::string& path)
{
    std::string error;
    if (!OpenAudioDevice(error)) {
        static bool reported = false;
        if (!reported) std::fprintf(stderr, "Sound effects are off: %s\n", error.c_str());
        reported = true;
        return false;
    }
    auto found = EffectCache.find(path);
    if (found == EffectCache.end()) found = EffectCache.emplace(path, LoadEffect(path)).first;
    const std::vector<int16_t>& samples = found->second;
    SetEffectVoice(samples.data(), samples.size());
    return !samples.empty();
}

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
