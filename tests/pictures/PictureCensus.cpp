/*
 * Gathers picture names with the routines that composed them, then reports those that no file of
 * the data folder bears. Count fills the map and ExpectAllInTheSet reads it, so all counting comes
 * first.
 */
#include "pictures/PictureCensus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

std::string Lower(std::string s)
{
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The data folder's file names in lower case: the game finds a picture whatever its letter case.
const std::set<std::string>& DataFolderNames()
{
    // Read once per run and shared by all censuses; files added later are not seen.
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(VIZIZIDE_GAMEDATA_DIR))
            found.insert(Lower(entry.path().filename().string()));
        return found;
    }();
    return names;
}

std::string Joined(const std::set<std::string>& routines)
{
    std::string joined;
    for (const std::string& routine : routines) joined += (joined.empty() ? "" : ", ") + routine;
    return joined;
}

} // namespace

void PictureCensus::Count(const std::string& routine, const std::string& picture)
{
    if (!picture.empty()) routinesOf_[picture].insert(routine);
}

void PictureCensus::ExpectAllInTheSet() const
{
    // Without this, a census whose loops never ran would pass.
    EXPECT_FALSE(routinesOf_.empty()) << "the census counted no picture";
    for (const auto& [picture, routines] : routinesOf_)
        if (!DataFolderNames().count(Lower(picture)))
            ADD_FAILURE() << Joined(routines) << " composes " << picture << ", which the picture set lacks";
}
