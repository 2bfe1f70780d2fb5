/*
 * Measures loudness from one list of weighted sample powers, into which the channels are summed
 * first. MeasureLoudness slides a window over that list for the momentary maximum, then averages
 * gated blocks of it for the integrated loudness. HighShare uses the same window search on
 * unweighted powers and compares the energy there before and after a high-pass. Averages are taken
 * of powers, and only the results are turned into LUFS.
 */
#include "soundgen/Loudness.h"

#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace soundgen {

namespace {

constexpr double LoudnessOffset = -0.691;  // puts a K-weighted full-scale sine near -3 LUFS
// A quarter of a block, so neighbouring blocks share three quarters of their samples.
constexpr double BlockStepSeconds = 0.1;
constexpr double AbsoluteGate = -70;
constexpr double RelativeGate = -10;

// A second-order filter section (the audio cookbook's forms).
struct Biquad {
    // Already divided by a0. The builders below fill in just these five, in this order, which
    // leaves the history at zero.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Next(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must move first, or x2 and y2 would receive the new sample instead of
        // the previous one.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Lows pass unchanged and highs are raised by gainDb. Here a is the square root of the amplitude
// gain: 4 dB gives a = 1.26, and a * a = 1.58 is the gain at the top.
Biquad HighShelf(double frequency, double gainDb, double q)
{
    const double a = std::pow(10, gainDb / 40), w = 2 * Pi * frequency / SampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = (a + 1) - (a - 1) * c + 2 * std::sqrt(a) * alpha;
    return {a * ((a + 1) + (a - 1) * c + 2 * std::sqrt(a) * alpha) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - 2 * std::sqrt(a) * alpha) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - 2 * std::sqrt(a) * alpha) / a0};
}

// The three b terms add up to zero, so a constant offset is removed entirely.
Biquad HighPass(double frequency, double q)
{
    const double w = 2 * Pi * frequency / SampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// The K weighting of broadcast loudness: the head's lift of the highs, and the lows a listener
// hardly hears taken out.
struct KWeighting {
    Biquad shelf = HighShelf(1681.97, 4.0, 0.7072), low = HighPass(38.14, 0.5003);
    double Next(double x) { return low.Next(shelf.Next(x)); }
};

// The weighted powers of the channels added, sample by sample.
std::vector<double> WeightedPowers(const Channels& channels)
{
    // The first channel sets the length, so the others must be at least as long.
    std::vector<double> powers(channels.empty() ? 0 : channels.front()->size());
    for (const std::vector<double>* channel : channels) {
        // A new filter for each channel, because its history belongs to that channel's samples
        // alone.
        KWeighting weighting;
        for (size_t i = 0; i < powers.size(); ++i) {
            const double weighted = weighting.Next((*channel)[i]);
            powers[i] += weighted * weighted;
        }
    }
    return powers;
}

// No power has no logarithm and gives Silence. A power of 1 gives -0.691, and halving the power
// takes off about 3 dB.
double Lufs(double power)
{
    return power > 0 ? LoudnessOffset + 10 * std::log10(power) : Silence;
}

double MeanSquare(const std::vector<double>& samples, size_t start, size_t length)
{
    double sum = 0;
    for (size_t i = start; i < start + length; ++i) sum += samples[i] * samples[i];
    return length > 0 ? sum / static_cast<double>(length) : 0;
}

// An empty list gives 0, which Lufs turns into Silence. The gating below relies on this when no
// block passes.
double Mean(const std::vector<double>& values)
{
    double sum = 0;
    for (double value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// The start and length of the loudest window of MomentarySeconds of the powers (all of them when
// shorter).
std::pair<size_t, size_t> LoudestWindow(const std::vector<double>& powers)
{
    const size_t window = std::min(powers.size(), static_cast<size_t>(Samples(MomentarySeconds)));
    // Starting below zero lets the first full window win even in pure silence. Among equals the
    // earliest stays.
    double sum = 0, loudest = -1;
    size_t start = 0;
    for (size_t i = 0; i < powers.size(); ++i) {
        sum += powers[i];
        if (i >= window) sum -= powers[i - window];
        // Only full windows count: with a window of 3, i = 4 covers samples 2 to 4 and start
        // becomes 2.
        if (i + 1 >= window && sum > loudest) loudest = sum, start = i + 1 - window;
    }
    return {start, window};
}

}  // namespace

Loudness MeasureLoudness(const Channels& channels)
{
    const std::vector<double> powers = WeightedPowers(channels);
    Loudness loudness;
    if (powers.empty()) return loudness;
    const auto [start, length] = LoudestWindow(powers);
    double sum = 0;
    for (size_t i = start; i < start + length; ++i) sum += powers[i];
    // Sets both measures, so a sound shorter than one block has the same value for each.
    loudness.momentaryMaximum = loudness.integrated = Lufs(sum / static_cast<double>(length));
    const size_t block = static_cast<size_t>(Samples(MomentarySeconds)), step = static_cast<size_t>(Samples(BlockStepSeconds));
    if (powers.size() < block) return loudness;  // a single block, which the window measured
    std::vector<double> blocks;
    sum = 0;
    for (size_t i = 0; i < block; ++i) sum += powers[i];
    for (size_t first = 0;; first += step) {
        const double power = sum / static_cast<double>(block);
        if (Lufs(power) > AbsoluteGate) blocks.push_back(power);
        // Leaves before the sum would read past the end. A sound of 1 second has seven blocks,
        // starting at 0 to 0.6 s, and a remainder shorter than a step is not counted.
        if (first + step + block > powers.size()) break;
        for (size_t i = first; i < first + step; ++i) sum += powers[i + block] - powers[i];
    }
    // With the remaining blocks averaging -23 LUFS, those at -33 or below are dropped. If none
    // passed the absolute gate, the integrated loudness ends as Silence.
    const double gate = Lufs(Mean(blocks)) + RelativeGate;
    std::vector<double> kept;
    for (double power : blocks)
        if (Lufs(power) > gate) kept.push_back(power);
    loudness.integrated = Lufs(Mean(kept));
    return loudness;
}

double HighShare(const std::vector<double>& samples, double aboveHz)
{
    if (samples.empty()) return 0;
    std::vector<double> powers(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) powers[i] = samples[i] * samples[i];
    const auto [start, length] = LoudestWindow(powers);
    // Two sections in a row fall by 24 dB per octave below the frequency. They run from the first
    // sample, not from the window, so their history is in place when the window begins.
    Biquad first = HighPass(aboveHz, 0.7071), second = HighPass(aboveHz, 0.7071);
    std::vector<double> high(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) high[i] = second.Next(first.Next(samples[i]));
    const double all = MeanSquare(samples, start, length);
    return all > 0 ? MeanSquare(high, start, length) / all : 0;
}

}  // namespace soundgen
