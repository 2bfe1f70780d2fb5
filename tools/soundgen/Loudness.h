// One loudness for the music: every track is scaled so that its loudest stretch has the same
// strength, and none peaks above a ceiling that leaves room for the encoder and the mixer. The
// effects are mixed by their roles instead (Mix.h).
#pragma once

#include <vector>

namespace soundgen {

inline constexpr double LoudnessWindowSeconds = 0.4;
inline constexpr double TargetLoudnessDb = -16;  // of the loudest window's RMS, full scale 0 dB
inline constexpr double PeakCeilingDb = -3;

// The RMS of the loudest window over all channels, in dB of full scale.
double LoudestWindowDb(const std::vector<const std::vector<double>*>& channels);
double PeakDb(const std::vector<const std::vector<double>*>& channels);

// Scales the channels to the target loudness, or lower where the peak would pass the ceiling.
void SetLoudness(const std::vector<std::vector<double>*>& channels);

}  // namespace soundgen
