// How loud a sound is to a listener, as broadcast loudness measures it: every channel K-weighted
// (the head's lift of the highs, the lows a listener hardly hears taken out) and the channels'
// powers added, in LUFS. The momentary loudness is that of 400 ms; a sound's momentary maximum is
// its loudest 400 ms (all of it when shorter), the measure of a short cue. The integrated loudness
// is the mean over the whole sound in 400 ms blocks every 100 ms, leaving out the blocks below
// -70 LUFS and then those more than 10 LU under the mean of the rest: the measure of music.
#pragma once

#include <vector>

namespace soundgen {

using Channels = std::vector<const std::vector<double>*>;

inline constexpr double MomentarySeconds = 0.4;
inline constexpr double Silence = -200;  // LUFS of a sound without any power

struct Loudness {
    double momentaryMaximum = Silence;
    double integrated = Silence;
};
Loudness MeasureLoudness(const Channels& channels);
// Of the loudest stretch's energy (unweighted), the share above the frequency.
double HighShare(const std::vector<double>& samples, double aboveHz);

}  // namespace soundgen
