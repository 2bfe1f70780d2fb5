#include "soundgen/Music.h"

#include "soundgen/Arrangement.h"
#include "soundgen/Voices.h"

#include <algorithm>
#include <map>

namespace soundgen {

namespace {

constexpr double ReverbWarmUpSeconds = 8;  // a loop's reverb has heard this much of the pass before

std::vector<int> ReadScale(LineReader& reader)
{
    static const std::map<std::string, std::vector<int>> scales = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},   {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},  {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
        {"harmonic", {0, 2, 3, 5, 7, 8, 11}}};
    std::string name = reader.Text("scale", "major");
    auto found = scales.find(name);
    if (found == scales.end()) reader.Fail("no scale \"" + name + "\"");
    return found->second;
}

// Renders the notes, repeated every `period` frames when it is not 0, into frames
// [first, first + frames) of the piece.
Stereo RenderSpan(const std::vector<Note>& notes, int64_t period, int passes, int64_t first, int64_t frames)
{
    Stereo out(static_cast<size_t>(frames));
    for (int pass = 0; pass < passes; ++pass) {
        for (Note note : notes) {
            note.start += pass * period;
            int64_t end = note.start + note.length + ReleaseFrames(note.instrument);
            if (end <= first || note.start >= first + frames) continue;
            RenderNote(note, out, first);
        }
    }
    return out;
}

void ApplyReverb(const Recipe& recipe, Stereo& sound)
{
    for (const RecipeLine& line : recipe.parts) {
        if (line.kind != "reverb") continue;
        LineReader reader(line);
        AddReverb(sound, reader.Number("size", 0.5), reader.Number("damping", 0.4), reader.Number("mix", 0.25));
        reader.CheckAllUsed();
    }
}

Stereo Slice(const Stereo& sound, int64_t first, int64_t frames)
{
    Stereo out(static_cast<size_t>(frames));
    std::copy_n(sound.left.begin() + first, frames, out.left.begin());
    std::copy_n(sound.right.begin() + first, frames, out.right.begin());
    return out;
}

// Straight fades: the copies that overlap are the same music, so their levels must add to one.
void Fade(Stereo& sound, int64_t first, int64_t frames, bool in)
{
    for (int64_t i = 0; i < frames; ++i) {
        double level = static_cast<double>(i) / static_cast<double>(frames);
        if (!in) level = 1 - level;
        sound.left[static_cast<size_t>(first + i)] *= level;
        sound.right[static_cast<size_t>(first + i)] *= level;
    }
}

}  // namespace

RenderedTrack RenderTrack(const Recipe& recipe)
{
    LineReader header(recipe.header);
    TrackTiming timing;
    timing.tempo = header.Number("tempo", 100);
    timing.beatsPerBar = static_cast<int>(header.Number("beats", 4));
    timing.bars = static_cast<int>(header.Number("bars", 8));
    std::string key = header.Text("key", "C");
    timing.keyRoot = PitchClass(key);
    timing.scale = ReadScale(header);
    double crossfade = header.Number("crossfade", 0);
    double ending = header.Number("ending", 0);
    RenderedTrack track;
    track.role = header.Text("role", "");
    if (timing.tempo < 20 || timing.tempo > 300 || timing.beatsPerBar < 1 || timing.bars < 1 || timing.keyRoot < 0)
        header.Fail("a track needs a tempo of 20-300, beats and bars of 1 or more and a key");
    if ((crossfade > 0) == (ending > 0)) header.Fail("a track either loops (crossfade=) or ends (ending=)");
    header.CheckAllUsed();

    std::vector<Note> notes = Arrange(recipe, timing);
    int64_t piece = timing.PieceFrames();
    if (ending > 0) {
        int64_t tail = Samples(ending);
        track.sound = RenderSpan(notes, 0, 1, 0, piece + tail);
        ApplyReverb(recipe, track.sound);
        Fade(track.sound, piece + tail * 2 / 3, tail - tail * 2 / 3, false);
        return track;
    }
    // The second pass of three, warmed by the end of the first and running into the third.
    int64_t fade = Samples(crossfade);
    if (fade > piece) header.Fail("the crossfade is longer than the loop");
    int64_t warmUp = std::min(piece, Samples(ReverbWarmUpSeconds));
    Stereo span = RenderSpan(notes, piece, 3, piece - warmUp, warmUp + piece + fade);
    ApplyReverb(recipe, span);
    track.sound = Slice(span, warmUp, piece + fade);
    Fade(track.sound, 0, fade, true);
    Fade(track.sound, piece, fade, false);
    track.loopFrames = piece;
    track.crossfadeFrames = fade;
    return track;
}

}  // namespace soundgen
