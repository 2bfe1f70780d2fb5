#include "soundgen/Loudness.h"

#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

double ToDb(double level)
{
    return level > 0 ? 20 * std::log10(level) : -200;
}

}  // namespace

double LoudestWindowDb(const std::vector<const std::vector<double>*>& channels)
{
    if (channels.empty() || channels.front()->empty()) return -200;
    size_t frames = channels.front()->size();
    size_t window = std::min(frames, static_cast<size_t>(Samples(LoudnessWindowSeconds)));
    // A running sum of squares over the window, moved a frame at a time.
    std::vector<double> power(frames);
    for (const std::vector<double>* channel : channels)
        for (size_t i = 0; i < frames; ++i) power[i] += (*channel)[i] * (*channel)[i];
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < frames; ++i) {
        sum += power[i];
        if (i >= window) sum -= power[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return ToDb(std::sqrt(loudest / static_cast<double>(window * channels.size())));
}

double PeakDb(const std::vector<const std::vector<double>*>& channels)
{
    double peak = 0;
    for (const std::vector<double>* channel : channels)
        for (double sample : *channel) peak = std::max(peak, std::fabs(sample));
    return ToDb(peak);
}

void SetLoudness(const std::vector<std::vector<double>*>& channels)
{
    std::vector<const std::vector<double>*> view(channels.begin(), channels.end());
    double loudness = LoudestWindowDb(view);
    if (loudness <= -200) return;
    double gainDb = std::min(TargetLoudnessDb - loudness, PeakCeilingDb - PeakDb(view));
    double gain = std::pow(10.0, gainDb / 20);
    for (std::vector<double>* channel : channels)
        for (double& sample : *channel) sample *= gain;
}

}  // namespace soundgen
