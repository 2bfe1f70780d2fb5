/*
 * Brings each rendered sound to the loudness of its role and then judges the set as a whole.
 * MixEffect and MixTrack scale and limit one sound and record what was measured in a MixedSound.
 * CheckMix and DescribeMix work on a list of those records alone, without the samples. The order
 * and values in Roles() drive the targets, the checks and the summary.
 */
#include "soundgen/Mix.h"

#include "soundgen/Effect.h"
#include "soundgen/Loudness.h"
#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace soundgen {

namespace {

// Taken over the channels together, so both sides of a track are limited in the same pass or not
// at all.
double Peak(const std::vector<std::vector<double>*>& channels)
{
    double peak = 0;
    for (const std::vector<double>* channel : channels)
        for (double s : *channel) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Above the knee a sample is bent towards the ceiling and never reaches it.
void SoftLimit(std::vector<double>& samples, double ceiling)
{
    // With the ceiling at 0.708 the knee is 0.425 and the room 0.283: a sample of 1.0 comes out at
    // about 0.698. The curve leaves the knee with a slope of 1, so there is no corner in the wave.
    const double knee = ceiling * 0.6, room = ceiling - knee;
    for (double& s : samples) {
        const double a = std::fabs(s);
        if (a > knee) s = std::copysign(knee + room * std::tanh((a - knee) / room), s);
    }
}

// Null for an unknown name and also for music, which is not in Roles(). The pointer stays valid,
// as the list is static and constant.
const Role* FindRole(const std::string& name)
{
    for (const Role& role : Roles())
        if (name == role.name) return &role;
    return nullptr;
}

// Relies on "cue" staying in Roles(), as the result of the search is used without a check.
const Role& CueRole()
{
    return *FindRole("cue");
}

// Copies the pointers, not the samples: a vector of pointers does not convert by itself to one of
// pointers to const.
Channels View(const std::vector<std::vector<double>*>& channels)
{
    return Channels(channels.begin(), channels.end());
}

// How loud the channels are by the role's measure.
double RoleLoudness(const std::string& role, const Loudness& loudness)
{
    return role == MusicRole ? loudness.integrated : loudness.momentaryMaximum;
}

// Scaled to the role, limited, and scaled again: limiting takes some of the loudness away.
void SetToRole(const std::string& where, const std::string& role, const std::vector<std::vector<double>*>& channels)
{
    const Role* effectRole = FindRole(role);
    if (!effectRole && role != MusicRole)
        throw RecipeError(where + ": a sound needs a role: interface, cue, alarm, weapon, explosion or music");
    const double target = effectRole ? effectRole->loudness : MusicLoudness;
    const double ceiling = std::pow(10, PeakCeilingDb / 20);
    // Each pass measures afresh and makes up for what the limiter took in the one before. A sound
    // with high peaks may still fall short after the fourth, and CheckMix then reports it.
    for (int pass = 0; pass < 4; ++pass) {
        const double loudness = RoleLoudness(role, MeasureLoudness(View(channels)));
        // A sound without power is left as it is, since no gain could lift it and the formula
        // below would give an enormous one.
        if (loudness <= Silence) break;
        // A weapon measured at -24 LUFS with a target of -18 needs 6 dB, a factor of about 2. Both
        // channels get the same gain, which keeps the stereo balance.
        const double gain = std::pow(10, (target - loudness) / 20);
        for (std::vector<double>* channel : channels)
            for (double& s : *channel) s *= gain;
        // The 0.6 is the knee of SoftLimit, and the two must stay equal. Below it the limiter
        // would change nothing.
        if (Peak(channels) > ceiling * 0.6)
            for (std::vector<double>* channel : channels) SoftLimit(*channel, ceiling);
    }
}

std::string Db(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

// Must stay sorted from quietest to loudest: CheckMix takes the first louder entry it finds as the
// next role up.
const std::vector<Role>& Roles()
{
    static const std::vector<Role> roles = {
        {"interface", -30}, {"cue", -23}, {"alarm", -19}, {"weapon", -18}, {"explosion", -14},
    };
    return roles;
}

std::vector<double> MixEffect(const Recipe& recipe, MixedSound& measured)
{
    RenderedEffect effect = RenderEffect(recipe);
    // Refused here because SetToRole accepts music and would set the effect by its integrated
    // loudness.
    if (effect.role == MusicRole) throw RecipeError(recipe.header.where + ": an effect is no music");
    SetToRole(recipe.header.where, effect.role, {&effect.samples});
    measured = {recipe.fileName, recipe.header.where, effect.role, effect.variant};
    // Measured again after the scaling and limiting, so the record holds what was reached, not
    // what was aimed for. An effect's role goes by the momentary maximum, so the two fields are
    // equal.
    measured.loudness = measured.momentary = MeasureLoudness({&effect.samples}).momentaryMaximum;
    measured.highShare = HighShare(effect.samples, SmallSpeakerHz);
    return effect.samples;
}

// A track may also have an effect's role, as jingles do, and is then set by its momentary maximum.
// Its variant stays empty, which keeps it out of the comparison of variants.
void MixTrack(const Recipe& recipe, RenderedTrack& track, MixedSound& measured)
{
    SetToRole(recipe.header.where, track.role, {&track.sound.left, &track.sound.right});
    measured = {recipe.fileName, recipe.header.where, track.role, ""};
    const Loudness loudness = MeasureLoudness({&track.sound.left, &track.sound.right});
    measured.loudness = RoleLoudness(track.role, loudness);
    measured.momentary = loudness.momentaryMaximum;
    // What the small speakers play of the two channels together.
    std::vector<double> middle(track.sound.Frames());
    // Sound that is opposite in the two channels cancels here and does not count towards the
    // share.
    for (size_t i = 0; i < middle.size(); ++i) middle[i] = (track.sound.left[i] + track.sound.right[i]) / 2;
    measured.highShare = HighShare(middle, SmallSpeakerHz);
}

std::vector<std::string> CheckMix(const std::vector<MixedSound>& sounds)
{
    std::vector<std::string> problems;
    std::map<std::string, std::pair<double, double>> variants;  // quietest and loudest of a group
    for (const MixedSound& s : sounds) {
        if (s.role == MusicRole) {
            if (s.loudness < MusicLoudness - RoleToleranceDb)
                problems.push_back(s.where + ": " + s.fileName + " reaches only " + Db(s.loudness) + " LUFS of the music's " +
                                   Db(MusicLoudness) + " (too little under the peak ceiling)");
            // The limit is -23 - 2 = -25 LUFS: a track at -30 integrated may rise by up to 5 dB in
            // its loudest 400 ms.
            if (s.momentary > CueRole().loudness - MusicUnderCuesDb)
                problems.push_back(s.where + ": " + s.fileName + " rises to " + Db(s.momentary) +
                                   " LUFS in its loudest 400 ms, too near the cues' " + Db(CueRole().loudness) +
                                   ": the music must lie under them");
            // Music skips the checks below, which are for effects and jingles.
            continue;
        }
        const Role* role = FindRole(s.role);
        if (!role) continue;  // the mix refused it already
        // A weapon may fall to -19 LUFS before it is reported.
        if (s.loudness < role->loudness - RoleToleranceDb)
            problems.push_back(s.where + ": " + s.fileName + " reaches only " + Db(s.loudness) + " LUFS of its role's " + Db(role->loudness) +
                               " (too little in its loudest 400 ms to lift under the peak ceiling)");
        // Above the next louder role's loudness a sound would break the order.
        const auto next = std::find_if(Roles().begin(), Roles().end(), [&](const Role& r) { return r.loudness > role->loudness; });
        // A cue is reported above -19 LUFS, the level of the alarms. Explosions have no louder
        // role and so no upper limit here.
        if (next != Roles().end() && s.loudness > next->loudness)
            problems.push_back(s.where + ": " + s.fileName + " at " + Db(s.loudness) + " LUFS is louder than the " + next->name + "s");
        if (s.highShare < LeastHighShare)
            problems.push_back(s.where + ": " + s.fileName + " has only " + Db(100 * s.highShare) + "% of its energy above 500 Hz: small speakers lose it");
        if (!s.variant.empty()) {
            // The first sound of a group sets both ends of its range. For later ones emplace
            // leaves the entry alone and the next line widens it.
            auto [it, fresh] = variants.emplace(s.variant, std::make_pair(s.loudness, s.loudness));
            if (!fresh) it->second = {std::min(it->second.first, s.loudness), std::max(it->second.second, s.loudness)};
        }
    }
    // Variants at -18.4 and -17.2 LUFS lie 1.2 dB apart and are reported. A group of one has a
    // spread of 0.
    for (const auto& [group, range] : variants)
        if (range.second - range.first > VariantSpreadDb)
            problems.push_back("the variants \"" + group + "\" lie " + Db(range.second - range.first) + " dB apart, more than " + Db(VariantSpreadDb));
    return problems;
}

std::vector<std::string> DescribeMix(const std::vector<MixedSound>& sounds)
{
    std::vector<Role> roles = Roles();
    // Roles() leaves music out, so it is added to this copy, in front.
    roles.insert(roles.begin(), {MusicRole, MusicLoudness});
    std::vector<std::string> lines;
    for (const Role& role : roles) {
        double quietest = 0, loudest = Silence, loudestMoment = Silence;
        int count = 0;
        for (const MixedSound& s : sounds)
            if (s.role == role.name) {
                // The first sound sets quietest outright. Its starting value of 0 lies above the
                // usual loudness and is not meant to be compared.
                quietest = count++ ? std::min(quietest, s.loudness) : s.loudness;
                loudest = std::max(loudest, s.loudness);
                loudestMoment = std::max(loudestMoment, s.momentary);
            }
        if (count == 0) continue;
        char line[200];
        // One side is made a string so that the text is compared and not the two pointers.
        if (role.name == std::string(MusicRole))
            std::snprintf(line, sizeof line, "%-9s %5.1f LUFS integrated: %d tracks from %.1f to %.1f, loudest 400 ms %.1f", role.name,
                          role.loudness, count, quietest, loudest, loudestMoment);
        else
            std::snprintf(line, sizeof line, "%-9s %5.1f LUFS: %d sounds from %.1f to %.1f", role.name, role.loudness, count, quietest, loudest);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace soundgen
