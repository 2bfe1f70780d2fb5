// The sound set the build makes into the data folder, measured as a listener would hear it: every
// file the game can ask for is there, effects fit their moment, the music lies under the cues and
// never clips, the jingles stand among the cues, and the looping tracks join their own beginning
// without a seam.
#include "audio/SoundPlayer.h"
#include "soundgen/Loudness.h"
#include "soundgen/Mix.h"
#include "soundgen/Recipe.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string DataFolder = VIZIZIDE_GAMEDATA_DIR;
constexpr int Rate = 44100;

double Db(double level)
{
    return 20 * std::log10(std::max(level, 1e-9));
}

double Peak(const std::vector<float>& samples, size_t first = 0, size_t count = SIZE_MAX)
{
    double peak = 0;
    for (size_t i = first; i < std::min(samples.size(), first + count); ++i) peak = std::max(peak, std::fabs(double(samples[i])));
    return peak;
}

// A wave file as mono floats (the generator writes mono 16-bit).
std::vector<float> ReadWave(const std::string& name)
{
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    std::vector<float> samples;
    if (!SDL_LoadWAV((DataFolder + "/" + name).c_str(), &spec, &data, &length)) {
        ADD_FAILURE() << name << ": " << SDL_GetError();
        return samples;
    }
    EXPECT_EQ(spec.format, AUDIO_S16LSB) << name;
    EXPECT_EQ(spec.channels, 1) << name;
    EXPECT_EQ(spec.freq, Rate) << name;
    const auto* pcm = reinterpret_cast<const int16_t*>(data);
    for (Uint32 i = 0; i < length / 2; ++i) samples.push_back(float(pcm[i]) / 32768);
    SDL_FreeWAV(data);
    return samples;
}

struct Track {
    std::vector<float> left, right;
    long loopFrames = 0, crossfadeFrames = 0;
    double Seconds() const { return double(left.size()) / Rate; }
};

long Tag(vorbis_comment* comment, const char* name)
{
    const char* value = vorbis_comment_query(comment, name, 0);
    return value ? std::atol(value) : 0;
}

Track ReadTrack(const std::string& name)
{
    Track track;
    OggVorbis_File file;
    if (ov_fopen((DataFolder + "/" + name).c_str(), &file) != 0) {
        ADD_FAILURE() << name << " is not Ogg Vorbis";
        return track;
    }
    EXPECT_EQ(ov_info(&file, -1)->channels, 2) << name;
    EXPECT_EQ(ov_info(&file, -1)->rate, Rate) << name;
    track.loopFrames = Tag(ov_comment(&file, -1), "LOOPLENGTH");
    track.crossfadeFrames = Tag(ov_comment(&file, -1), "LOOPCROSSFADE");
    const auto frames = size_t(std::max<ogg_int64_t>(ov_pcm_total(&file, -1), 0));
    track.left.reserve(frames);
    track.right.reserve(frames);
    float** pcm = nullptr;
    int section = 0;
    for (long got; (got = ov_read_float(&file, &pcm, 4096, &section)) > 0;) {
        track.left.insert(track.left.end(), pcm[0], pcm[0] + got);
        track.right.insert(track.right.end(), pcm[1], pcm[1] + got);
    }
    ov_clear(&file);
    return track;
}

bool IsMusic(const std::string& name)
{
    return name.size() > 4 && name.substr(name.size() - 4) == ".ogg";
}

// The generator's list of what it wrote: the names the set holds.
std::vector<std::string> NamesInTheSet()
{
    std::ifstream manifest(DataFolder + "/.soundgen-manifest");
    std::vector<std::string> names;
    for (std::string recipeHash, fileHash, name; manifest >> recipeHash >> fileHash >> name;) names.push_back(name);
    return names;
}

}  // namespace

TEST(SoundSet, HoldsEveryFileTheGameNamesAndNothingElse)
{
    std::vector<std::string> named = SoundFileNames();
    EXPECT_TRUE(MissingSoundFiles().empty()) << "the data folder lacks " << MissingSoundFiles().front();
    std::vector<std::string> made = NamesInTheSet();
    for (const std::string& name : named)
        EXPECT_EQ(std::count(made.begin(), made.end(), name), 1) << name << " is not made by the sound generator";
    for (const std::string& name : made)
        EXPECT_EQ(std::count(named.begin(), named.end(), name), 1) << name << " is made but never played";
}

TEST(SoundSet, EffectsFitTheirMomentAndNeverPeakAboveMinusThreeDb)
{
    struct Limit {
        const char* prefix;
        double shortest, longest;
    };
    // Clicks are heard at every press and shots many times a turn: both short. Explosions and
    // the family's chimes are the long ones.
    const Limit limits[] = {
        {"button", 0.01, 0.08},   {"maxi", 0.05, 0.2},      {"mini", 0.05, 0.2},
        {"FireGuns", 0.1, 0.4},   {"Explosion_Ship", 1.5, 3}, {"Explosion_Missile", 0.6, 1.5},
        {"", 0.2, 3},
    };
    for (const std::string& name : SoundFileNames()) {
        if (IsMusic(name)) continue;
        std::vector<float> samples = ReadWave(name);
        const Limit& limit = *std::find_if(std::begin(limits), std::end(limits),
                                           [&](const Limit& l) { return name.rfind(l.prefix, 0) == 0; });
        double seconds = double(samples.size()) / Rate;
        EXPECT_GE(seconds, limit.shortest) << name;
        EXPECT_LE(seconds, limit.longest) << name;
        // How loud each is, by its role in the mix, is the sound generator's to check (SoundMix.*).
        EXPECT_LE(Db(Peak(samples)), -2.9) << name;
        EXPECT_GT(Db(Peak(samples)), -40) << name << " is silent";
        // Cut off at the end, a sound would click.
        EXPECT_LT(Db(Peak(samples, samples.size() - 44)), -40) << name;
    }
}

TEST(SoundSet, MusicNeverClipsAndLastsLongEnough)
{
    struct Expected {
        const char* name;
        double shortest, longest;
    };
    // The background track is started anew every minute by the music timer; the introduction is
    // cut off by it after 64 seconds, so it ends before; crew combat plays for minutes.
    const Expected tracks[] = {
        {"Intro_Exp.ogg", 50, 63.5}, {"Background_Exp.ogg", 60, 63},  {"CrewCombat.ogg", 100, 240},
        {"CrewCombat2.ogg", 100, 240}, {"Reward2.ogg", 1.5, 6},      {"Victory.ogg", 5, 15},
    };
    for (const Expected& expected : tracks) {
        Track track = ReadTrack(expected.name);
        EXPECT_GE(track.Seconds(), expected.shortest) << expected.name;
        EXPECT_LE(track.Seconds(), expected.longest) << expected.name;
        EXPECT_LE(Db(std::max(Peak(track.left), Peak(track.right))), -1) << expected.name;
    }
}

// As a listener hears the files, encoded: the music lies under every cue, each track as loud as the
// others, and the jingles stand among the cues, under the alarms, weapons and explosions.
TEST(SoundSet, TheMusicLiesUnderTheCuesAndTheJinglesAmongThem)
{
    struct Heard {
        std::string name, role;
        double momentary, integrated;
    };
    std::vector<Heard> heard;
    for (const char* recipes : {"effects.txt", "music.txt"})
        for (const soundgen::Recipe& recipe : soundgen::ReadRecipeFile(std::string(VIZIZIDE_SOURCE_DIR) + "/content/sound/" + recipes)) {
            std::vector<std::vector<double>> channels;
            if (IsMusic(recipe.fileName)) {
                const Track track = ReadTrack(recipe.fileName);
                channels.emplace_back(track.left.begin(), track.left.end());
                channels.emplace_back(track.right.begin(), track.right.end());
            } else {
                const std::vector<float> samples = ReadWave(recipe.fileName);
                channels.emplace_back(samples.begin(), samples.end());
            }
            soundgen::Channels view;
            for (const std::vector<double>& channel : channels) view.push_back(&channel);
            const soundgen::Loudness loudness = soundgen::MeasureLoudness(view);
            heard.push_back({recipe.fileName, recipe.header.values.at("role"), loudness.momentaryMaximum, loudness.integrated});
        }
    std::map<std::string, size_t> rank;
    for (size_t i = 0; i < soundgen::Roles().size(); ++i) rank[soundgen::Roles()[i].name] = i;
    const double cues = soundgen::Roles()[rank.at("cue")].loudness;
    constexpr double EncodingSlackDb = 0.5;  // what Vorbis may add or take
    for (const Heard& sound : heard) {
        if (sound.role == soundgen::MusicRole) {
            EXPECT_NEAR(sound.integrated, soundgen::MusicLoudness, soundgen::RoleToleranceDb) << sound.name;
            for (const Heard& cue : heard) {
                if (cue.role == "cue") {
                    EXPECT_LT(sound.momentary, cue.momentary) << sound.name << " rises above " << cue.name;
                }
            }
            continue;
        }
        if (IsMusic(sound.name)) {
            EXPECT_NEAR(sound.momentary, cues, soundgen::RoleToleranceDb + EncodingSlackDb) << sound.name;
        }
        for (const Heard& louder : heard) {
            if (louder.role != soundgen::MusicRole && rank.at(louder.role) > rank.at(sound.role)) {
                EXPECT_LT(sound.momentary, louder.momentary + EncodingSlackDb) << sound.name << " against " << louder.name;
            }
        }
    }
}

// Started again every loop length, the tail of one copy and the head of the next overlap: the
// tail, faded out, must be the same music as the head, faded in, so that they add up seamlessly.
TEST(SoundSet, LoopingTracksJoinTheirOwnBeginningWithoutASeam)
{
    Track background = ReadTrack("Background_Exp.ogg");
    EXPECT_EQ(background.loopFrames, 60L * Rate) << "the background loop must last the music timer's minute";
    for (const char* name : {"Background_Exp.ogg", "CrewCombat.ogg", "CrewCombat2.ogg"}) {
        Track track = ReadTrack(name);
        const long loop = track.loopFrames, fade = track.crossfadeFrames;
        ASSERT_GT(loop, 0) << name;
        ASSERT_GT(fade, 0) << name;
        ASSERT_EQ(long(track.left.size()), loop + fade) << name;
        double difference = 0, level = 0;
        for (long i = fade / 4; i < fade * 3 / 4; ++i) {
            double rise = double(i) / double(fade);
            for (const std::vector<float>* channel : {&track.left, &track.right}) {
                double head = (*channel)[size_t(i)] / rise;
                double tail = (*channel)[size_t(loop + i)] / (1 - rise);
                difference += (head - tail) * (head - tail);
                level += head * head;
            }
        }
        // Vorbis keeps the sound, not the waveform: the codec's own error is about -20 dB here,
        // while a tail a tenth of a millisecond off is about -10 dB and a wrong loop above 0.
        EXPECT_LT(Db(std::sqrt(difference / level)), -14) << name << ": the tail does not continue into the head";
        // The file itself starts and ends in silence: cut off or started, it never clicks.
        EXPECT_LT(Db(Peak(track.left, 0, 8)), -40) << name;
        EXPECT_LT(Db(Peak(track.left, track.left.size() - 8)), -40) << name;
    }
}
