#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

uint64_t Noise::Next()
{
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Noise::Uniform()
{
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::Signed()
{
    return 2 * Uniform() - 1;
}

int Noise::Below(int count)
{
    return static_cast<int>(Next() % static_cast<uint64_t>(count));
}

Wave ParseWave(const std::string& name, bool& known)
{
    known = true;
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "square") return Wave::Square;
    known = false;
    return Wave::Sine;
}

namespace {

// The correction that rounds off a jump of the wave at phase 0 (polyBLEP).
double Blep(double phase, double step)
{
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

double Oscillator::Next(double frequency)
{
    double step = std::min(frequency / SampleRate, 0.5);
    double value = 0;
    switch (wave_) {
    case Wave::Sine:
        value = std::sin(2 * Pi * phase_);
        break;
    case Wave::Saw:
        value = 2 * phase_ - 1 - Blep(phase_, step);
        break;
    case Wave::Square:
        value = (phase_ < 0.5 ? 1 : -1) + Blep(phase_, step) - Blep(std::fmod(phase_ + 0.5, 1.0), step);
        break;
    case Wave::Triangle:
        // Its overtones fall fast enough that it needs no correction.
        value = 1 - 4 * std::fabs(phase_ - 0.5);
        break;
    }
    phase_ += step;
    if (phase_ >= 1) phase_ -= 1;
    return value;
}

double Filter::Next(double input, double cutoff)
{
    if (cutoff != cutoff_) {
        cutoff_ = cutoff;
        g_ = std::tan(Pi * std::clamp(cutoff, 10.0, 0.45 * SampleRate) / SampleRate);
    }
    double g = g_;
    double high = (input - (damping_ + g) * band_ - low_) / (1 + damping_ * g + g * g);
    double band = g * high + band_;
    double low = g * band + low_;
    band_ = g * high + band;
    low_ = g * band + low;
    switch (kind_) {
    case Kind::Low: return low;
    case Kind::Band: return band;
    case Kind::High: return high;
    }
    return low;
}

double GlideLog(double from, double to, double fraction)
{
    if (from <= 0 || to <= 0) return from + (to - from) * fraction;
    return from * std::pow(to / from, std::clamp(fraction, 0.0, 1.0));
}

double Envelope(double time, double length, double attack, double decay, double release)
{
    if (time < 0 || time >= length) return 0;
    double level = attack > 0 && time < attack ? time / attack : 1;
    if (decay > 0) level *= std::pow(10.0, -3 * std::max(0.0, time - attack) / decay);
    double left = length - time;
    if (release > 0 && left < release) level *= left / release;
    return level;
}

int64_t Samples(double seconds)
{
    return static_cast<int64_t>(std::llround(seconds * SampleRate));
}

namespace {

class Comb {
public:
    explicit Comb(size_t length) : line_(length) {}
    double Next(double input, double feedback, double damping)
    {
        double out = line_[index_];
        store_ = out * (1 - damping) + store_ * damping;
        line_[index_] = input + store_ * feedback;
        index_ = (index_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<double> line_;
    size_t index_ = 0;
    double store_ = 0;
};

class Allpass {
public:
    explicit Allpass(size_t length) : line_(length) {}
    double Next(double input)
    {
        double delayed = line_[index_];
        double out = delayed - input;
        line_[index_] = input + delayed * 0.5;
        index_ = (index_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<double> line_;
    size_t index_ = 0;
};

void ReverbChannel(std::vector<double>& channel, int spread, double size, double damping, double mix)
{
    static const int CombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static const int AllpassLengths[] = {556, 441, 341};
    std::vector<Comb> combs;
    for (int length : CombLengths) combs.emplace_back(static_cast<size_t>(length + spread));
    std::vector<Allpass> allpasses;
    for (int length : AllpassLengths) allpasses.emplace_back(static_cast<size_t>(length + spread));
    double feedback = 0.7 + 0.28 * std::clamp(size, 0.0, 1.0);
    for (double& sample : channel) {
        double input = sample * 0.05;
        double wet = 0;
        for (Comb& comb : combs) wet += comb.Next(input, feedback, damping);
        for (Allpass& allpass : allpasses) wet = allpass.Next(wet);
        sample = sample * (1 - mix) + wet * mix * 3;
    }
}

}  // namespace

void AddReverb(Stereo& sound, double size, double damping, double mix)
{
    ReverbChannel(sound.left, 0, size, damping, mix);
    ReverbChannel(sound.right, 23, size, damping, mix);
}

}  // namespace soundgen
