/*
 * Derives the player's age, portrait file, experience thresholds and rank titles from fixed tables
 * and the shared game state, without changing that state. The portrait depends on the age, which
 * is worked out anew from the date, the doses taken and the profession at each call. Experience
 * depends on the level alone, while rank titles depend on faction and rank and, for two factions,
 * on the player's profession. Input without a matching picture or title gives an empty string.
 */
#include "state/GameData_Character.h"

#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/FactionRecord.h"

#include <array>

namespace {

constexpr int32_t DaysPerYear = 360;
constexpr int32_t StartingAge = 21;
constexpr int32_t VeteranProfessionExtraYears = 14; // professions 1 and 3 start seasoned
constexpr int32_t TraderProfession = 2;

// Years taken off by 1..5 doses; from 6 doses on it is the doses plus 21.
constexpr std::array<int32_t, 5> DoseYears = {10, 15, 20, 22, 24};
// Keeps the addition in AgeDrugYears far from overflow; a count above this takes off no years.
constexpr int32_t MaxCountedDoses = 10000;

int32_t AgeDrugYears(int32_t doses)
{
    if (doses >= 1 && doses <= static_cast<int32_t>(DoseYears.size())) return DoseYears[doses - 1];
    if (doses > static_cast<int32_t>(DoseYears.size()) && doses <= MaxCountedDoses) return doses + 21;
    return 0;
}

struct AgeBand {
    int32_t highestAge;
    const char* suffix;
};

// Must stay in ascending order, because the first band whose highest age is not exceeded is taken:
// 34 gives "20y", 35 gives "35y".
constexpr std::array<AgeBand, 5> AgeBands = {{
    {34, "20y"},
    {49, "35y"},
    {69, "50y"},
    {119, "70y"},
    {100000, "150y"},
}};

constexpr int32_t HumanPortraits = 7;
constexpr int32_t AlienPortraits = 2;

// Portraits count from 0 but files from 1, so human portrait 6 is "hero7". Any race other than
// Dedivez uses the human pictures.
std::string PortraitStem(int32_t race, int32_t portrait)
{
    if (race == Fac::Dedivez) {
        if (portrait < 0 || portrait >= AlienPortraits) return {};
        return "Dedivezhero" + std::to_string(portrait + 1);
    }
    if (portrait < 0 || portrait >= HumanPortraits) return {};
    return "hero" + std::to_string(portrait + 1);
}

// Far above the last real level, where the threshold is long past the 32-bit range anyway; keeps
// the wide product from overflowing.
constexpr int32_t SaturatedLevel = 100000;
// Twice the experience of levels 1 to 7: GetExperienceForLevel halves them, giving 4000 for level
// 1 and 55000 for level 7.
constexpr std::array<int32_t, 7> EarlyLevelExperience = {8000, 15000, 25000, 35000, 55000, 75000, 110000};

struct RankTitle {
    const char* name;
    const char* shortName;
};

// Each table lists its titles from rank 1 upwards. A shorter list would still compile but leave
// null names, from which no string can be built.
constexpr int Ranks = 8;
using RankTitles = std::array<RankTitle, Ranks>;

constexpr RankTitles FleetTitles = {{
    {"Ensign", "Ens."},
    {"2nd Lieutenant", "2nd Lt."},
    {"1st Lieutenant", "1st Lt."},
    {"Lieutenant Commander", "Lt. Com."},
    {"Commander", "Com."},
    {"Captain", "Cpt."},
    {"Commodore", "Cmd."},
    {"Admiral", "Adm."},
}};

constexpr RankTitles CoalitionTitles = {{
    {"Fähnrich", "Fhnr."},
    {"Leutnant", "Lt."},
    {"Oberleutnant", "OLt."},
    {"Kapitänleutnant", "KptLt."},
    {"Fregattenkapitän", "FKpt."},
    {"Kapitän", "Kpt."},
    {"Konteradmiral", "KAdm."},
    {"Admiral", "Adm."},
}};

constexpr RankTitles DedivezTitles = {{
    {"2nd Claw", "2nd Cl."},
    {"1st Claw", "1st Cl."},
    {"Fang", "Fng."},
    {"Warrior", "Warr."},
    {"First Warrior", "1st Warr."},
    {"Captain", "Cpt."},
    {"Warlord", "Wrl."},
    {"Great Warlord", "Gr.Wrl."},
}};

constexpr RankTitles TraderTitles = {{
    {"Trader", "Trd."},
    {"Merchant", "Merch."},
    {"Wholesaler", "Wh.s."},
    {"Councillor", "Counc."},
    {"Patrician", "Patr."},
    {"Tycoon", "Tyc."},
    {"Great Tycoon", "Gr.Tyc."},
    {"Trade Admiral", "Adm."},
}};

constexpr RankTitles RogueTitles = {{
    {"Adventurer", "Adv."},
    {"Rogue", "Rog."},
    {"Capo", "Capo"},
    {"Evil pirate", "Evl.P."},
    {"Dread pirate", "Drd.P."},
    {"Pirate captain", "Cpt."},
    {"Crime boss", "Boss"},
    {"Pirate Admiral", "Adm."},
}};

// The pointer leads into a constant table and stays valid; null means an unknown faction or a rank
// outside 1 to 8.
const RankTitle* FindRankTitle(int32_t faction, int32_t rank)
{
    if (rank < 1 || rank > Ranks) return nullptr;
    const RankTitles* titles = nullptr;
    switch (faction) {
    case 1:
    case 2: titles = &FleetTitles; break;
    case 3: titles = &CoalitionTitles; break;
    case 4: titles = &DedivezTitles; break;
    case 0:
    // Looks at the player's profession, whoever the title is asked for.
    case 5: titles = Player[PlayerF::Profession] == TraderProfession ? &TraderTitles : &RogueTitles; break;
    default: return nullptr;
    }
    return &(*titles)[rank - 1];
}

} // namespace

int32_t GetPlayerAge()
{
    int32_t age = GameDate / DaysPerYear + StartingAge;
    age -= AgeDrugYears(Player[PlayerF::AgeDrugDoses]);
    // Drops both the elapsed years and the doses, but comes before the profession's extra years,
    // so a veteran stays at 35 and others at 21.
    if (NoAging) age = StartingAge;
    const int32_t profession = Player[PlayerF::Profession];
    if (profession == 1 || profession == 3) age += VeteranProfessionExtraYears;
    return age;
}

std::string GetHeroPortraitFile()
{
    const std::string stem = PortraitStem(Player[PlayerF::Race], Player[PlayerF::Portrait]);
    if (stem.empty()) return {};
    // Enough doses at the start push the age below 0, an age no picture is drawn for.
    const int32_t age = GetPlayerAge();
    // On a date below 360, three doses leave 21 - 20 = 1, but four give 21 - 22 = -1. Without this
    // check the first band would accept that age.
    if (age < 0) return {};
    for (const AgeBand& band : AgeBands) {
        if (age <= band.highestAge) return stem + "_" + band.suffix + ".jpg";
    }
    return {};
}

int32_t GetExperienceForLevel(int32_t level)
{
    if (level >= 1 && level <= static_cast<int32_t>(EarlyLevelExperience.size())) {
        return EarlyLevelExperience[level - 1] / 2;
    }
    // The formula below would give negative values for these levels.
    if (level == 0 || level == -1) return 0;
    if (level > SaturatedLevel) return MaxInt32;
    // Continues the table, still doubled: level 8 gives 150000, halved to 75000.
    int64_t points = 300000LL * (static_cast<int64_t>(level) - 8) + 150000;
    // The factor is 1 at level 15 and grows from there: level 16 gives 2550000 * 2 / 2 = 2550000.
    // The result first passes the 32-bit range at level 131, hence the wide type.
    if (level >= 15) points *= static_cast<int64_t>(level) - 14;
    return Clamp32(points / 2);
}

std::string GetRankName(int32_t faction, int32_t rank)
{
    // The null check must come first, as a missing title has no name to read.
    const RankTitle* title = FindRankTitle(faction, rank);
    return title ? title->name : "";
}

std::string GetRankShortName(int32_t faction, int32_t rank)
{
    const RankTitle* title = FindRankTitle(faction, rank);
    return title ? title->shortName : "";
}
