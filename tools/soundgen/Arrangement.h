// The notes of one pass through a track, from its part lines:
//
//   chords per=<bars> <chord> <chord> ...     (C, Am, F#m7, Bbmaj7, Dsus4, Gadd9, Edim, ...)
//   pad    voice=<instrument> octave=<n>                   the whole chord, held
//   arp    voice= octave= step=<beats> pattern=<i>,<i>,.. chord tones by index, '.' rests
//   bass   voice= octave= step= pattern=<x 5 o - .>       root, fifth, octave up, hold, rest
//   line   voice= octave= step= notes=<n>,<n>,.. rhythm=<x - .>  a written tune
//   melody voice= octave= step= rhythm=<x - .> phrase=<bars> seed=<word>  a tune drawn from
//          the chords (another seed, another tune)
//   drums  step= kick=<x o .> snare= hat= openhat= tom=   x a full hit, o a soft one
//   and on every part: bars=<a>-<b> gain= pan= and, except drums, hold=<fraction of each note
//   sounded before it is let go> (0.9; pads 1, so each chord dies away under the next)
#pragma once

#include "soundgen/Recipe.h"
#include "soundgen/Voices.h"

#include <vector>

namespace soundgen {

struct TrackTiming {
    double tempo = 120;  // beats per minute
    int beatsPerBar = 4;
    int bars = 8;
    int keyRoot = 0;     // pitch class
    std::vector<int> scale;  // semitones above the key root
    double FramesPerBeat() const { return SampleRate * 60.0 / tempo; }
    int64_t BarFrames() const;
    int64_t PieceFrames() const { return BarFrames() * bars; }
};

// Reads the part lines (all but reverb) into the notes of one pass, starting at frame 0.
std::vector<Note> Arrange(const Recipe& recipe, const TrackTiming& timing);

}  // namespace soundgen
