/*
 * Renders one effect recipe into mono samples by adding layers into a single buffer that starts
 * silent. The part lines run in the order written: tone and noise lines add to what is there,
 * while an echo line repeats what the lines before it left, so moving an echo changes the sound.
 * Tones and noise share one path: a Shape is read from the line, then AddLayer asks a callback for
 * one value per sample and weighs it by the envelope. One noise source serves the whole effect, so
 * a noise line's samples depend on the noise lines before it.
 */
#include "soundgen/Effect.h"

#include "generation/Fingerprint.h"
#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace soundgen {

namespace {

// When and how loud a layer sounds, shared by tones and noise.
struct Shape {
    double at = 0;
    double length = 0;
    double attack = 0;
    double decay = 0;
    double release = 0;
    double gain = 1;
    double pulse = 0;  // on/off gating per second, for alarms and stutters
};

constexpr double DefaultRelease = 0.004;  // every layer ends at silence, never on a step

Shape ReadShape(LineReader& reader, double soundLength)
{
    Shape shape;
    shape.at = reader.Number("at", 0);
    // Without len a layer lasts to the end of the sound: at=0.3 in a sound of 1 second gives 0.7.
    // With at=1 nothing is left, and the check below refuses the line.
    shape.length = reader.Number("len", soundLength - shape.at);
    shape.attack = reader.Number("attack", 0.002);
    shape.decay = reader.Number("decay", 0);
    shape.release = reader.Number("release", DefaultRelease);
    shape.gain = reader.Number("gain", 1);
    shape.pulse = reader.Number("pulse", 0);
    if (shape.at < 0 || shape.length <= 0 || shape.attack < 0 || shape.decay < 0 || shape.release < 0)
        reader.Fail("a layer needs at>=0, len>0 and no negative times");
    return shape;
}

// The layer's gain at a time in seconds counted from the layer's own start, not from the start of
// the effect.
double Level(const Shape& shape, double time)
{
    double level = shape.gain * Envelope(time, shape.length, shape.attack, shape.decay, shape.release);
    if (shape.pulse > 0) {
        // Soft-edged gating: on for the first half of each period.
        double phase = std::fmod(time * shape.pulse, 1.0);
        // The gate climbs to 1 by phase 0.025, holds until 0.475, is back at 0 by 0.5 and is
        // clamped to 0 for the rest. With pulse=4 a period is 0.25 s, so each ramp takes 6.25 ms.
        level *= std::clamp(std::min(phase, 0.5 - phase) * 40, 0.0, 1.0);
    }
    return level;
}

// Calls next once per sample, in order, with how much of the layer has passed (0 up to just under
// 1). Callbacks rely on that order, since they keep phases, filters and random numbers from one
// call to the next.
template <typename Next>
void AddLayer(std::vector<double>& out, const Shape& shape, Next next)
{
    int64_t first = Samples(shape.at);
    int64_t count = Samples(shape.length);
    // A layer longer than the buffer is cut at its end, but its fraction still refers to the full
    // length, so a glide is cut short rather than squeezed.
    for (int64_t i = 0; i < count && first + i < static_cast<int64_t>(out.size()); ++i) {
        double time = static_cast<double>(i) / SampleRate;
        out[static_cast<size_t>(first + i)] += Level(shape, time) * next(time / shape.length);
    }
}

// The pairs hold the start and end values of a glide. Without a cutoff the tone is not filtered,
// and an fmRatio above 0 replaces the chosen wave by a modulated sine.
struct ToneSettings {
    Wave wave = Wave::Sine;
    std::pair<double, double> pitch;
    std::optional<std::pair<double, double>> cutoff;
    double fmRatio = 0;
    std::pair<double, double> fmIndex;
    double vibratoRate = 0, vibratoDepth = 0;
    double drive = 0;
};

// Oscillator, filter and phases are new on each call, so the notes of a row do not carry state
// over from one another.
void AddTone(std::vector<double>& out, const Shape& shape, const ToneSettings& tone)
{
    Oscillator oscillator(tone.wave);
    Filter filter(Filter::Kind::Low);
    double carrier = 0, modulator = 0;
    AddLayer(out, shape, [&](double fraction) {
        double time = fraction * shape.length;
        double frequency = GlideLog(tone.pitch.first, tone.pitch.second, fraction);
        // The depth is in semitones and a twelfth of it in octaves: a depth of 1 swings 440 Hz
        // between about 415 and 466 Hz.
        if (tone.vibratoRate > 0)
            frequency *= std::pow(2.0, tone.vibratoDepth / 12 * std::sin(2 * Pi * tone.vibratoRate * time));
        double value;
        if (tone.fmRatio > 0) {
            double index = tone.fmIndex.first + (tone.fmIndex.second - tone.fmIndex.first) * fraction;
            value = std::sin(2 * Pi * carrier + index * std::sin(2 * Pi * modulator));
            // Phases are counted in turns and advanced by the current frequency, so a glide or
            // vibrato bends the wave without a jump. Computing them from the time would break
            // that. At fm=2 a 440 Hz carrier has an 880 Hz modulator.
            carrier = std::fmod(carrier + frequency / SampleRate, 1.0);
            modulator = std::fmod(modulator + frequency * tone.fmRatio / SampleRate, 1.0);
        } else {
            value = oscillator.Next(frequency);
        }
        if (tone.cutoff) value = filter.Next(value, GlideLog(tone.cutoff->first, tone.cutoff->second, fraction));
        // Dividing by tanh(drive) keeps an input of 1 at 1 while quieter values are lifted: with
        // drive=2, 0.1 becomes about 0.2 and 0.5 about 0.79.
        if (tone.drive > 0) value = std::tanh(value * tone.drive) / std::tanh(tone.drive);
        return value;
    });
}

void ReadTone(std::vector<double>& out, LineReader& reader, double soundLength)
{
    ToneSettings tone;
    bool known = true;
    std::string waveName = reader.Text("wave", "sine");
    tone.wave = ParseWave(waveName, known);
    if (!known) reader.Fail("no wave \"" + waveName + "\" (sine, triangle, saw or square)");
    // Read only when present, since an empty cutoff is what tells AddTone to leave the filter out.
    if (reader.Has("cutoff")) tone.cutoff = reader.Glide("cutoff", 0);
    tone.fmRatio = reader.Number("fm", 0);
    tone.fmIndex = reader.Glide("index", 1);
    std::vector<double> vibrato = reader.Numbers("vibrato");
    if (!vibrato.empty() && vibrato.size() != 2) reader.Fail("vibrato is <rate>,<semitones>");
    if (vibrato.size() == 2) {
        tone.vibratoRate = vibrato[0];
        tone.vibratoDepth = vibrato[1];
    }
    tone.drive = reader.Number("drive", 0);
    std::vector<double> notes = reader.Numbers("notes", true);
    double step = reader.Number("step", 0);
    // By default a note ends as the next begins. A longer ring overlaps them, as layers add up:
    // step=0.1 ring=0.3 has up to three notes sounding at once.
    double ring = reader.Number("ring", step);
    if (!notes.empty() && reader.Has("pitch")) reader.Fail("a tone has a pitch or notes, not both");
    Shape shape = ReadShape(reader, soundLength);
    if (notes.empty()) {
        tone.pitch = reader.Glide("pitch", 440, true);
        AddTone(out, shape, tone);
        return;
    }
    if (step <= 0 || ring <= 0) reader.Fail("notes need step>0 (and ring>0)");
    // A row of notes, one every `step` seconds, each ringing for `ring`.
    for (size_t i = 0; i < notes.size(); ++i) {
        Shape note = shape;
        // Each note has the line's full envelope and gain, but ring takes the place of len. With
        // at=0.5 and step=0.1 the third note starts at 0.7 s.
        note.at = shape.at + static_cast<double>(i) * step;
        note.length = ring;
        tone.pitch = {notes[i], notes[i]};
        AddTone(out, note, tone);
    }
}

void ReadNoise(std::vector<double>& out, LineReader& reader, double soundLength, Noise& noise)
{
    std::string kindName = reader.Text("filter", "none");
    // Left empty for "none": the Filter below is then still built, as a low one, but the samples
    // never pass through it.
    std::optional<Filter::Kind> kind;
    if (kindName == "low") kind = Filter::Kind::Low;
    else if (kindName == "band") kind = Filter::Kind::Band;
    else if (kindName == "high") kind = Filter::Kind::High;
    else if (kindName != "none") reader.Fail("no filter \"" + kindName + "\" (low, band, high or none)");
    std::pair<double, double> cutoff = reader.Glide("cutoff", 1000);
    Filter filter(kind.value_or(Filter::Kind::Low), reader.Number("q", 0.7));
    double crackle = reader.Number("crackle", 0);
    Shape shape = ReadShape(reader, soundLength);
    AddLayer(out, shape, [&](double fraction) {
        // With crackle a sample is kept with a chance of crackle / SampleRate, so crackle=50
        // leaves about 50 clicks a second. The zeros between them still go through the filter,
        // which must see every sample in turn.
        double value = noise.Signed();
        // Crackle: sparse clicks of random strength instead of a steady hiss.
        if (crackle > 0) value = noise.Uniform() < crackle / SampleRate ? 4 * value : 0;
        if (kind) value = filter.Next(value, GlideLog(cutoff.first, cutoff.second, fraction));
        return value;
    });
}

void AddEcho(std::vector<double>& out, LineReader& reader)
{
    size_t delay = static_cast<size_t>(Samples(reader.Number("delay", 0.1)));
    double feedback = reader.Number("feedback", 0.3);
    double mix = reader.Number("mix", 0.3);
    if (delay == 0 || feedback < 0 || feedback >= 1) reader.Fail("an echo needs delay>0 and 0<=feedback<1");
    std::vector<double> wet(out.size());
    // Feeding wet back into itself makes the repeats: with feedback=0.5 the first comes in at 0.5,
    // the second at 0.25. Starting at delay keeps the index from going below zero, and a delay
    // longer than the sound adds nothing.
    for (size_t i = delay; i < out.size(); ++i) wet[i] = (out[i - delay] + wet[i - delay]) * feedback;
    for (size_t i = 0; i < out.size(); ++i) out[i] += wet[i] * mix / feedback;
}

}  // namespace

RenderedEffect RenderEffect(const Recipe& recipe)
{
    LineReader header(recipe.header);
    double length = header.Number("length", 0);
    if (length <= 0 || length > 10) header.Fail("an effect needs a length between 0 and 10 seconds");
    // A missing role passes here as an empty string and is refused later, when the mix looks the
    // role up.
    RenderedEffect effect{{}, header.Text("role", ""), header.Text("variant", "")};
    header.CheckAllUsed();
    std::vector<double>& out = effect.samples;
    out.resize(static_cast<size_t>(Samples(length)));
    // Seeded from the file name, so rendering again gives the same noise, and renaming the file
    // changes it.
    Noise noise(generation::Fingerprint(recipe.fileName));
    for (const RecipeLine& part : recipe.parts) {
        LineReader reader(part);
        if (part.kind == "tone") ReadTone(out, reader, length);
        else if (part.kind == "noise") ReadNoise(out, reader, length, noise);
        else if (part.kind == "echo") AddEcho(out, reader);
        else reader.Fail("an effect has tone, noise and echo lines, not \"" + part.kind + "\"");
        if (!part.words.empty()) reader.Fail("\"" + part.words.front() + "\" is not key=value");
        reader.CheckAllUsed();
    }
    // An echo or a layer that runs past the end would otherwise be cut off with a click.
    int64_t fade = std::min<int64_t>(Samples(DefaultRelease), static_cast<int64_t>(out.size()));
    // Counts back from the end: the last sample becomes 0, and a fade of 4 samples would scale the
    // last four by 0.75, 0.5, 0.25 and 0. The minimum above keeps the index inside a sound shorter
    // than the fade.
    for (int64_t i = 0; i < fade; ++i) out[out.size() - 1 - static_cast<size_t>(i)] *= static_cast<double>(i) / static_cast<double>(fade);
    return effect;
}

}  // namespace soundgen
