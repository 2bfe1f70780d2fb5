// The mix of the whole set by role (Loudness.h measures it). Every effect and every jingle says
// what it is for (role=interface|cue|alarm|weapon|explosion) and is set to its role's momentary
// maximum. The roles stand in a stated order, the interface quietest, then the cues (rewards and
// their jingles, the family, travel, abilities), then alarms and weapons, and the explosions
// loudest. Effects the game picks among for one event share a `variant=` group and stay within
// 1 dB of each other. Every effect and jingle keeps enough of its energy above 500 Hz to be heard
// on a laptop's small speakers. The music (role=music) lies under all of it: each track is set to
// the music's integrated loudness, and its loudest 400 ms stay clear below the cues. The generator
// checks all of it and fails when a recipe breaks it.
#pragma once

#include "soundgen/Music.h"
#include "soundgen/Recipe.h"

#include <string>
#include <vector>

namespace soundgen {

inline constexpr double VariantSpreadDb = 1.0;
inline constexpr double SmallSpeakerHz = 500;
// Of the loudest stretch's energy, the share above SmallSpeakerHz: that part alone at most 10 dB
// quieter than the whole, which a laptop still plays.
inline constexpr double LeastHighShare = 0.1;
inline constexpr double RoleToleranceDb = 1.0;  // how far a sound may fall short of its role's loudness
inline constexpr double PeakCeilingDb = -3;

struct Role {
    const char* name;
    double loudness;  // LUFS, momentary maximum
};

// The roles of the effects and jingles, quietest first.
const std::vector<Role>& Roles();

inline constexpr const char* MusicRole = "music";
inline constexpr double MusicLoudness = -30;    // LUFS integrated
inline constexpr double MusicUnderCuesDb = 2;   // the music's loudest 400 ms at least this far below the cues

struct MixedSound {
    std::string fileName;
    std::string where;  // the recipe's "file:line"
    std::string role;
    std::string variant;
    double loudness = 0;   // by its role's measure, as set
    double momentary = 0;  // its loudest 400 ms
    double highShare = 0;
};

// The effect's samples set to its role's loudness: scaled, and where a peak would pass the ceiling,
// limited softly so that the body of the sound still reaches its role. Fills in what was measured.
std::vector<double> MixEffect(const Recipe& recipe, MixedSound& measured);
// The same for a track, in place.
void MixTrack(const Recipe& recipe, RenderedTrack& track, MixedSound& measured);
// What breaks the mix, one line each; empty when it holds.
std::vector<std::string> CheckMix(const std::vector<MixedSound>& sounds);
// One line per role: its loudness and the range its sounds were set to.
std::vector<std::string> DescribeMix(const std::vector<MixedSound>& sounds);

}  // namespace soundgen
