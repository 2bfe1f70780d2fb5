// The building blocks every sound is made of: oscillators, noise, a filter, envelopes and glides.
// Everything is computed in doubles from a seed, so the same recipe gives the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

// A small seeded generator (SplitMix64): the sound set must not depend on the C library's one.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    double Uniform();   // [0, 1)
    double Signed();    // [-1, 1)
    int Below(int count);

private:
    uint64_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };
Wave ParseWave(const std::string& name, bool& known);

// A band-limited oscillator: the saw and square carry a small correction at each jump, so that
// high notes do not alias into whistles.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0) : wave_(wave), phase_(phase) {}
    double Next(double frequency);

private:
    Wave wave_;
    double phase_;
};

// A state-variable filter (trapezoidal), stable when its cutoff moves every sample.
class Filter {
public:
    enum class Kind { Low, Band, High };
    explicit Filter(Kind kind, double resonance = 0.7) : kind_(kind), damping_(1.0 / resonance) {}
    double Next(double input, double cutoff);

private:
    Kind kind_;
    double damping_;
    double low_ = 0, band_ = 0;
    double cutoff_ = -1, g_ = 0;  // the coefficient is computed again only when the cutoff moves
};

// From `from` to `to` over `fraction` 0..1, evenly in the logarithm (pitches, cutoffs).
double GlideLog(double from, double to, double fraction);

// The level of a sound `time` seconds into its `length`: a straight rise over `attack`, then,
// with `decay` > 0, a fall of 60 dB over `decay` seconds, and a straight fall to silence over the
// last `release` seconds.
double Envelope(double time, double length, double attack, double decay, double release);

// Seconds to samples, rounded.
int64_t Samples(double seconds);

// A stereo buffer: one array of samples per channel.
struct Stereo {
    std::vector<double> left, right;
    explicit Stereo(size_t frames = 0) : left(frames), right(frames) {}
    size_t Frames() const { return left.size(); }
};

// A small plate-like reverberation: parallel damped combs into allpasses, per channel with
// slightly different lengths so the sides differ.
void AddReverb(Stereo& sound, double size, double damping, double mix);

}  // namespace soundgen
