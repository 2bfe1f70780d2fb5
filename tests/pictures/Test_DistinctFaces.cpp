// Controls that mean different things never wear the same picture: two skills, two pieces of
// equipment, two mission types, two combat events, two tutorial arrows or two ranks of one faction
// whose files in the build's data folder are the same bytes would leave the player guessing. A
// family's variants (lit, switched off, the large layout) are compared only among themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Family {
    const char* name;
    const char* pattern;  // groups: what the picture means, then its variant (may be empty)
};

const Family Families[] = {
    {"skills", R"(^(?:BG_)?Skill_(.+)_(on|off|over|ActiveMod)\.jpg$)"},
    {"equipment", R"(^Equipment_([A-Za-z0-9]+)()\.jpg$)"},
    {"missions", R"(^Mission_([A-Za-z]+?)(?:Logo)?(MouseOver|ON|)\.jpg$)"},
    {"combat events", R"(^CombatEventIcon_([A-Za-z]+)()\.jpg$)"},
    {"tutorial arrows", R"(^(?:BG_)?TutorialArrow([A-Za-z]*)()\.jpg$)"},
    {"ranks", R"(^((?:Fed|OR|Coal)_Rank\d)()\.jpg$)"},
    {"industry levels", R"(^Company_Industry_Level(\d)(g?)\.jpg$)"},
    {"faction emblems", R"(^GalaxyMapBlip_([A-Za-z]+)()\.jpg$)"},
};

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DistinctFaces, ControlsThatMeanDifferentThingsLookDifferent)
{
    for (const Family& family : Families) {
        const std::regex pattern(family.pattern);
        // By variant and by a file's bytes: the first meaning seen with them.
        std::map<std::string, std::map<std::string, std::string>> seen;
        int members = 0;
        for (const auto& entry : fs::directory_iterator(VIZIZIDE_GAMEDATA_DIR)) {
            const std::string name = entry.path().filename().string();
            std::smatch m;
            if (!std::regex_match(name, m, pattern)) continue;
            ++members;
            // The large layout's pictures are a variant of their own.
            const std::string variant = (name.rfind("BG_", 0) == 0 ? "large " : "") + m[2].str();
            auto [it, fresh] = seen[variant].emplace(Bytes(entry.path()), m[1].str());
            if (!fresh && it->second != m[1].str())
                ADD_FAILURE() << family.name << ": \"" << m[1].str() << "\" wears the same picture as \"" << it->second << "\" (" << name << ")";
        }
        EXPECT_GT(members, 1) << "no " << family.name << " in the data folder";
    }
}

} // namespace
