// Wave files read as sound effects: the bounds an effect is held to and its decoding into the
// device's format. Without a device, so the build can check the sounds given to it as the game reads them.
#pragma once

#include "platform/WaveOut.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The longest effect played, ten times the longest of the game's own. What an effect becomes in the
// device's format grows with its length, not its file: a few bytes at a few samples a second would
// otherwise ask for gigabytes and minutes of converting.
inline constexpr int MaxEffectSeconds = 30;
inline constexpr size_t MaxEffectSamples = size_t(MaxEffectSeconds) * MixRate * MixChannels;
// A minute and a half of CD-quality stereo, read before its length is known: a file that lasts
// longer than an effect may is refused once decoded.
inline constexpr size_t MaxEffectFileBytes = size_t(16) << 20;

// A wave file's bytes as interleaved samples of the device's format, at most MaxEffectSamples;
// empty, with the reason in `error`, when they are no wave or last longer than an effect may.
std::vector<int16_t> DecodeEffect(const uint8_t* data, size_t size, std::string& error);
// The same of a file (a regular one, of at most MaxEffectFileBytes); the reason names the file when
// it cannot be read.
std::vector<int16_t> ReadEffectFile(const std::filesystem::path& path, std::string& error);
