// What a generator made in the data folder, kept in a manifest beside the files: each file's name,
// the fingerprint of the recipe it was made from (the generator's own bytes included) and of the
// bytes written. A file the manifest does not name, or whose bytes changed since, is a person's: it
// is never written over or removed, under its own name or another letter case of it (the game finds
// its files without regard to case).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace generation {

enum class Fate {
    Make,      // missing, or made from another recipe: to be made
    UpToDate,  // made from this recipe, untouched since
    Kept,      // a person's file stands under the name
};

class MadeFiles {
public:
    // Reads the manifest `manifestName` in `folder` (made when missing) and the names the folder holds.
    MadeFiles(std::filesystem::path folder, std::string manifestName);

    // What becomes of the file `name` made from `recipe`. Every name asked for this run is kept in
    // mind; the generator's files of names not asked for go in RemoveUnasked.
    Fate Decide(const std::string& name, uint64_t recipe);
    // The name as it stands in the folder (a person's file under another letter case, say), or as
    // asked for when the folder has none.
    std::string FileName(const std::string& name) const;
    // Writes the bytes into the folder whole (a fresh file moved over the old) under the name, or
    // under the letter case its earlier file had, and keeps them in the manifest. Safe to call from
    // several threads at once; throws std::runtime_error when the file cannot be written.
    void Write(const std::string& name, uint64_t recipe, const std::string& bytes);
    // A file of the generator that must not stay (its drawing failed): removed and forgotten, so that
    // the next run makes it again.
    void Discard(const std::string& name);
    // Removes the generator's files that no name asked for this run, unless someone changed them
    // since; returns the names removed.
    std::vector<std::string> RemoveUnasked();
    // Writes the manifest, whole, over the old one: every file made, and every earlier file of the
    // generator that was asked for but not made again (a run cut short makes it the next time).
    void Save();

private:
    struct Entry {
        uint64_t recipe = 0;
        uint64_t content = 0;
    };
    std::filesystem::path folder_;
    std::string manifestName_;
    std::map<std::string, Entry> previous_;  // by file name, as read
    std::map<std::string, Entry> made_;      // by file name, this run
    std::map<std::string, std::vector<std::string>> present_;  // lower-case name -> names in the folder
    std::map<std::string, std::string> fileNames_;  // lower-case name asked for -> name to write
    std::set<std::string> asked_;                   // lower-case
    std::mutex lock_;

    bool Mine(const std::string& fileName) const;
};

// The game finds its files without regard to letter case: names are compared in lower case.
std::string FoldedName(std::string name);

}  // namespace generation
