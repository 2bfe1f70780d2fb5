#include "platform/SoundEffect.h"

#include "platform/WaveOut.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace {

// Decoded effects by path, in the device's format. Entries are never removed, so the mixer may
// keep reading one while another starts; a file that failed is kept as an empty entry.
std::map<std::string, std::vector<int16_t>> EffectCache;

std::vector<int16_t> LoadEffect(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::string error;
    std::vector<int16_t> samples = ReadEffectFile(path, error);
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
