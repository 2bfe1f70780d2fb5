// Music: a track of parts over a chord progression, written as Ogg Vorbis.
//
//   track <file> role=music|cue tempo=<bpm> bars=<n> beats=<per bar> key=<note> scale=<major|minor|
//         dorian|phrygian|harmonic> and either crossfade=<seconds> (a loop) or ending=<seconds>
//     reverb size=<0..1> damping=<0..1> mix=<0..1>
//     the part lines of Arrangement.h
//
// A loop of L seconds is written as L + crossfade seconds: it rises from silence over the first
// `crossfade` seconds and, after L, plays on into its own beginning while falling to silence.
// Started again every L seconds, two copies overlap exactly there and add up to the unbroken
// music, so the game's music timer, which starts the track anew each minute, joins the copies
// without a seam; and the file starts and ends in silence, so cutting it off never clicks.
// A track with `ending` plays once and dies away over that many seconds. Its role places it in the
// mix (Mix.h): the music under everything, a jingle with the cues.
#pragma once

#include "soundgen/Recipe.h"
#include "soundgen/Synth.h"

namespace soundgen {

struct RenderedTrack {
    Stereo sound;  // before its loudness is set
    std::string role;
    int64_t loopFrames = 0;       // L, 0 for a track that plays once
    int64_t crossfadeFrames = 0;
};

RenderedTrack RenderTrack(const Recipe& recipe);

}  // namespace soundgen
