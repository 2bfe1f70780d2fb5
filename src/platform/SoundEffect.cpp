#include "platform/SoundEffect.h"

#include "files/RegularFile.h"
#include "platform/WaveOut.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace {

// A minute and a half of CD-quality stereo: far more than any effect of the game, which are all
// decoded and kept.
constexpr size_t MaxEffectFileBytes = size_t(16) << 20;

// Decoded effects by path, in the device's format. Entries are never removed, so the mixer may
// keep reading one while another starts; a file that failed is kept as an empty entry.
std::map<std::string, std::vector<int16_t>> EffectCache;

std::vector<int16_t> LoadEffect(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    FileBytes bytes;
    if (std::string error = ReadWholeFile(path, MaxEffectFileBytes, bytes); !error.empty()) {
        std::fprintf(stderr, "Sound effect \"%s\" not played: %s\n", path.c_str(), error.c_str());
        return {};
    }
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data.get(), int(bytes.size)), 1, &spec, &data, &length)) {
        std::fprintf(stderr, "Sound effect \"%s\" not played: %s\n", path.c_str(), SDL_GetError());
        return {};
    }
    SDL_AudioCVT convert;
    std::vector<int16_t> samples;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, MixChannels,
                          MixRate) < 0) {
        std::fprintf(stderr, "Sound effect \"%s\" not played: %s\n", path.c_str(), SDL_GetError());
    } else {
        std::vector<Uint8> work(static_cast<size_t>(length) * convert.len_mult);
        std::copy(data, data + length, work.begin());
        convert.buf = work.data();
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) == 0) {
            samples.resize(static_cast<size_t>(convert.len_cvt) / sizeof(int16_t));
            std::copy_n(work.data(), samples.size() * sizeof(int16_t),
                        reinterpret_cast<Uint8*>(samples.data()));
        }
    }
    SDL_FreeWAV(data);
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
