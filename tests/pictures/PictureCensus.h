// The picture census: every name a routine of the game composes, driven over the routine's whole
// domain from the game's own tables, must be in the data folder. A census test counts the names of
// a few related routines and then fails once per name the set lacks, naming the routines that
// composed it, so a gap shows where to add a catalogue row.
#pragma once

#include <map>
#include <set>
#include <string>

class PictureCensus {
public:
    // `routine` composed `picture`; an empty name (nothing to show) is not counted.
    void Count(const std::string& routine, const std::string& picture);
    // Fails for every counted name that no file of the data folder has, in any letter case.
    void ExpectAllInTheSet() const;

private:
    std::map<std::string, std::set<std::string>> routinesOf_;  // by picture name
};
