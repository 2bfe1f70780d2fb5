// The mix of the effects by role. Every effect says what it is for (role=interface|cue|alarm|weapon|
// explosion) and is set to its role's perceived loudness: K-weighted, as a listener hears it, over
// its loudest 400 ms (the whole sound when it is shorter), in LUFS. The roles stand in a stated order,
// the interface quietest, then the cues (rewards, the family, travel, abilities), then alarms and
// weapons, and the explosions loudest. Effects the game picks among for one event share a
// `variant=` group and stay within 1 dB of each other. Every effect keeps enough of its energy
// above 500 Hz to be heard on a laptop's small speakers. The generator checks all of it over the
// whole set and fails when a recipe breaks it.
#pragma once

#include "soundgen/Recipe.h"

#include <string>
#include <vector>

namespace soundgen {

inline constexpr double VariantSpreadDb = 1.0;
inline constexpr double SmallSpeakerHz = 500;
// Of the loudest stretch's energy, the share above SmallSpeakerHz: that part alone at most 10 dB
// quieter than the whole, which a laptop still plays.
inline constexpr double LeastHighShare = 0.1;
inline constexpr double RoleToleranceDb = 1.0;  // how far an effect may fall short of its role's loudness
inline constexpr double EffectPeakCeilingDb = -3;

struct Role {
    const char* name;
    double loudness;  // LUFS
};

// The roles, quietest first.
const std::vector<Role>& Roles();

// K-weighted loudness of the loudest 400 ms of the channels (all of it when shorter), in LUFS.
double PerceivedLoudness(const std::vector<double>& samples);
// The share of the loudest stretch's energy above SmallSpeakerHz.
double HighShare(const std::vector<double>& samples);

struct MixedEffect {
    std::string fileName;
    std::string where;  // the recipe's "file:line"
    std::string role;
    std::string variant;
    double loudness = 0;  // as set
    double highShare = 0;
};

// The effect's samples set to its role's loudness: scaled, and where a peak would pass the ceiling,
// limited softly so that the body of the sound still reaches its role. Fills in what was measured.
std::vector<double> MixEffect(const Recipe& recipe, MixedEffect& measured);
// What breaks the mix over the whole set, one line each; empty when it holds.
std::vector<std::string> CheckMix(const std::vector<MixedEffect>& effects);
// One line per role: its loudness and the range its effects were set to.
std::vector<std::string> DescribeMix(const std::vector<MixedEffect>& effects);

}  // namespace soundgen
