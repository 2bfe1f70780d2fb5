// The instruments of the music: one note at a time into a stereo buffer.
#pragma once

#include "soundgen/Synth.h"

#include <cstdint>
#include <string>

namespace soundgen {

enum class Instrument { Pad, Strings, Pluck, Bell, Bass, Lead, Brass, Stab, Kick, Snare, Hat, OpenHat, Tom };

bool ParseInstrument(const std::string& name, Instrument& instrument);

struct Note {
    int64_t start = 0;   // frame
    int64_t length = 0;  // frames until the note is let go
    double frequency = 0;
    double velocity = 1;
    double pan = 0;      // -1 left .. 1 right
    Instrument instrument = Instrument::Pad;
    uint64_t seed = 0;   // the note's own detuning and phases
};

// Frames the instrument keeps sounding after the note is let go.
int64_t ReleaseFrames(Instrument instrument);

// Adds the note into the buffer, whose first frame is frame `bufferStart` of the piece. A note
// is always computed from its own start, so it sounds the same wherever the buffer begins.
void RenderNote(const Note& note, Stereo& out, int64_t bufferStart);

}  // namespace soundgen
