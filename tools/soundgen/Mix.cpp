#include "soundgen/Mix.h"

#include "soundgen/Effect.h"
#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace soundgen {

namespace {

constexpr double WindowSeconds = 0.4;
constexpr double LoudnessOffset = -0.691;  // puts a K-weighted full-scale sine near -3 LUFS

// A second-order filter section (the audio cookbook's forms).
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Next(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

Biquad HighShelf(double frequency, double gainDb, double q)
{
    const double a = std::pow(10, gainDb / 40), w = 2 * Pi * frequency / SampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = (a + 1) - (a - 1) * c + 2 * std::sqrt(a) * alpha;
    return {a * ((a + 1) + (a - 1) * c + 2 * std::sqrt(a) * alpha) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - 2 * std::sqrt(a) * alpha) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - 2 * std::sqrt(a) * alpha) / a0};
}

Biquad HighPass(double frequency, double q)
{
    const double w = 2 * Pi * frequency / SampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// The K weighting of broadcast loudness: the head's lift of the highs, and the lows a listener
// hardly hears taken out.
std::vector<double> KWeighted(const std::vector<double>& samples)
{
    Biquad shelf = HighShelf(1681.97, 4.0, 0.7072), low = HighPass(38.14, 0.5003);
    std::vector<double> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = low.Next(shelf.Next(samples[i]));
    return out;
}

// The start and length of the loudest window of the weighted samples.
std::pair<size_t, size_t> LoudestWindow(const std::vector<double>& weighted)
{
    const size_t window = std::min(weighted.size(), static_cast<size_t>(Samples(WindowSeconds)));
    double sum = 0, loudest = -1;
    size_t start = 0;
    for (size_t i = 0; i < weighted.size(); ++i) {
        sum += weighted[i] * weighted[i];
        if (i >= window) sum -= weighted[i - window] * weighted[i - window];
        if (i + 1 >= window && sum > loudest) loudest = sum, start = i + 1 - window;
    }
    return {start, window};
}

double MeanSquare(const std::vector<double>& samples, size_t start, size_t length)
{
    double sum = 0;
    for (size_t i = start; i < start + length; ++i) sum += samples[i] * samples[i];
    return length > 0 ? sum / static_cast<double>(length) : 0;
}

double Peak(const std::vector<double>& samples)
{
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Above the knee a sample is bent towards the ceiling and never reaches it.
void SoftLimit(std::vector<double>& samples, double ceiling)
{
    const double knee = ceiling * 0.6, room = ceiling - knee;
    for (double& s : samples) {
        const double a = std::fabs(s);
        if (a > knee) s = std::copysign(knee + room * std::tanh((a - knee) / room), s);
    }
}

const Role* FindRole(const std::string& name)
{
    for (const Role& role : Roles())
        if (name == role.name) return &role;
    return nullptr;
}

}  // namespace

const std::vector<Role>& Roles()
{
    static const std::vector<Role> roles = {
        {"interface", -30}, {"cue", -23}, {"alarm", -19}, {"weapon", -18}, {"explosion", -14},
    };
    return roles;
}

double PerceivedLoudness(const std::vector<double>& samples)
{
    if (samples.empty()) return -200;
    const std::vector<double> weighted = KWeighted(samples);
    const auto [start, length] = LoudestWindow(weighted);
    const double power = MeanSquare(weighted, start, length);
    return power > 0 ? LoudnessOffset + 10 * std::log10(power) : -200;
}

double HighShare(const std::vector<double>& samples)
{
    if (samples.empty()) return 0;
    const auto [start, length] = LoudestWindow(samples);
    Biquad first = HighPass(SmallSpeakerHz, 0.7071), second = HighPass(SmallSpeakerHz, 0.7071);
    std::vector<double> high(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) high[i] = second.Next(first.Next(samples[i]));
    const double all = MeanSquare(samples, start, length);
    return all > 0 ? MeanSquare(high, start, length) / all : 0;
}

std::vector<double> MixEffect(const Recipe& recipe, MixedEffect& measured)
{
    RenderedEffect effect = RenderEffect(recipe);
    measured.fileName = recipe.fileName;
    measured.where = recipe.header.where;
    measured.role = effect.role;
    measured.variant = effect.variant;
    const Role* role = FindRole(effect.role);
    if (!role) throw RecipeError(recipe.header.where + ": an effect needs a role: interface, cue, alarm, weapon or explosion");
    const double ceiling = std::pow(10, EffectPeakCeilingDb / 20);
    std::vector<double>& samples = effect.samples;
    // Scaled to the role, limited, and scaled again: limiting takes some of the loudness away.
    for (int pass = 0; pass < 4; ++pass) {
        const double loudness = PerceivedLoudness(samples);
        if (loudness <= -200) break;
        const double gain = std::pow(10, (role->loudness - loudness) / 20);
        for (double& s : samples) s *= gain;
        if (Peak(samples) > ceiling * 0.6) SoftLimit(samples, ceiling);
    }
    measured.loudness = PerceivedLoudness(samples);
    measured.highShare = HighShare(samples);
    return samples;
}

std::vector<std::string> CheckMix(const std::vector<MixedEffect>& effects)
{
    std::vector<std::string> problems;
    auto dB = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        return std::string(text);
    };
    std::map<std::string, std::pair<double, double>> variants;  // quietest and loudest of a group
    for (const MixedEffect& e : effects) {
        const Role* role = FindRole(e.role);
        if (!role) continue;  // MixEffect refused it already
        if (e.loudness < role->loudness - RoleToleranceDb)
            problems.push_back(e.where + ": " + e.fileName + " reaches only " + dB(e.loudness) + " LUFS of its role's " + dB(role->loudness) +
                               " (too little in its loudest 400 ms to lift under the peak ceiling)");
        // Above the next louder role's loudness an effect would break the order.
        const auto next = std::find_if(Roles().begin(), Roles().end(), [&](const Role& r) { return r.loudness > role->loudness; });
        if (next != Roles().end() && e.loudness > next->loudness)
            problems.push_back(e.where + ": " + e.fileName + " at " + dB(e.loudness) + " LUFS is louder than the " + next->name + "s");
        if (e.highShare < LeastHighShare)
            problems.push_back(e.where + ": " + e.fileName + " has only " + dB(100 * e.highShare) + "% of its energy above 500 Hz: small speakers lose it");
        if (!e.variant.empty()) {
            auto [it, fresh] = variants.emplace(e.variant, std::make_pair(e.loudness, e.loudness));
            if (!fresh) it->second = {std::min(it->second.first, e.loudness), std::max(it->second.second, e.loudness)};
        }
    }
    for (const auto& [group, range] : variants)
        if (range.second - range.first > VariantSpreadDb)
            problems.push_back("the variants \"" + group + "\" lie " + dB(range.second - range.first) + " dB apart, more than " + dB(VariantSpreadDb));
    return problems;
}

std::vector<std::string> DescribeMix(const std::vector<MixedEffect>& effects)
{
    std::vector<std::string> lines;
    for (const Role& role : Roles()) {
        double quietest = 0, loudest = -200;
        int count = 0;
        for (const MixedEffect& e : effects)
            if (e.role == role.name) quietest = count++ ? std::min(quietest, e.loudness) : e.loudness, loudest = std::max(loudest, e.loudness);
        if (count == 0) continue;
        char line[160];
        std::snprintf(line, sizeof line, "%-9s %5.1f LUFS: %d effects from %.1f to %.1f", role.name, role.loudness, count, quietest, loudest);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace soundgen
