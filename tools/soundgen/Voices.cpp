#include "soundgen/Voices.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace soundgen {

namespace {

// A subtractive voice: detuned oscillators through a low-pass whose cutoff follows the pitch.
struct Patch {
    Wave wave = Wave::Saw;
    int oscillators = 1;
    double detuneCents = 0;
    double sub = 0;               // a sine an octave below
    double attack = 0.005;
    double decay = 0;             // 60 dB fall while held, 0 = sustained
    double release = 0.1;
    double cutoffFrom = 8, cutoffTo = 8;  // times the pitch
    double cutoffTime = 0.1;      // seconds from the first to the second
    double cutoffLimit = 9000;
    double vibrato = 0;           // semitones, after a short delay
    double fmRatio = 0, fmIndex = 0;  // bells: a decaying sine modulator instead of a filter
};

const std::map<Instrument, Patch>& Patches()
{
    static const std::map<Instrument, Patch> patches = [] {
        std::map<Instrument, Patch> p;
        p[Instrument::Pad] = {Wave::Saw, 3, 9, 0.2, 1.2, 0, 2.0, 3.0, 5.0, 4.0, 3000, 0, 0, 0};
        p[Instrument::Strings] = {Wave::Saw, 3, 6, 0, 0.25, 0, 0.7, 3.0, 5.0, 0.4, 5000, 0.08, 0, 0};
        p[Instrument::Pluck] = {Wave::Saw, 1, 0, 0, 0.003, 1.4, 0.25, 10, 1.5, 0.25, 7000, 0, 0, 0};
        p[Instrument::Bell] = {Wave::Sine, 1, 0, 0, 0.002, 3.0, 0.6, 0, 0, 0, 0, 0, 3.5, 2.2};
        p[Instrument::Bass] = {Wave::Saw, 1, 0, 0.7, 0.006, 0, 0.08, 5, 2.5, 0.15, 900, 0, 0, 0};
        p[Instrument::Lead] = {Wave::Square, 2, 5, 0, 0.02, 0, 0.18, 4, 3, 0.2, 3500, 0.15, 0, 0};
        p[Instrument::Brass] = {Wave::Saw, 2, 7, 0, 0.05, 0, 0.2, 1.5, 6, 0.12, 5000, 0.1, 0, 0};
        p[Instrument::Stab] = {Wave::Square, 2, 12, 0.3, 0.003, 0.45, 0.06, 12, 2, 0.12, 6000, 0, 0, 0};
        return p;
    }();
    return patches;
}

double Pan(double pan, bool right)
{
    double angle = (std::clamp(pan, -1.0, 1.0) + 1) * Pi / 4;
    return right ? std::sin(angle) : std::cos(angle);
}

// The level after the note is let go: falling to silence over `release`, steeper at first.
double ReleaseLevel(double sinceEnd, double release)
{
    if (sinceEnd <= 0) return 1;
    double left = std::max(0.0, 1 - sinceEnd / release);
    return left * left;
}

void Write(Stereo& out, int64_t frame, double value, const Note& note)
{
    if (frame < 0 || frame >= static_cast<int64_t>(out.Frames())) return;
    out.left[static_cast<size_t>(frame)] += value * Pan(note.pan, false);
    out.right[static_cast<size_t>(frame)] += value * Pan(note.pan, true);
}

constexpr int CutoffUpdateFrames = 16;  // a filter sweep need not move every sample

void RenderPatch(const Patch& patch, const Note& note, Stereo& out, int64_t bufferStart)
{
    Noise noise(note.seed);
    std::vector<Oscillator> oscillators;
    std::vector<double> ratios;
    for (int i = 0; i < patch.oscillators; ++i) {
        oscillators.emplace_back(patch.wave, noise.Uniform());
        double cents = patch.oscillators == 1 ? 0 : patch.detuneCents * (2.0 * i / (patch.oscillators - 1) - 1);
        ratios.push_back(std::pow(2.0, cents / 1200));
    }
    Oscillator sub(Wave::Sine);
    Filter filter(Filter::Kind::Low, 0.8);
    double release = patch.release;
    double lengthSeconds = static_cast<double>(note.length) / SampleRate;
    int64_t total = note.length + Samples(release);
    double carrier = 0, modulator = 0;
    double cutoff = 0;
    for (int64_t i = 0; i < total; ++i) {
        int64_t frame = note.start + i - bufferStart;
        if (frame >= static_cast<int64_t>(out.Frames())) break;
        double t = static_cast<double>(i) / SampleRate;
        double frequency = note.frequency;
        if (patch.vibrato > 0 && t > 0.25)
            frequency *= std::pow(2.0, patch.vibrato / 12 * std::sin(2 * Pi * 5.2 * t) * std::min(1.0, (t - 0.25) * 2));
        double value = 0;
        if (patch.fmRatio > 0) {
            double index = patch.fmIndex * std::exp(-t * 3);
            value = std::sin(2 * Pi * carrier + index * std::sin(2 * Pi * modulator));
            carrier = std::fmod(carrier + frequency / SampleRate, 1.0);
            modulator = std::fmod(modulator + frequency * patch.fmRatio / SampleRate, 1.0);
        } else {
            for (size_t o = 0; o < oscillators.size(); ++o) value += oscillators[o].Next(frequency * ratios[o]);
            value /= std::sqrt(static_cast<double>(oscillators.size()));
            if (i % CutoffUpdateFrames == 0) {
                double fraction = patch.cutoffTime > 0 ? std::min(1.0, t / patch.cutoffTime) : 1;
                cutoff = std::min(patch.cutoffLimit, note.frequency * GlideLog(patch.cutoffFrom, patch.cutoffTo, fraction));
            }
            value = filter.Next(value, cutoff);
        }
        if (patch.sub > 0) value += patch.sub * sub.Next(frequency / 2);
        double level = Envelope(t, 1e9, patch.attack, patch.decay, 0) * ReleaseLevel(t - lengthSeconds, release);
        Write(out, frame, value * level * note.velocity, note);
    }
}

// Drums: a pitched body falling in pitch and filtered noise, each with its own fall.
struct Drum {
    double bodyFrom, bodyTo, bodyTime, bodyDecay, bodyLevel;
    Filter::Kind noiseKind;
    double noiseCutoff, noiseDecay, noiseLevel;
    double length;
};

const Drum& DrumOf(Instrument instrument)
{
    static const Drum kick{160, 45, 0.09, 0.45, 1.0, Filter::Kind::Low, 3000, 0.015, 0.25, 0.5};
    static const Drum snare{190, 160, 0.05, 0.15, 0.45, Filter::Kind::Band, 2200, 0.22, 1.1, 0.3};
    static const Drum hat{0, 0, 0, 0, 0, Filter::Kind::High, 7500, 0.05, 0.6, 0.08};
    static const Drum openHat{0, 0, 0, 0, 0, Filter::Kind::High, 6500, 0.35, 0.5, 0.4};
    static const Drum tom{130, 85, 0.2, 0.6, 1.0, Filter::Kind::Low, 1200, 0.05, 0.2, 0.6};
    switch (instrument) {
    case Instrument::Kick: return kick;
    case Instrument::Snare: return snare;
    case Instrument::Hat: return hat;
    case Instrument::OpenHat: return openHat;
    default: return tom;
    }
}

void RenderDrum(const Drum& drum, const Note& note, Stereo& out, int64_t bufferStart)
{
    Noise noise(note.seed);
    Filter filter(drum.noiseKind, 1.2);
    double phase = 0;
    int64_t total = Samples(drum.length);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / SampleRate;
        double value = 0;
        if (drum.bodyLevel > 0) {
            double frequency = GlideLog(drum.bodyFrom, drum.bodyTo, t / drum.bodyTime);
            value += drum.bodyLevel * std::sin(2 * Pi * phase) * Envelope(t, drum.length, 0.001, drum.bodyDecay, 0.01);
            phase = std::fmod(phase + frequency / SampleRate, 1.0);
        }
        value += drum.noiseLevel * filter.Next(noise.Signed(), drum.noiseCutoff) *
                 Envelope(t, drum.length, 0.0005, drum.noiseDecay, 0.01);
        Write(out, note.start + i - bufferStart, value * note.velocity, note);
    }
}

bool IsDrum(Instrument instrument)
{
    return instrument >= Instrument::Kick;
}

}  // namespace

bool ParseInstrument(const std::string& name, Instrument& instrument)
{
    static const std::map<std::string, Instrument> names = {
        {"pad", Instrument::Pad},   {"strings", Instrument::Strings}, {"pluck", Instrument::Pluck},
        {"bell", Instrument::Bell}, {"bass", Instrument::Bass},       {"lead", Instrument::Lead},
        {"brass", Instrument::Brass}, {"stab", Instrument::Stab},     {"kick", Instrument::Kick},
        {"snare", Instrument::Snare}, {"hat", Instrument::Hat},       {"openhat", Instrument::OpenHat},
        {"tom", Instrument::Tom}};
    auto found = names.find(name);
    if (found == names.end()) return false;
    instrument = found->second;
    return true;
}

int64_t ReleaseFrames(Instrument instrument)
{
    if (IsDrum(instrument)) return Samples(DrumOf(instrument).length);
    return Samples(Patches().at(instrument).release);
}

void RenderNote(const Note& note, Stereo& out, int64_t bufferStart)
{
    if (IsDrum(note.instrument)) RenderDrum(DrumOf(note.instrument), note, out, bufferStart);
    else RenderPatch(Patches().at(note.instrument), note, out, bufferStart);
}

}  // namespace soundgen
