// The bytes of the files the game reads: 16-bit PCM wave files and Ogg Vorbis.
#pragma once

#include "soundgen/Synth.h"

#include <string>
#include <utility>
#include <vector>

namespace soundgen {

// A mono 16-bit wave file at the generator's rate.
std::string WaveFileBytes(const std::vector<double>& samples);

// A stereo Ogg Vorbis file; `serial` names its logical stream, `tags` are written as comments.
std::string OggVorbisBytes(const Stereo& sound, int serial,
                           const std::vector<std::pair<std::string, std::string>>& tags);

inline constexpr float VorbisQuality = 0.3f;  // about 112 kbit/s: pads and noise stay clean

}  // namespace soundgen
