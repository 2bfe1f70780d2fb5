// The one way up from the rules to the screens: a rule file includes no platform header and no
// screen header, only plain service headers (function declarations, no platform or screen types)
// that the screen units implement. Read from the #include lines of src/, folder by folder. There
// are no exceptions, and none are to be added.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Whole folders of rules.
const std::vector<std::string> RuleFolders = {"state/", "simulation/"};
// The rule files of the other subsystems (header and unit), by path without extension; each new
// rule file outside the two folders joins this list.
const std::set<std::string> RuleFilesElsewhere = {
    "combat/CombatHazards", "combat/CombatLog",      "combat/CombatMessages", "combat/CombatOutcome",
    "combat/CombatSetup",   "combat/CombatSide",     "combat/CombatState",    "combat/EffectSlots",
    "combat/EnemyActions",  "combat/EnemyShipSetup", "combat/EnemyTurn",      "combat/FleetBattle", "ships/CampaignRules", "ships/CampaignTexts",
    "combat/FleetBattleActions", "combat/Raids",
    "combat/MissileImpacts", "combat/NewTurn",        "combat/PlayerActions",
    "combat/PlayerTurn",    "combat/RandomSkillBar", "combat/SceneEvents",    "combat/TurnRules",
    "combat/HitChance", "combat/GunSpecials",
    "combat/PlayerActionFrame", "combat/PlayerSkillFamilies", "combat/GunAttacks", "combat/Missiles",
    "combat/EffectSkills", "combat/ShieldAndBarSkills", "combat/Escapes", "combat/Boarding", "combat/Ramming",
    "combat/ShipSpecialAbility",
    "crew/CareerProgress", "crew/PromisedPlanets", "crew/CrewCombat", "crew/CrewCombatOutcome",
    "crew/CrewMix", "crew/BarDrink", "crew/CareerPolicy",
    "crew/Retirement",      "crew/SkillBar",      "ships/EquipmentOffers", "ships/OwnFaction",
    "ships/EquipmentFacts", "ships/EquipmentUpgrade", "ships/ShipPurchase", "ships/PirateOutpost",
    "ships/GovernorDealings", "ships/GovernorConversation", "ships/GovernorTalk", "ships/GovernorTalkTexts",
    "ships/GovernorRomance", "ships/FactionFounding", "ships/SystemManagement", "ships/FleetOrders",
    "crew/RetirementSteps",
    "combat/EnemyActionFrame", "combat/EnemyActivations", "combat/EnemyEscapes", "combat/EnemyGunAttacks",
    "combat/EnemyMissileActions", "combat/EnemyStunAttacks", "combat/EnemySupportActions", "combat/PlayerDefences",
    "combat/EnemyDefences",
    "story/StoryLines",     "trade/Companies",
    "trade/CompanyTexts",
    "crew/CareerAwards",    "crew/PersonalStatus", "crew/SkillPopupText", "crew/SkillTree",
    "crew/Uniform",
    "trade/TradeActions",   "trade/TradeDisplay",   "trade/PlanetServices", "trade/MissionBoard", "trade/MissionTexts",
    "trade/GalaxyFigures",
    "travel/ShipLogText",   "travel/StatusFigures", "travel/TargetDescription",
    "travel/Arrival",       "travel/FlightDays",    "travel/PatrolScan",
    "travel/SensorAttack",  "travel/SensorHail",    "travel/SensorScan",
    "story/StoryConditions", "story/StoryEffects", "story/StoryStepPage",
    "story/StoryEffectKinds", "story/StoryRewards", "story/StoryCargo", "story/StoryCrew", "story/StoryFight",
    "story/PlanetStoryTiers", "story/WarNews", "story/AlienStoryLine", "story/OccupiedPlanets",
};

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

bool IsRuleFile(const std::string& file)
{
    for (const std::string& folder : RuleFolders)
        if (file.rfind(folder, 0) == 0) return true;
    return RuleFilesElsewhere.count(fs::path(file).replace_extension().generic_string()) > 0;
}

// A platform header other than the file services, a screen's own header (Screen_*, Select_*), or
// any header that brings one of those along.
class ScreenHeaders {
public:
    explicit ScreenHeaders(const IncludeMap& includes) : includes_(includes) {}

    bool Contains(const std::string& header)
    {
        if (const auto known = verdicts_.find(header); known != verdicts_.end()) return known->second;
        verdicts_[header] = false;  // an include cycle adds nothing
        bool screen = OwnVerdict(header);
        if (const auto found = includes_.find(header); !screen && found != includes_.end())
            for (const std::string& included : found->second)
                if (Contains(included)) screen = true;
        return verdicts_[header] = screen;
    }

private:
    const IncludeMap& includes_;
    std::map<std::string, bool> verdicts_;

    static bool OwnVerdict(const std::string& header)
    {
        if (header.rfind("platform/", 0) == 0) return true;
        const std::string name = fs::path(header).filename().string();
        return name.rfind("Screen_", 0) == 0 || name.rfind("Select_", 0) == 0;
    }
};

class IncludeRules : public ::testing::Test {
protected:
    IncludeMap includes = ReadIncludes(fs::path(VIZIZIDE_SOURCE_DIR) / "src");
    ScreenHeaders screens{includes};
};

} // namespace

// Guards the test itself: a wrong folder or a broken reading would let every rule pass.
TEST_F(IncludeRules, TellsScreenHeadersFromServiceHeaders)
{
    const std::pair<const char*, bool> cases[] = {
        {"platform/Form.h", true},           {"files/Folders.h", false},
        {"travel/Screen_Travel.h", true},    {"travel/FlyTo.h", true},  // a form header by its include
        {"shell/MessageBoxScreens.h", true}, {"shell/MessageBoxes.h", false},
        {"travel/TravelRedraw.h", false},    {"travel/TravelScreenService.h", false},
    };
    for (const auto& [header, screen] : cases) {
        ASSERT_TRUE(includes.count(header)) << header << " not read";
        EXPECT_EQ(screens.Contains(header), screen) << header;
    }
    EXPECT_TRUE(IsRuleFile("state/records/PlayerRecord.h"));
    EXPECT_TRUE(IsRuleFile("crew/SkillBar.cpp"));
    EXPECT_FALSE(IsRuleFile("crew/Screen_SelectNewAbility.cpp"));
}

TEST_F(IncludeRules, RuleFilesIncludeNoPlatformOrScreenHeader)
{
    int ruleFiles = 0;
    for (const auto& [file, headers] : includes) {
        if (!IsRuleFile(file)) continue;
        ++ruleFiles;
        for (const std::string& header : headers)
            EXPECT_FALSE(screens.Contains(header))
                << file << " includes " << header << ", which is or brings along a platform or screen header: "
                << "reach the screen through a service header of its folder instead";
    }
    EXPECT_GT(ruleFiles, 50) << "the rule folders were not read";
}
