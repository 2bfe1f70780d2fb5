/*
 * Keeps the fixed wording, logo names and ship names of the profession choice in constant tables
 * and looks them up by profession number. Two page tables, one for human captains and one for the
 * alien race, and one table of looks share the same row order, so the number less
 * Profession::First picks the row in each. All four getters check the number through LookOf first,
 * so a new profession needs a row in all three tables. Nothing here is changed at run time, so the
 * getters can be called in any order.
 */
#include "shell/Screen_SelectProfessionPages.h"

#include "state/ProfessionStart.h"
#include "state/records/FactionRecord.h"

namespace {

constexpr const char* FleetTraderText =
    "Although part of the military - but still a freelancer -, the fleet trader is an expert at buying "
    "and selling merchandise in the relatively safety behind the front lines. He knows where prices are "
    "best and the fastest and safest routes to take. He tries to avoid any fights, but - if required - "
    "he can keep his own until fighter support from the next carrier or base arrives. As a fleet trader "
    "you are a couple of years older, but start off with a larger ship (a corvette).";
constexpr const char* FreeTraderText =
    "The free trader is an adventurer gifted at the risky but profitable business of bringing vital "
    "materials to systems near the front lines. While still blessed with trading skills, he is able to "
    "stand his own against hostile encounters.  Not being part of any faction means that borders and "
    "front lines are not stopping him from exploiting a profitable trading route. Everybodies friend is "
    "... everybodies friend, right?";
// Replaces FreeTraderText in the second row of AlienPages. The other five descriptions are shared
// by both page tables, so an edit to one of them shows for both races.
constexpr const char* CombatTraderText =
    "The free trader is an adventurer gifted at the risky but profitable business of bringing vital "
    "materials to systems near the front lines. While still blessed with trading skills, he is able to "
    "stand his own against hostile encounters.  Dedivez combat traders start off as a member of the "
    "fleet and are not truly independent like their human counterparts.";
constexpr const char* FleetOfficerText =
    "Simliar to the famous buccaneers of the carribeans in the 19th century, each faction has it´s own "
    "corps of freelance captains, which are still part of the fleet, but wage war on their own costs and "
    "terms. Officers are trained in combat and perfect for fulfilling missions, joining big battles or "
    "even commanding battleships and conquering systems. As a fleet officer you are a couple of years "
    "older, but start off with a larger ship (a corvette).";
constexpr const char* BountyHunterText =
    "Bounty hunters are dedicated officers that track down and arrest criminals. Your skills make it "
    "possible for you to track down VIPs over long distances or even bust a pirate hideout. Though "
    "primarily involved in combat, you can also engage in some light trading. You are a real "
    "jack-of-all-trades. Later you might want to join the fleet and gain the skill required to conquer "
    "whol space systems.";
constexpr const char* DroskerText =
    "Rezudari are illegal traders on the black market. You know how to avoid government officials, the "
    "locations of secret pirate trading posts and hideouts, and you’ll make a hefty profit if you "
    "skillfully navigate the risks involved.";
constexpr const char* PirateText =
    "Pirates are independent combatants plundering on their own. You will have access to hidden outposts "
    "and laws mean nothing to you as you raid merchant ships or - later - even whole planets! Later you "
    "might be able to found your own pirate empire and ... eventually and with a lot of work and luck "
    "... rule the galaxy!";

// Combat skills: 4 Focus beam, 5 Scattergun, 6 Target lock, 7 Discipline, 10 Taunt, 11 Flee,
// 12 Tractor beam, 13 Evil taunt, 16 EMP, 18 Recharge, 22 Focused shield, 26 Evading,
// 27 Shield boost, 38 Ace, 45 Precognition. Abilities: 1 Trader, 9 Criminalistics, 11 Tracking,
// 16 Rewards, 19 Rumors, 21 Disguise, 23 Street rules, 27 Syndicate, 29 Clean record.
// The commas belong to the captions, so that each line reads as a list.
constexpr ProfessionPage HumanPages[] = {
    {"Fleet trader", FleetTraderText,
     {{{"Flee,", 11}, {"Taunt,", 10}, {"Shield boost,", 27}, {"Evading", 26}}},
     {{{"Trader,", -1}, {"Criminalistics", -9}, {"", 0}}}},
    {"Free Trader", FreeTraderText,
     {{{"Flee,", 11}, {"Focused shield,", 22}, {"Discipline", 7}, {"Evading", 26}}},
     {{{"Trader", -1}, {"Criminalistics", -9}, {"", 0}}}},
    {"Fleet officer", FleetOfficerText,
     {{{"Taunt,", 10}, {"Target lock,", 6}, {"Focus beam,", 4}, {"Ace", 38}}},
     {{{"Rewards,", -16}, {"Rumors", -19}, {"", 0}}}},
    {"Bounty-hunter", BountyHunterText,
     {{{"Target lock,", 6}, {"Ace,", 38}, {"Tractor beam,", 12}, {"Scattergun", 5}}},
     {{{"Rewards", -16}, {"Tracking", -11}, {"", 0}}}},
    {"Drosker", DroskerText,
     {{{"Flee,", 11}, {"Recharge,", 18}, {"Evil taunt", 13}, {"", 0}}},
     {{{"Syndicate,", -27}, {"Clean record,", -29}, {"Street rules", -23}}}},
    {"Pirates", PirateText,
     {{{"Flee,", 11}, {"Tractor beam,", 12}, {"EMP,", 16}, {"Evil taunt", 13}}},
     {{{"Syndicate,", -27}, {"Disguise,", -21}, {"", 0}}}},
};

// Rows must stay in the order of HumanPages, because GetProfessionPage uses one index for both
// tables. Each alien page lists Precognition (45), and unused places are filled with an empty
// caption and id 0 rather than left out, so a page has four skill and three ability entries
// whatever the profession.
constexpr ProfessionPage AlienPages[] = {
    {"Fleet trader", FleetTraderText,
     {{{"Flee,", 11}, {"Shield Boost,", 27}, {"Precognition", 45}, {"", 0}}},
     {{{"Trader", -1}, {"Criminalistics", -9}, {"", 0}}}},
    {"Combat Trader", CombatTraderText,
     {{{"Flee,", 11}, {"Recharge,", 18}, {"Precognition", 45}, {"", 0}}},
     {{{"Trader", -1}, {"Criminalistics", -9}, {"", 0}}}},
    {"Fleet officer", FleetOfficerText,
     {{{"Target lock,", 6}, {"Ace,", 38}, {"Precognition", 45}, {"", 0}}},
     {{{"Rumors", -19}, {"", 0}, {"", 0}}}},
    {"Bounty-hunter", BountyHunterText,
     {{{"Target lock,", 6}, {"Ace,", 38}, {"Precognition", 45}, {"", 0}}},
     {{{"Rumors", -19}, {"", 0}, {"", 0}}}},
    {"Drosker", DroskerText,
     {{{"Precognition,", 45}, {"Flee,", 11}, {"", 0}, {"", 0}}},
     {{{"Syndicate,", -27}, {"Clean record,", -29}, {"Street rules", -23}}}},
    {"Pirates", PirateText,
     {{{"Flee,", 11}, {"Tractor beam,", 12}, {"EMP,", 16}, {"Precognition", 45}}},
     {{{"Syndicate,", -27}, {"Disguise,", -21}, {"", 0}}}},
};

// Captions and logo stems depend on the captain's race, while the ship name depends on the
// faction, so the three human factions can share a caption and still differ in ship.
struct ProfessionLookRow {
    const char* humanCaption;
    const char* alienCaption;
    const char* humanStem;
    const char* alienStem;
    // The column is the faction number less one. A change to a start ship in the start table does
    // not reach these names, so both have to be edited together.
    std::array<const char*, 4> startShips;  // factions 1..4; the class comes from the start table
};

// One row per profession in the order of the page tables. The button captions are separate from
// the page titles: the sixth button says "Pirate" while its page is headed "Pirates".
constexpr ProfessionLookRow Looks[] = {
    {"Fleet trader", "Fleet trader", "Trader", "DedivezTrader",
     {"Shadowcat", "Shadowcat", "Merchantman", "Naragh"}},
    {"Free trader", "Combat trader", "CombatTrader", "DedivezCombatTrader",
     {"Orion II shuttle", "Starwolf fighter", "Orion II shuttle", "Galardor fighter"}},
    {"Fleet officer", "Fleet officer", "Mercenary", "DedivezWarrior",
     {"Paladin", "Thug", "Shadowcat", "Naragh"}},
    {"Bounty hunter", "Bounty hunter", "BountyHunter", "DedivezBountyHunter",
     {"Dart fighter", "Stargun fighter", "Stargun fighter", "Zzlaragh fighter"}},
    {"Drosker", "Drosker", "Drosker", "DedivezDrosker",
     {"Starwolf fighter", "Starwolf fighter", "Starwolf fighter", "Galardor fighter"}},
    {"Pirate", "Pirate", "Pirate", "DedivezPirate",
     {"Black widow fighter", "Black widow fighter", "Black widow fighter", "Galardor"}},
};

// Indexed by the value of LogoLook, so the order must match Normal, MouseOver, Selected.
constexpr const char* LogoSuffix[] = {"Logo.jpg", "LogoMouseOver.jpg", "LogoON.jpg"};

// The shared range check: a null result means that the profession is outside the tables, and
// callers turn it into their own empty answer.
const ProfessionLookRow* LookOf(int32_t profession)
{
    if (profession < Profession::First || profession > Profession::Last) return nullptr;
    // Profession 1 gives row 0 and profession 6 gives row 5.
    return &Looks[profession - Profession::First];
}

} // namespace

// Returns a pointer into a constant table that lasts as long as the program, so the caller must
// not free it and may keep it.
const ProfessionPage* GetProfessionPage(int32_t profession, bool alienRace)
{
    // The row of looks itself is not needed; the call only proves that the index below stays
    // inside either page table.
    if (!LookOf(profession)) return nullptr;
    return &(alienRace ? AlienPages : HumanPages)[profession - Profession::First];
}

std::string GetProfessionButtonCaption(int32_t profession, bool alienRace)
{
    const ProfessionLookRow* look = LookOf(profession);
    if (!look) return "";
    // The text is copied into a std::string, which is why the failing case above returns "" and
    // not a null pointer.
    return alienRace ? look->alienCaption : look->humanCaption;
}

// Joins a race stem and a suffix into a file name. Profession 2 for the alien race with MouseOver
// gives "DedivezCombatTrader" + "LogoMouseOver.jpg", that is
// "DedivezCombatTraderLogoMouseOver.jpg".
std::string GetProfessionLogo(int32_t profession, bool alienRace, LogoLook logo)
{
    const ProfessionLookRow* look = LookOf(profession);
    if (!look) return "";
    // The stem has to become a std::string first, since two plain character pointers cannot be
    // added.
    return std::string(alienRace ? look->alienStem : look->humanStem) + LogoSuffix[int(logo)];
}

std::string GetStartShipCaption(int32_t profession, int32_t faction)
{
    const ProfessionLookRow* look = LookOf(profession);
    // Both numbers are checked before the ship array is indexed; a new game without a faction yet
    // gets an empty name.
    if (!look || faction < Fac::Federation || faction > Fac::Dedivez) return "";
    // Profession 4 with faction 4 reads row 3, column 3: "Zzlaragh fighter".
    return look->startShips[size_t(faction - Fac::Federation)];
}
