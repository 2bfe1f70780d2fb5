// The shapes and the distinctness of the pictures: after the whole run, no picture was shown at a
// width-to-height ratio more than a tenth off the one it was drawn at; in the data folder, two
// names that mean different ships, places or skies never hold the same picture.
#include "artgen/Catalogue.h"
#include "support/ShownPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double MostAspectOff = 0.10;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The names of the catalogue's pictures (content/art/) of the given kinds, but for those of a number
// range.
std::set<std::string> CatalogueNames(const std::set<std::string>& kinds)
{
    std::set<std::string> names;
    for (const PictureOrder& order : ReadCatalogue(fs::path(VIZIZIDE_SOURCE_DIR) / "content" / "art"))
        if (kinds.count(order.kind) && order.value < 0) names.insert(order.name);
    return names;
}

TEST(PictureRecords, NoPictureIsShownSquashed)
{
    const char* complete = std::getenv("VIZIZIDE_RECORDS_COMPLETE");
    if (!complete || std::string(complete) != "1") GTEST_SKIP() << "runs once after every test has written its records";
    std::ifstream in(ShownPicturesFile());
    std::set<std::string> squashed;
    for (std::string name, drawn, shown; in >> name >> drawn >> shown;) {
        int dw = 0, dh = 0, sw = 0, sh = 0;
        char by = 0;
        std::stringstream(drawn) >> dw >> by >> dh;
        std::stringstream(shown) >> sw >> by >> sh;
        if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) continue;
        const double off = std::fabs(std::log((double(sw) / sh) / (double(dw) / dh)));
        if (off > std::log(1 + MostAspectOff)) squashed.insert(name + " drawn " + drawn + ", shown " + shown);
    }
    for (const std::string& picture : squashed) ADD_FAILURE() << picture << ": more than a tenth off its shape";
}

// A station does not turn: its two sides at rest are one picture.
const std::regex StationAtRest(R"((\w+)_(spacestation|base|asteroid_base|spaceturret)_[lr]_n\.jpg)");

bool AllowedTwins(const std::vector<std::string>& names)
{
    std::set<std::string> stations;
    for (const std::string& name : names) {
        std::smatch m;
        if (!std::regex_match(name, m, StationAtRest)) return false;
        stations.insert(m[1].str() + m[2].str());
    }
    return stations.size() == 1;
}

TEST(PictureSet, ShipsPlacesAndSkiesOfDifferentNamesAreDifferentPictures)
{
    std::map<size_t, std::vector<std::string>> byContent;  // by a hash of the file's bytes
    const std::set<std::string> names = CatalogueNames({"ship", "planet", "space", "star"});
    ASSERT_GT(names.size(), 1000u) << "the catalogue's ships, places and skies are not where the test looks";
    for (const std::string& name : names) {
        std::ifstream file(fs::path(VIZIZIDE_GAMEDATA_DIR) / name, std::ios::binary);
        ASSERT_TRUE(file) << name << " is not in the data folder";
        byContent[std::hash<std::string>{}(std::string(std::istreambuf_iterator<char>(file), {}))].push_back(Lower(name));
    }
    for (const auto& [content, same] : byContent) {
        if (same.size() < 2 || AllowedTwins(same)) continue;
        std::string list;
        for (const std::string& name : same) list += " " + name;
        ADD_FAILURE() << "one picture under" << list;
    }
}

} // namespace
