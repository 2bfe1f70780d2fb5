/*
 * Turns the game's data into short English phrases and writes them as groff string definitions.
 * The names the marks use are checked first; then a new game is started for each pairing of
 * playable faction and profession, and what those starts show is gathered into sets. The sets,
 * together with the shipyards' offers, are joined into phrases keyed by fact name. A list that
 * comes out empty raises an exception instead of giving a broken sentence. The starts work on
 * global game state, so whatever a caller still needs from that state must be read beforehand.
 */
#include "manual/ManualFacts.h"

#include "crew/CareerProgress.h"
#include "manual/GroffText.h"
#include "shell/Screen_SelectProfessionPages.h"
#include "shell/Screen_SelectRace.h"
#include "ships/ShipPurchase.h"
#include "simulation/NewCaptain.h"
#include "state/GameData_Ships.h"
#include "state/ProfessionStart.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The size class a ship must have exactly to be named among the yards' battleships; other sizes
// are passed over.
constexpr int32_t BattleshipSize = 5;

// Never returns, so callers may go on as if the data fitted. The message spells out the groff
// string, which can be searched for in the chapters.
[[noreturn]] void DataNoLongerFits(const std::string& fact, const std::string& why)
{
    throw std::runtime_error("the manual's fact " + fact + " no longer fits the game's data (" + why +
                             "): rewrite the sentences that set \\*[fact-" + fact + "]");
}

// "a", "a and b", "a, b and c"; an empty list is an error of the fact.
std::string Listed(const std::string& fact, const std::vector<std::string>& items)
{
    if (items.empty()) DataNoLongerFits(fact, "nothing to name");
    std::string phrase = items.front();
    for (size_t i = 1; i < items.size(); ++i) phrase += (i + 1 == items.size() ? " and " : ", ") + items[i];
    return phrase;
}

// 0 gives "no", as in "no lives", 40 gives "forty" and 42 "forty-two"; numbers below 0 or above 99
// come out as digits.
std::string NumberWord(int32_t n)
{
    static const char* const Ones[] = {"no",      "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    // The first two entries only hold the places of 0 and 1, since numbers below 20 are taken from
    // Ones.
    static const char* const Tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 20) return Ones[n];
    return std::string(Tens[n / 10]) + (n % 10 ? std::string("-") + Ones[n % 10] : "");
}

// The number indexes the table unchecked, so it must be a valid faction.
std::string FactionPhrase(int32_t faction)
{
    return "the " + FactionNames[faction][Fac::TextLongName];
}

// "fleet traders" from the profession's button caption.
std::string ProfessionPlural(int32_t profession)
{
    std::string name = GetProfessionButtonCaption(profession, false);
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char beyond ASCII may be.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name + "s";
}

// Ascending by faction number, both ends of the range included.
std::vector<int32_t> PlayableFactions()
{
    std::vector<int32_t> factions;
    for (int32_t faction = Fac::Federation; faction <= Fac::Dedivez; ++faction)
        if (IsPlayableFaction(faction)) factions.push_back(faction);
    return factions;
}

// What new games of every profession in every playable faction show at their start.
struct NewGameStarts {
    std::map<int32_t, std::set<int32_t>> independentIn;  // profession: the factions where it begins independent
    std::set<int32_t> systemOwners;
    // The largest number of systems found in any one start.
    int32_t systems = 0;
};

// Each start replaces the Player and StarSystems contents read here, so a start's results are
// collected before the next one begins. One failed start ends the whole reading with its error.
NewGameStarts ReadNewGameStarts()
{
    NewGameStarts starts;
    for (int32_t faction : PlayableFactions())
        for (int32_t profession = Profession::First; profession <= Profession::Last; ++profession) {
            const DataFileStatus status = StartNewGameHeadless({.faction = faction, .profession = profession});
            if (!status.Ok()) throw std::runtime_error(status.error);
            // A captain counts as independent when the game has put him in another faction than
            // the one asked for.
            if (Player[PlayerF::Faction] != faction) starts.independentIn[profession].insert(faction);
            int32_t systems = 0;
            for (int32_t s = 1; s <= LastSystem; ++s) {
                if (StarSystems[s][Sys::Exists] <= 0) continue;
                ++systems;
                starts.systemOwners.insert(StarSystems[s][Sys::Owner]);
            }
            // The maximum, not a sum: starts with 40 and 42 systems would give 42.
            starts.systems = std::max(starts.systems, systems);
        }
    return starts;
}

// A set runs in ascending order, so the phrases follow the faction numbers and not the order in
// which the factions were found.
std::vector<std::string> FactionPhrases(const std::set<int32_t>& factions)
{
    std::vector<std::string> phrases;
    for (int32_t faction : factions) phrases.push_back(FactionPhrase(faction));
    return phrases;
}

// Keep these in step with the keys ManualFactTexts fills: marks are checked against this list, but
// the definitions are written from that map. A name found only here would pass the check and never
// be defined.
const char* const FactNames[] = {
    "playable-factions",    "unplayable-factions", "system-count",     "start-owners",
    "landless-factions",    "member-professions",  "independent-professions", "independent-factions",
    "member-factions",      "battleship-yards",    "yard-battleships", "lives-per-level",
};

} // namespace

// Built on the first call and kept, so the reference stays valid for later callers.
const std::vector<std::string>& ManualFactNames()
{
    static const std::vector<std::string> names(std::begin(FactNames), std::end(FactNames));
    return names;
}

std::map<std::string, std::string> ManualFactTexts()
{
    const NewGameStarts starts = ReadNewGameStarts();
    std::map<std::string, std::string> facts;

    std::set<int32_t> playable, unplayable;
    for (int32_t faction = Fac::Federation; faction <= Fac::Dedivez; ++faction)
        (IsPlayableFaction(faction) ? playable : unplayable).insert(faction);
    facts["playable-factions"] = Listed("playable-factions", FactionPhrases(playable));
    facts["unplayable-factions"] = Listed("unplayable-factions", FactionPhrases(unplayable));
    facts["system-count"] = NumberWord(starts.systems);
    facts["start-owners"] = Listed("start-owners", FactionPhrases(starts.systemOwners));
    std::set<int32_t> landless;
    // The faction range bounds this list, while start-owners names whatever owner the systems
    // held.
    for (int32_t faction = Fac::Federation; faction <= Fac::Dedivez; ++faction)
        if (!starts.systemOwners.count(faction)) landless.insert(faction);
    facts["landless-factions"] = Listed("landless-factions", FactionPhrases(landless));

    std::vector<std::string> members, independents;
    std::set<int32_t> independentFactions;
    for (int32_t profession = Profession::First; profession <= Profession::Last; ++profession) {
        // Beginning independent in a single faction is enough to move a profession out of the
        // members, so the two lists never share one.
        const auto independent = starts.independentIn.find(profession);
        (independent == starts.independentIn.end() ? members : independents).push_back(ProfessionPlural(profession));
        if (independent != starts.independentIn.end())
            independentFactions.insert(independent->second.begin(), independent->second.end());
    }
    // The playable factions in which no profession begins independent. If there are none, Listed
    // raises the error.
    std::set<int32_t> memberFactions;
    for (int32_t faction : playable)
        if (!independentFactions.count(faction)) memberFactions.insert(faction);
    facts["member-professions"] = Listed("member-professions", members);
    facts["independent-professions"] = Listed("independent-professions", independents);
    facts["independent-factions"] = Listed("independent-factions", FactionPhrases(independentFactions));
    facts["member-factions"] = Listed("member-factions", FactionPhrases(memberFactions));

    // The yards a captain meets are those of the playable factions: an own faction's yards sell its
    // founder's classes.
    std::set<int32_t> battleshipYards;
    // A vector with a search before each insertion keeps the order in which the yards offer the
    // classes and drops one that several yards sell.
    std::vector<std::string> battleships;
    for (int32_t faction : playable)
        for (int32_t shipClass : GetShipyardOffers(faction)) {
            if (shipClass == NoShipClass) continue;
            // Tested before the size, so a carrier of any size in a playable faction's yard stops
            // the facts.
            if (GetShipClassValue(shipClass, ShipAttr::Carrier) > 0)
                DataNoLongerFits("yard-battleships", "a yard sells the carrier " + GetShipClassName(shipClass));
            if (GetShipSizeClass(shipClass) != BattleshipSize) continue;
            battleshipYards.insert(faction);
            if (std::find(battleships.begin(), battleships.end(), "the " + GetShipClassName(shipClass)) == battleships.end())
                battleships.push_back("the " + GetShipClassName(shipClass));
        }
    facts["battleship-yards"] = Listed("battleship-yards", FactionPhrases(battleshipYards));
    facts["yard-battleships"] = Listed("yard-battleships", battleships);
    facts["lives-per-level"] = NumberWord(LivesPerLevel) + (LivesPerLevel == 1 ? " life" : " lives");
    return facts;
}

void WriteManualFacts(const ManualMarks& marks, const fs::path& out)
{
    // Checked before the file is opened and any game started, so a misspelt name costs no work and
    // leaves an earlier facts.ms as it was.
    for (const NamedMark& mark : marks.facts)
        if (std::find(ManualFactNames().begin(), ManualFactNames().end(), mark.name) == ManualFactNames().end())
            throw std::runtime_error(mark.place.Describe() + ": the generator knows no fact " + mark.name);
    std::ofstream file(out / "facts.ms");
    file << ".\\\" The facts of the game's data that the chapters set, \\*[fact-NAME], written by the manual generator.\n";
    // A definition ends with its line; GroffText turns line breaks into spaces, which keeps each
    // phrase whole. All facts are written, whether or not a mark names them.
    for (const auto& [name, text] : ManualFactTexts()) file << ".ds fact-" << name << " " << GroffText(text) << "\n";
    // A failed opening leaves the stream in its failed state through the writes, so it is reported
    // here too.
    if (!file) throw std::runtime_error("cannot write " + (out / "facts.ms").string());
}
