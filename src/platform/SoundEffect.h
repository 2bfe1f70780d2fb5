// Sound effects: a wave file played asynchronously on the shared audio device. Only one effect
// sounds at a time; a new one cuts off the one playing.
#pragma once

#include "platform/WaveOut.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The longest effect played, ten times the longest of the game's own. What an effect becomes in the
// device's format grows with its length, not its file: a few bytes at a few samples a second would
// otherwise ask for gigabytes and minutes of converting.
inline constexpr int MaxEffectSeconds = 30;
inline constexpr size_t MaxEffectSamples = size_t(MaxEffectSeconds) * MixRate * MixChannels;

// Starts the wave file at this path and returns at once. A file that is missing or cannot be
// decoded, or a missing audio device, plays nothing (the effect playing still stops); all but a
// missing file, which the caller lists, are reported on stderr. The result says whether sound
// was started.
bool PlaySoundFile(const std::string& path);

// A wave file's bytes as interleaved samples of the device's format, at most MaxEffectSamples;
// empty, with the reason in `error`, when they are no wave or last longer than an effect may.
std::vector<int16_t> DecodeEffect(const uint8_t* data, size_t size, std::string& error);
