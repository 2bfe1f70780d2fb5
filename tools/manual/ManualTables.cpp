#include "manual/ManualTables.h"

#include "combat/CombatSide.h"
#include "combat/RandomSkillBar.h"
#include "crew/CareerAwards.h"
#include "crew/CareerProgress.h"
#include "crew/SkillTree.h"
#include "manual/GroffText.h"
#include "manual/ManualScenes.h"
#include "ships/EquipmentOffers.h"
#include "ships/ShipPurchase.h"
#include "simulation/NewCaptain.h"
#include "shell/Screen_SelectProfessionPages.h"
#include "shell/Screen_SelectRace.h"
#include "state/GameData_Character.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Money.h"
#include "state/ProfessionStart.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

using Cells = std::vector<std::string>;

// Set in the tables as they are written in the game's texts, in UTF-8.
constexpr const char* EnDash = "\xE2\x80\x93";
constexpr const char* EmDash = "\xE2\x80\x94";

std::string Number(int32_t value)
{
    return std::to_string(value);
}

std::string FactionName(int32_t faction)
{
    return FactionNames[faction][Fac::TextLongName];
}

constexpr int32_t Factions = 4;
constexpr int32_t Ranks = 8;

// The yards a captain can visit: every class each one sells, with its base figures.
TblTable ShipClasses()
{
    TblTable table({"Class", "Size", "Shields", "Guns", "Missiles", "AP", "Speed", "Cargo", "Crew", "Price",
                    "Special ability"},
                   {"lw(0.85i)", "lw(0.65i)", "r", "r", "r", "r", "r", "r", "r", "r", "lw(0.9i)"});
    for (int32_t faction = 1; faction <= Factions; ++faction) {
        // The planet screen lets a captain into the yards of his own faction alone; an own
        // faction's yards sell the classes of its founder's.
        if (!IsPlayableFaction(faction)) continue;
        table.AddGroup("Shipyards of the " + FactionName(faction));
        for (int32_t shipClass : GetShipyardOffers(faction)) {
            if (shipClass == NoShipClass) continue;
            const auto value = [shipClass](int32_t attribute) { return GetShipClassValue(shipClass, attribute); };
            const auto weapon = [](int32_t damage) { return damage > 0 ? Number(damage) : std::string(EmDash); };
            const int32_t minCrew = value(ShipAttr::MinCrew), maxCrew = value(ShipAttr::MaxCrew);
            table.AddRow({GetShipClassName(shipClass), GetShipSizeName(shipClass), Number(value(ShipAttr::MaxShields)),
                          weapon(value(ShipAttr::GunDamage)), weapon(value(ShipAttr::MissileDamage)),
                          Number(value(ShipAttr::ActionPoints)), Number(value(ShipAttr::Speed)),
                          Number(value(ShipAttr::Cargo)),
                          maxCrew > 0 ? Number(minCrew) + EnDash + Number(maxCrew) : std::string("pilot"),
                          FormatMoney(value(ShipAttr::Price)), GetShipSpecialName(value(ShipAttr::Special))});
        }
    }
    return table;
}

// One category of equipment as the dealer shows it.
struct EquipmentKind {
    const char* title;
    int32_t category;
    int32_t lastType;
    std::string (*name)(int32_t, int32_t);
    std::string (*speciality)(int32_t, int32_t);
    int32_t (*price)(int32_t, int32_t);
};

const EquipmentKind EquipmentKinds[] = {
    {"Guns", EquipmentCategory::Guns, LastGunType, GetGunName, GetGunSpeciality, GetGunPrice},
    {"Missiles", EquipmentCategory::Missiles, LastMissileType, GetMissileName, GetMissileSpeciality, GetMissilePrice},
    {"Engines", EquipmentCategory::Engine, LastEngineType, GetEngineName, GetEngineSpeciality, GetEnginePrice},
    {"Cargo bay upgrades", EquipmentCategory::CargoUpgrade, LastCargoUpgradeType, GetCargoUpgradeName,
     GetCargoUpgradeSpeciality, GetCargoUpgradePrice},
    {"Targeting computers", EquipmentCategory::Targeting, LastTargetingComputerType, GetTargetingComputerName,
     GetTargetingComputerSpeciality, GetTargetingComputerPrice},
    {"ECM systems", EquipmentCategory::Ecm, LastEcmType, GetEcmName, GetEcmSpeciality, GetEcmPrice},
};

// The ship of each size that the equipment's figures are given for: the first military class of
// that size.
int32_t ClassOfSize(int32_t size)
{
    for (int32_t shipClass = 1; shipClass <= LastShipClass; ++shipClass)
        if (GetShipSizeClass(shipClass) == size && GetShipClassValue(shipClass, ShipAttr::Role) == MilitaryRole)
            return shipClass;
    return NoShipClass;
}

constexpr int32_t SizeClasses = 5;

// Each item with the sizes of ship its dealers fit it to and its price on the smallest of them.
TblTable Equipment()
{
    TblTable table({"Item", "What it does", "Fitted to", "Price"}, {"l", "lw(1.8i)", "lw(2.4i)", "r"});
    for (const EquipmentKind& kind : EquipmentKinds) {
        table.AddGroup(kind.title);
        for (int32_t type = 0; type <= kind.lastType; ++type) {
            std::string sizes;
            int32_t smallest = NoShipClass;
            for (int32_t size = 1; size <= SizeClasses; ++size) {
                const UpgradeOptions offers = GetUpgradeOptionsForSize(kind.category, size, true);
                if (std::find(offers.begin(), offers.end(), type) == offers.end()) continue;
                const int32_t shipClass = ClassOfSize(size);
                if (smallest == NoShipClass) smallest = shipClass;
                sizes += (sizes.empty() ? "" : ", ") + GetShipSizeName(shipClass);
            }
            if (smallest == NoShipClass) continue;
            std::string name = kind.name(smallest, type);
            if (const size_t calibre = name.find(" ("); calibre != std::string::npos) name.erase(calibre);
            table.AddRow({name, kind.speciality(smallest, type), sizes, FormatMoney(kind.price(smallest, type))});
        }
    }
    return table;
}

// The professions whose trees hold the skill: those of both races first, then those whose tree
// holds it only for a human captain or only for a Dedivez one ("Fleet trader; Dedivez: Pirate").
std::string TreesHolding(int32_t value)
{
    const auto holds = [value](int32_t profession, bool alienRace) {
        for (int32_t slot = 1; slot <= SkillTreeSlots; ++slot)
            if (SkillTreeValueFor(profession, alienRace, slot) == value) return true;
        return false;
    };
    constexpr int32_t Professions = Profession::Last - Profession::First + 1;
    struct Trees {
        std::string label;
        std::string names;
        int32_t count = 0;
    };
    Trees both{"", "", 0}, human{"human", "", 0}, alien{FactionNames[Fac::Dedivez][Fac::TextShortName], "", 0};
    for (int32_t profession = Profession::First; profession <= Profession::Last; ++profession) {
        const bool inHuman = holds(profession, false), inAlien = holds(profession, true);
        Trees& trees = inHuman && inAlien ? both : inHuman ? human : alien;
        if (!inHuman && !inAlien) continue;
        trees.names += (trees.names.empty() ? "" : ", ") + GetProfessionButtonCaption(profession, !inHuman);
        ++trees.count;
    }
    std::string said;
    for (const Trees* trees : {&both, &human, &alien}) {
        if (trees->count == 0) continue;
        const std::string label = trees->label.empty() ? "" : trees->label + " ";
        const std::string part = trees->count == Professions ? "every " + label + "tree"
                                 : trees->label.empty()       ? trees->names
                                                              : trees->label + ": " + trees->names;
        said += (said.empty() ? "" : "; ") + part;
    }
    return said;
}

// What the random slots of the skill bar can draw in a captain's first fight, for every profession
// and race: the side's combat skills as a new game of each playable faction leaves them, the skills
// its start ship's engine grants included. Starts those games, and the stage's again afterwards.
using FirstFightDraws = std::map<std::pair<int32_t, bool>, std::vector<int32_t>>;  // (profession, Dedivez): skills

FirstFightDraws ReadFirstFightDraws()
{
    FirstFightDraws drawn;
    for (int32_t faction = 1; faction <= Factions; ++faction) {
        if (!IsPlayableFaction(faction)) continue;
        for (int32_t profession = Profession::First; profession <= Profession::Last; ++profession) {
            const DataFileStatus status = StartNewGameHeadless({.faction = faction, .profession = profession});
            if (!status.Ok()) throw std::runtime_error(status.error);
            std::vector<int32_t>& skills = drawn[{profession, faction == Fac::Dedivez}];
            for (int32_t skill : RandomBarCandidates(PlayerCombatSide()))
                if (std::find(skills.begin(), skills.end(), skill) == skills.end()) skills.push_back(skill);
        }
    }
    StartManualGame();
    return drawn;
}

std::string RaceName(bool dedivez)
{
    return dedivez ? FactionNames[Fac::Dedivez][Fac::TextShortName] : std::string("human");
}

// "a", "a or b", "a, b or c".
std::string EitherOf(const std::vector<std::string>& items)
{
    std::string phrase;
    for (size_t i = 0; i < items.size(); ++i) phrase += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    return phrase;
}

// Who begins with a skill that no tree holds: every captain, or the professions whose first fight
// can draw it ("none (a human Fleet trader or Free trader begins with it)").
std::string StartersOf(int32_t skill, const FirstFightDraws& drawn)
{
    std::map<bool, std::vector<std::string>> professions;  // by race
    size_t starters = 0;
    for (const auto& [who, skills] : drawn) {
        if (std::find(skills.begin(), skills.end(), skill) == skills.end()) continue;
        professions[who.second].push_back(GetProfessionButtonCaption(who.first, who.second));
        ++starters;
    }
    if (starters == drawn.size()) return "none (every captain begins with it)";
    std::vector<std::string> races;
    for (const auto& [dedivez, names] : professions) races.push_back("a " + RaceName(dedivez) + " " + EitherOf(names));
    return "none (" + EitherOf(races) + " begins with it)";
}

// The combat skills and abilities of the professions' skill trees, human and Dedivez, each once, and
// the combat skills a captain begins with that no tree holds, so that every skill a bar shows is here.
TblTable Skills()
{
    const FirstFightDraws drawn = ReadFirstFightDraws();
    std::vector<int32_t> order;
    for (int32_t profession = Profession::First; profession <= Profession::Last; ++profession)
        for (const bool alienRace : {false, true})
            for (int32_t slot = 1; slot <= SkillTreeSlots; ++slot) {
                const int32_t value = SkillTreeValueFor(profession, alienRace, slot);
                if (value != 0 && std::find(order.begin(), order.end(), value) == order.end()) order.push_back(value);
            }
    std::vector<int32_t> treeless;
    for (const auto& [who, skills] : drawn)
        for (int32_t skill : skills)
            if (std::find(order.begin(), order.end(), skill) == order.end() &&
                std::find(treeless.begin(), treeless.end(), skill) == treeless.end())
                treeless.push_back(skill);
    std::sort(treeless.begin(), treeless.end());

    TblTable table({"Skill", "AP", "What it does", "In the tree of"}, {"l", "r", "lw(2.5i)", "lw(2.1i)"});
    // A few skills have no short text of their own; their description says it instead.
    const auto combatText = [](int32_t skill) {
        const std::string text = GetCombatSkillShortText(skill);
        return text.empty() || text == GetCombatSkillName(skill) ? GetCombatSkillDescription(skill) : text;
    };
    for (const bool combat : {true, false}) {
        table.AddGroup(combat ? "Combat skills (on the skill bar in a fight)" : "Abilities (always at work)");
        for (int32_t value : order) {
            if ((value > 0) != combat) continue;
            table.AddRow({SkillValueName(value), combat ? Number(GetPlayerSkillApCost(value)) : "",
                          combat ? combatText(value) : GetAbilityDescription(-value), TreesHolding(value)});
        }
        if (!combat) continue;
        for (int32_t skill : treeless)
            table.AddRow({GetCombatSkillName(skill), Number(GetPlayerSkillApCost(skill)), combatText(skill),
                          StartersOf(skill, drawn)});
    }
    return table;
}

// What the random slots of the skill bar can draw in a captain's first fight, for every profession
// and race.
TblTable FirstFightSkills()
{
    const FirstFightDraws drawn = ReadFirstFightDraws();
    // What every captain can draw is said once, above what each profession adds to it.
    std::vector<int32_t> everyone = drawn.begin()->second;
    for (const auto& entry : drawn) {
        const std::vector<int32_t>& skills = entry.second;
        std::erase_if(everyone, [&skills](int32_t skill) { return std::find(skills.begin(), skills.end(), skill) == skills.end(); });
    }
    const auto listed = [&everyone](std::vector<int32_t> skills, bool common) {
        std::erase_if(skills, [&](int32_t skill) {
            return common != (std::find(everyone.begin(), everyone.end(), skill) != everyone.end());
        });
        std::sort(skills.begin(), skills.end(), [](int32_t a, int32_t b) {
            return std::pair(IsSeldomBarSkill(a), a) < std::pair(IsSeldomBarSkill(b), b);
        });
        std::string said;
        for (int32_t skill : skills)
            said += (said.empty() ? "" : ", ") + GetCombatSkillName(skill) + (IsSeldomBarSkill(skill) ? " (seldom)" : "");
        return said.empty() ? std::string(EmDash) : said;
    };
    TblTable table({"Profession", "Race", "Skills the bar can draw"}, {"l", "l", "lw(4.2i)"});
    table.AddRow({"Every profession", "both", listed(everyone, true)});
    for (const auto& [who, skills] : drawn)
        table.AddRow({GetProfessionButtonCaption(who.first, who.second), RaceName(who.second), listed(skills, false)});
    return table;
}

TblTable TradeGoods()
{
    TblTable table({"Good", "Base price", "Where it is sold"}, {"l", "r", "l"});
    for (int32_t good = FirstTradeGood; good <= LastTradeGood; ++good) {
        std::string name = GoodNames[good];
        if (!name.empty() && name[0] == '*') name.erase(0, 1);
        table.AddRow({IsProhibitedGood(good) ? name + " (contraband)" : name, FormatMoney(GoodBasePrices[good]),
                      IsProhibitedGood(good) ? "pirate hideouts only" : "every planet"});
    }
    return table;
}

// The rank titles of the factions a captain serves; independents bear the civilian titles of
// traders or of everybody else.
TblTable RankTitles()
{
    std::vector<int32_t> factions;
    for (int32_t faction = 1; faction <= Factions; ++faction)
        if (IsPlayableFaction(faction)) factions.push_back(faction);
    std::vector<std::string> headings = {"Rank", "Level"}, formats = {"r", "r"};
    for (int32_t faction : factions) {
        headings.push_back(FactionName(faction));
        formats.push_back("lw(1.1i)");
    }
    for (const char* independents : {"Independent trader", "Other independents"}) {
        headings.push_back(independents);
        formats.push_back("lw(1.1i)");
    }
    TblTable table(headings, formats);
    const int32_t profession = Player[PlayerF::Profession];
    std::vector<int32_t> rankLevels = {1};
    for (int32_t level = 1; level <= LastExperienceLevel; ++level)
        if (IsRankLevel(level)) rankLevels.push_back(level);
    for (int32_t rank = 1; rank <= Ranks; ++rank) {
        Cells row = {Number(rank), Number(rankLevels.at(rank - 1))};
        for (int32_t faction : factions) row.push_back(GetRankName(faction, rank));
        for (int32_t independent : {Profession::FreeTrader, Profession::Pirate}) {
            Player[PlayerF::Profession] = independent;
            row.push_back(GetRankName(Fac::Pirates, rank));
        }
        Player[PlayerF::Profession] = profession;
        table.AddRow(row);
    }
    return table;
}

// What each level asks and brings: the experience for the next, the award of a faction's member
// and the cash of an independent.
TblTable Levels()
{
    TblTable table({"Level", "Experience to the next", "A member of a faction receives", "An independent receives"},
                   {"r", "r", "l", "l"});
    int32_t rank = 1, ribbon = 0;
    for (int32_t level = 1; level <= LastExperienceLevel; ++level) {
        std::string award = EmDash, cash = EmDash;
        if (level > 1) {
            const bool standing = IsRankLevel(level) || level == LastExperienceLevel;
            if (IsRibbonLevel(level)) award = "campaign ribbon " + Number(++ribbon);
            if (IsRankLevel(level)) award = "promotion to rank " + Number(++rank);
            if (level == LastExperienceLevel) award = "a planet of his own";
            cash = FormatMoney(IndependentLevelReward(level, standing)) + " credits" +
                   (standing && level < LastExperienceLevel ? ", a new standing" : "");
        }
        table.AddRow({Number(level), level < LastExperienceLevel ? FormatMoney(GetExperienceForLevel(level)) : EmDash,
                      award, cash});
    }
    return table;
}

const std::map<std::string, std::function<TblTable()>>& Tables()
{
    static const std::map<std::string, std::function<TblTable()>> tables = {
        {"ship-classes", ShipClasses}, {"equipment", Equipment}, {"skills", Skills},
        {"trade-goods", TradeGoods},   {"ranks", RankTitles},     {"levels", Levels},
        {"first-fight-skills", FirstFightSkills},
    };
    return tables;
}

} // namespace

TblTable ManualTable(const std::string& name)
{
    const auto table = Tables().find(name);
    if (table == Tables().end()) throw std::runtime_error("the game has no table " + name);
    return table->second();
}

const std::vector<std::string>& ManualTableNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, make] : Tables()) all.push_back(name);
        return all;
    }();
    return names;
}

void WriteManualTables(const ManualMarks& marks, const fs::path& out)
{
    fs::create_directories(out / "tables");
    for (const NamedMark& mark : marks.tables) {
        if (!Tables().count(mark.name)) throw std::runtime_error(mark.place.Describe() + ": the game has no table " + mark.name);
        std::ofstream file(out / "tables" / (mark.name + ".ms"));
        ManualTable(mark.name).Write(file);
        if (!file) throw std::runtime_error("cannot write the table " + mark.name);
    }
}
