// The one way up from the rules to the screens. Every file under src/ is a rule file unless its
// name puts it elsewhere:
// - the screen side: the window layer (platform/), the sound output (audio/) and every file named
//   Screen_*: the forms, their parts and the units that implement service headers for them;
// - the drivers in headless/, which play the game through either side;
// - main.cpp, the program.
// A rule file includes no screen-side header, not even through another header, only the plain
// service headers (named *Service.h, function declarations without platform or screen types)
// that the screen units implement. The game state (state/) is the bottom layer: it includes only
// its own headers and the folders of files/. Read from the #include lines of src/. There are no
// exceptions.
// The build keeps the same wall (the rules library sees only rule and service headers); this
// check names the file and the header at fault, even where one header brings another along.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using IncludeMap = std::map<std::string, std::vector<std::string>>;  // file -> included headers

// Every .h and .cpp under src/ with its quoted includes, as paths relative to src/.
IncludeMap ReadIncludes(const fs::path& root)
{
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    IncludeMap includes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const fs::path relative = entry.path().lexically_relative(root);
        std::vector<std::string>& headers = includes[relative.generic_string()];
        std::ifstream in(entry.path());
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, match, includeLine)) continue;
            // Includes name their header from src/; a bare name is the including file's neighbour.
            const std::string named = match[1];
            const bool fromSrc = fs::exists(root / named);
            headers.push_back(fromSrc ? named : (relative.parent_path() / named).lexically_normal().generic_string());
        }
    }
    return includes;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

bool IsServiceHeader(const std::string& file)
{
    const std::string name = fs::path(file).filename().string();
    const std::string suffix = "Service.h";
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The one rule file among the sound output's: the rules' way to the sound.
constexpr const char* SoundServiceSource = "audio/SoundService.cpp";

bool IsScreenSide(const std::string& file)
{
    if (IsServiceHeader(file) || file == SoundServiceSource) return false;
    return StartsWith(file, "platform/") || StartsWith(file, "audio/") ||
           StartsWith(fs::path(file).filename().string(), "Screen_");
}

bool IsRuleFile(const std::string& file)
{
    return !IsScreenSide(file) && !StartsWith(file, "headless/") && fs::path(file).has_parent_path();
}

// What a state/ file may include: the game state and the files it is read from and written to.
bool BelowTheGameState(const std::string& header)
{
    return StartsWith(header, "state/") || StartsWith(header, "files/");
}

// A screen-side header, or any header that brings one along.
class ScreenHeaders {
public:
    explicit ScreenHeaders(const IncludeMap& includes) : includes_(includes) {}

    bool Contains(const std::string& header)
    {
        if (const auto known = verdicts_.find(header); known != verdicts_.end()) return known->second;
        verdicts_[header] = false;  // an include cycle adds nothing
        bool screen = IsScreenSide(header);
        if (const auto found = includes_.find(header); !screen && found != includes_.end())
            for (const std::string& included : found->second)
                if (Contains(included)) screen = true;
        return verdicts_[header] = screen;
    }

private:
    const IncludeMap& includes_;
    std::map<std::string, bool> verdicts_;
};

class IncludeRules : public ::testing::Test {
protected:
    IncludeMap includes = ReadIncludes(fs::path(VIZIZIDE_SOURCE_DIR) / "src");
    ScreenHeaders screens{includes};
};

} // namespace

// Guards the test itself: a wrong reading of the names would let every rule pass.
TEST_F(IncludeRules, TellsFilesApartByTheirNames)
{
    struct Case {
        const char* file;
        bool rule;
        bool screenHeader;  // is or brings along a screen-side header
    };
    const Case cases[] = {
        {"state/records/PlayerRecord.h", true, false},
        {"travel/ActOnLocation.cpp", true, false},
        {"travel/TravelScreenService.h", true, false},
        {"audio/SoundService.h", true, false},
        {"audio/SoundService.cpp", true, false},
        {"shell/MessageBoxService.h", true, false},
        {"files/Folders.h", true, false},
        {"platform/Form.h", false, true},
        {"audio/Halvo_Sound.h", false, true},
        {"audio/SoundPlayer.cpp", false, true},
        {"travel/Screen_FlyTo.h", false, true},
        {"shell/Screen_Look.h", false, true},
        {"crew/Screen_SelectNewAbility.cpp", false, true},
        {"headless/HeadlessCombat.cpp", false, true},
        {"main.cpp", false, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(includes.count(c.file)) << c.file << " not read";
        EXPECT_EQ(IsRuleFile(c.file), c.rule) << c.file;
        EXPECT_EQ(screens.Contains(c.file), c.screenHeader) << c.file;
    }
}

// Guards the state check: the names it lets through, and that the state files were read.
TEST_F(IncludeRules, TellsTheGameStatesOwnHeadersFromThoseAboveIt)
{
    struct Case {
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"state/Variables.h", true},
        {"state/records/PlayerRecord.h", true},
        {"files/UserFolder.h", true},
        {"travel/TravelScreenService.h", false},
        {"shell/MessageBoxService.h", false},
        {"simulation/DayStep.h", false},
        {"platform/Form.h", false},
        {"statehood/Flag.h", false},
    };
    for (const Case& c : cases) EXPECT_EQ(BelowTheGameState(c.header), c.allowed) << c.header;
    const std::vector<std::string>& money = includes.at("state/Money.cpp");
    EXPECT_NE(std::find(money.begin(), money.end(), "state/Money.h"), money.end()) << "state/Money.cpp was not read";
}

TEST_F(IncludeRules, StateFilesBuildOnNothingAboveTheGameState)
{
    int stateFiles = 0;
    for (const auto& [file, headers] : includes) {
        if (!StartsWith(file, "state/")) continue;
        ++stateFiles;
        for (const std::string& header : headers)
            EXPECT_TRUE(BelowTheGameState(header))
                << file << " includes " << header << ": the game state builds on nothing above it; move what "
                << "needs that subsystem up to the subsystem that calls it";
    }
    EXPECT_GT(stateFiles, 40) << "src/state was not read";
}

TEST_F(IncludeRules, RuleFilesIncludeNoScreenSideHeader)
{
    int ruleFiles = 0;
    for (const auto& [file, headers] : includes) {
        if (!IsRuleFile(file)) continue;
        ++ruleFiles;
        for (const std::string& header : headers)
            EXPECT_FALSE(screens.Contains(header))
                << file << " includes " << header << ", which is or brings along a screen-side header: "
                << "reach the screen through a service header (*Service.h), or name a screen's own file Screen_*";
    }
    EXPECT_GT(ruleFiles, 300) << "src/ was not read";
}
