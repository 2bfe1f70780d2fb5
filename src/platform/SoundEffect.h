// Sound effects: a wave file played asynchronously on the shared audio device. Only one effect
// sounds at a time; a new one cuts off the one playing.
#pragma once

#include "platform/EffectDecoding.h"

#include <string>

// Starts the wave file at this path and returns at once. A file that is missing or cannot be
// decoded, or a missing audio device, plays nothing (the effect playing still stops); all but a
// missing file, which the caller lists, are reported on stderr. The result says whether sound
// was started.
bool PlaySoundFile(const std::string& path);
