// The mix by role: each effect and jingle set to its role's momentary maximum, each track of music
// to the music's integrated loudness under the cues, the roles in their order, the variants of one
// event together, and the faults a recipe can bring named with its line.
#include "soundgen/Mix.h"
#include "soundgen/Music.h"
#include "soundgen/Recipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace soundgen;

namespace {

std::vector<MixedSound> Mixed(const std::vector<Recipe>& recipes)
{
    std::vector<MixedSound> mixed;
    for (const Recipe& recipe : recipes) {
        if (recipe.header.kind == "effect") {
            MixEffect(recipe, mixed.emplace_back());
            continue;
        }
        RenderedTrack track = RenderTrack(recipe);
        MixTrack(recipe, track, mixed.emplace_back());
    }
    return mixed;
}

}  // namespace

TEST(SoundMix, TheGamesEffectsStandInTheirRolesOrder)
{
    const std::vector<MixedSound> mixed = Mixed(ReadRecipeFile(std::string(VIZIZIDE_SOURCE_DIR) + "/content/sound/effects.txt"));
    ASSERT_FALSE(mixed.empty());
    const std::vector<std::string> problems = CheckMix(mixed);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    // Every effect of a role lies above every effect of the roles before it.
    std::map<std::string, size_t> rank;
    for (size_t i = 0; i < Roles().size(); ++i) rank[Roles()[i].name] = i;
    for (const MixedSound& quieter : mixed)
        for (const MixedSound& louder : mixed)
            if (rank.at(quieter.role) < rank.at(louder.role)) {
                EXPECT_LT(quieter.loudness, louder.loudness) << quieter.fileName << " (" << quieter.role << ") against " << louder.fileName;
            }
}

TEST(SoundMix, ARecipeThatBreaksTheMixIsNamed)
{
    struct Case {
        const char* recipes;
        const char* told;
    };
    const Case cases[] = {
        // A tick in a second of silence cannot be lifted to an explosion's loudness under the ceiling.
        {"effect tick.wav length=1 role=explosion\n  tone wave=sine pitch=3000 decay=0.002\n", "tick.wav reaches only"},
        // A hum with nothing above 500 Hz is lost on a laptop.
        {"effect hum.wav length=0.5 role=cue\n  tone wave=sine pitch=70\n", "hum.wav has only"},
        // Two variants of one event, one of which cannot reach the other.
        {"effect a.wav length=1 role=weapon variant=shot\n  tone wave=saw pitch=900 decay=0.6\n"
         "effect b.wav length=1 role=weapon variant=shot\n  tone wave=sine pitch=3000 decay=0.002\n",
         "the variants \"shot\" lie"},
        // Music that whispers for bars and then strikes once: set to the music's loudness, the stroke
        // would stand out over the cues.
        {"track quiet.ogg role=music tempo=120 bars=8 key=C scale=major ending=0.5\n  chords C\n"
         "  pad voice=pad octave=3 gain=0.1\n  drums step=4 kick=x tom=x bars=8 gain=1\n",
         "quiet.ogg rises to"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = CheckMix(Mixed(ParseRecipes(c.recipes, "test.txt")));
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(c.told) != std::string::npos; });
        EXPECT_TRUE(named) << c.recipes << "told " << problems.size() << " problems, not \"" << c.told << "\"";
    }
    EXPECT_THROW(Mixed(ParseRecipes("effect x.wav length=0.1\n  tone pitch=A4\n", "test.txt")), RecipeError) << "an effect without a role";
    EXPECT_THROW(Mixed(ParseRecipes("effect x.wav length=0.1 role=loud\n  tone pitch=A4\n", "test.txt")), RecipeError);
    EXPECT_THROW(Mixed(ParseRecipes("effect x.wav length=0.1 role=music\n  tone pitch=A4\n", "test.txt")), RecipeError)
        << "an effect is no music";
    EXPECT_THROW(Mixed(ParseRecipes("track x.ogg tempo=90 ending=1\n  chords C\n  pad voice=pad\n", "test.txt")), RecipeError)
        << "a track without a role";
}
