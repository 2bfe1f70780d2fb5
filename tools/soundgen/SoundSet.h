// The whole set: every recipe made into its file in the data folder, only where the recipe or
// the generator changed, several at once, and never over a file the generator did not write.
#pragma once

#include "soundgen/Mix.h"
#include "soundgen/Recipe.h"

#include <string>
#include <vector>

namespace soundgen {

// The bytes of the recipe's file, mixed into the set: a wave file for an effect, Ogg Vorbis for a
// track. A track that breaks the mix throws RecipeError naming its line.
std::string MakeSoundFile(const Recipe& recipe, MixedSound& measured);

// The list of the files the generator made, beside them in the data folder.
inline constexpr const char* ManifestFileName = ".soundgen-manifest";

struct SetReport {
    std::vector<std::string> made;
    std::vector<std::string> upToDate;
    std::vector<std::string> given;    // files of the repository's own folder, copied in a recipe's stead
    std::vector<std::string> kept;     // someone else's files under a recipe's name
    std::vector<std::string> removed;  // files of recipes that are gone
    std::vector<std::string> errors;   // recipes that could not be made, with their reasons
    std::vector<MixedSound> tracks;    // the tracks made, as mixed
};

// `buildId` stands for the generator itself: when it changes, every file is made again. A file in
// `givenFolder` (the repository's own sounds) is copied in place of the recipe of its name.
SetReport UpdateSoundSet(const std::vector<Recipe>& recipes, const std::string& folder,
                         const std::string& buildId, int jobs, const std::string& givenFolder = "");

}  // namespace soundgen
