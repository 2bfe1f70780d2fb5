// The files a person gave the repository for a set (content/art/files/, content/sound/files/). Each
// is copied into the data folder in place of what the generator would make under its name, in any
// letter case, and kept in the manifest as the generator's, so that the made file comes back when the
// given one goes. A person's own file in the data folder still wins over both.
#pragma once

#include "generation/MadeFiles.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace generation {

// The folder's note on what goes there, never copied into the set.
inline constexpr const char* GivenFolderNote = "README.md";

// What the folder holds for the set: all but hidden files and its note, whatever their kind (the
// build's check refuses what is no regular file); none when the folder is missing.
std::vector<std::filesystem::path> ListGivenFiles(const std::filesystem::path& folder);

class GivenFiles {
public:
    // The regular files among them.
    explicit GivenFiles(const std::filesystem::path& folder);

    // Copies the given file of the name, when there is one, and returns its fate; nothing when none
    // was given.
    std::optional<Fate> CopyInstead(MadeFiles& files, const std::string& name);
    // Copies every given file that no name asked for under its own name (the game may ask for it all
    // the same); returns each name with its fate.
    std::vector<std::pair<std::string, Fate>> CopyTheRest(MadeFiles& files);

private:
    std::map<std::string, std::filesystem::path> files_;  // by folded name, until copied
};

}  // namespace generation
