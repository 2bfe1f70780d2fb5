// The sound generator's promises about the data folder: it makes only what changed, the same
// bytes every time, and never overwrites or removes a file it did not write; a faulty recipe
// stops it with the file and line.
#include "soundgen/Music.h"
#include "soundgen/SoundSet.h"

#include "audio/AudioFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

using namespace soundgen;

namespace {

const char* const TwoEffects =
    "effect click.wav length=0.03 role=interface\n"
    "  tone wave=sine pitch=2000>1200 decay=0.02\n"
    "effect boom.wav length=0.5 role=explosion\n"
    "  noise filter=low cutoff=2000>100 decay=0.4\n";

const char* const ALoop =
    "track loop.ogg role=music tempo=120 bars=2 key=A scale=minor crossfade=0.1\n"
    "  chords Am F\n"
    "  pad voice=pad octave=3\n"
    "  drums step=1 kick=x.x.\n"
    "  reverb size=0.8 mix=0.3\n";


struct SoundGeneratorTest : ::testing::Test {
    TempFolder folder;
    SetReport Update(const std::string& text, const std::string& buildId = "build 1")
    {
        return UpdateSoundSet(ParseRecipes(text, "test.txt"), folder.Path(), buildId, 2);
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SoundGeneratorTest, MakesOnlyWhatChangedAndTheSameBytesEveryTime)
{
    EXPECT_EQ(Update(std::string(TwoEffects) + ALoop).made, (Names{"boom.wav", "click.wav", "loop.ogg"}));
    const std::string click = ReadFileBytes(folder.Path("click.wav"));
    const std::string loop = ReadFileBytes(folder.Path("loop.ogg"));
    EXPECT_EQ(click.substr(0, 4), "RIFF");
    EXPECT_EQ(loop.substr(0, 4), "OggS");

    SetReport again = Update(std::string(TwoEffects) + ALoop);
    EXPECT_TRUE(again.made.empty());
    EXPECT_EQ(again.upToDate.size(), 3u);

    // One recipe changed: only its file is made again.
    std::string louder = TwoEffects;
    louder.replace(louder.find("decay=0.4"), 9, "decay=0.3");
    EXPECT_EQ(Update(louder + ALoop).made, Names{"boom.wav"});
    // A new generator makes everything again, and the same recipe gives the same bytes.
    EXPECT_EQ(Update(louder + ALoop, "build 2").made.size(), 3u);
    EXPECT_EQ(ReadFileBytes(folder.Path("click.wav")), click);
    EXPECT_EQ(ReadFileBytes(folder.Path("loop.ogg")), loop);
}

// Before encoding, the loop is exact: its tail, faded out, is its head, faded in.
TEST_F(SoundGeneratorTest, ALoopsTailIsItsOwnBeginning)
{
    RenderedTrack track = RenderTrack(ParseRecipes(ALoop, "test.txt").front());
    const int64_t loop = track.loopFrames, fade = track.crossfadeFrames;
    ASSERT_EQ(loop, 2 * 2 * 44100);  // two bars of four beats at 120 a minute
    ASSERT_EQ(fade, 4410);
    ASSERT_EQ(int64_t(track.sound.Frames()), loop + fade);
    // What is left of the room's echo of a pass before the first is far below hearing.
    double difference = 0, level = 0;
    for (int64_t i = fade / 4; i < fade * 3 / 4; ++i) {
        double rise = double(i) / double(fade);
        for (const std::vector<double>* channel : {&track.sound.left, &track.sound.right}) {
            double head = (*channel)[size_t(i)] / rise, tail = (*channel)[size_t(loop + i)] / (1 - rise);
            difference += (head - tail) * (head - tail);
            level += head * head;
        }
    }
    EXPECT_LT(10 * std::log10(difference / level), -60);
    EXPECT_EQ(track.sound.left.front(), 0);
}

TEST_F(SoundGeneratorTest, NeverOverwritesOrRemovesAFileItDidNotWrite)
{
    // A person's own sounds: one under another letter case (the game finds it all the same).
    WriteTextFile(folder.Path("Click.WAV"), "a recording of a real switch");
    Update(TwoEffects);
    EXPECT_EQ(ReadFileBytes(folder.Path("Click.WAV")), "a recording of a real switch");
    std::ifstream stray(folder.Path("click.wav"));
    EXPECT_FALSE(stray.good()) << "a second click beside the person's own";

    // A generated file that someone changed afterwards is theirs from then on.
    WriteTextFile(folder.Path("boom.wav"), "edited by hand");
    std::string changed = TwoEffects;
    changed.replace(changed.find("decay=0.4"), 9, "decay=0.2");
    SetReport report = Update(changed);
    EXPECT_EQ(report.kept, (Names{"Click.WAV", "boom.wav"}));
    EXPECT_TRUE(report.made.empty());
    EXPECT_EQ(ReadFileBytes(folder.Path("boom.wav")), "edited by hand");

    // Nor is it removed with its recipe; the generator's own files are.
    Update(ALoop);
    EXPECT_EQ(ReadFileBytes(folder.Path("boom.wav")), "edited by hand");
    EXPECT_EQ(ReadFileBytes(folder.Path("Click.WAV")), "a recording of a real switch");
    Update(TwoEffects);
    EXPECT_FALSE(std::ifstream(folder.Path("loop.ogg")).good());
}

TEST_F(SoundGeneratorTest, AFaultyRecipeIsReportedWithItsFileAndLine)
{
    struct Case {
        const char* recipe;
        const char* told;
    };
    const Case cases[] = {
        {"  tone pitch=A4\n", "test.txt:1: a part line before the first recipe"},
        {"sound x.wav length=1\n", "test.txt:1: a recipe starts with"},
        {"effect x.wav length=1\n  tone pitch=H4\n", "test.txt:2: \"pitch=H4\" is not a pitch"},
        {"effect x.wav length=1\n  tone pich=A4\n", "test.txt:2: \"tone\" has no setting \"pich\""},
        {"effect x.wav length=1\n  tone wave=saw gain\n", "test.txt:2: \"gain\" is not key=value"},
        {"effect x.wav\n  tone\n", "test.txt:1: an effect needs a length"},
        {"effect x.wav length=1\n  # a comment\n  hum\n", "test.txt:3: an effect has tone, noise and echo"},
        {"track x.ogg tempo=90 crossfade=1\n  chords Am Qm7\n", "test.txt:2: \"Qm7\" is not a chord"},
        {"track x.ogg tempo=90 ending=1\n  chords C\n  pad voice=kazoo\n", "test.txt:3: no instrument \"kazoo\""},
        {"track x.ogg tempo=90 bars=4 ending=1\n  chords C\n  pad voice=pad bars=2-9\n", "not a range of bars within 1-4"},
        {"track x.ogg tempo=90 ending=1 crossfade=1\n  chords C\n", "either loops (crossfade=) or ends (ending=)"},
    };
    for (const Case& c : cases) {
        std::string told;
        try {
            SetReport report = Update(c.recipe);
            if (!report.errors.empty()) told = report.errors.front();
        } catch (const RecipeError& error) {
            told = error.what();
        }
        EXPECT_NE(told.find(c.told), std::string::npos) << c.recipe << "told: " << told;
    }
}
