/*
 * Turns the player's record into text for the status screen and keeps the kill counters that this
 * text reads. BuildCareerSummary and CriminalFlagsLine only read game state; CountDestroyedShip is
 * the writer. Both sides reach the counters by an offset from KillsSizeClass1, so the order of
 * those record fields matters to each of them.
 */
#include "crew/PersonalStatus.h"

#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"

#include <iterator>

namespace {
constexpr int32_t CivilRole = 2;
constexpr int32_t LargestSize = 5;
// A count of exactly 100,000,000 is still printed as a number; one unit more gives the "more than"
// sentence.
constexpr int32_t CargoCountShown = 100'000'000;
constexpr int32_t FlagsForEverywhere = 4;

std::string Number(int32_t field) { return std::to_string(Player[field]); }
} // namespace

std::string BuildCareerSummary()
{
    const int32_t faction = Player[PlayerF::Faction];
    std::string text = "During your career you were known as \"" +
                       GetRankName(faction, Player[PlayerF::Rank]) + " " + PlayerName +
                       "\". You successfully completed " + Number(PlayerF::MissionsCompleted) + " missions.";
    static constexpr const char* Kinds[] = {" corvette(s),", " destroyer(s),", " cruiser(s),", " battleship(s),",
                                            " freighter (s)."};
    text += " You\u00b4ve been able to destroy " + Number(PlayerF::KillsSizeClass1) + " fighter(s),";
    // Reads the fields behind the fighters' one: n = 0 is offset 1, the corvettes, and n = 4 is
    // offset 5, the freighters. Kinds must keep the order of the record's fields.
    for (int32_t n = 0; n < int32_t(std::size(Kinds)); ++n)
        text += " " + Number(PlayerF::KillsSizeClass1 + 1 + n) + Kinds[n];
    if (Player[PlayerF::CargoTraded] <= CargoCountShown)
        text += " Within all this time you\u00b4ve traded " + Number(PlayerF::CargoTraded) + " unit(s) of cargo.";
    else
        text += " Within all this time you\u00b4ve traded more than 100 million units of cargo.";
    if (faction != 0) {
        // The range check guards the table index; a faction outside it leaves the name empty.
        const std::string side = faction > 0 && faction < FactionSlots ? FactionNames[faction][Fac::TextShortName] : "";
        text += " Due to your help the " + side + " could successfully complete " + Number(PlayerF::AttacksWon) +
                " ostrand operation(s) and fight back " + Number(PlayerF::AttacksRepelled) + " ostrand(s).";
    } else {
        text += " You are a civilian and not part of any of the warring factions. You are free to join the fleet of "
                "a faction at any governors office.";
    }
    return text;
}

std::string CriminalFlagsLine()
{
    std::string line;
    int32_t flags = 0;
    for (int32_t f = Fac::Federation; f <= Fac::OwnFaction; ++f) {
        if (Factions[f][Fac::Exists] <= 0 || Factions[f][Fac::CriminalFlag] <= 0) continue;
        // The separator goes in front of every name but the first.
        line += (flags++ ? ", " : "") + FactionNames[f][Fac::TextShortName];
    }
    if (flags == 0) return "No criminal flag";
    return flags >= FlagsForEverywhere ? "Everywhere" : line;
}

void CountDestroyedShip(int32_t shipClass)
{
    // A civil ship of size 1 falls through to the size classes and counts as a fighter. A ship
    // that is not civil and has a size outside 1 to 5 is not counted, which keeps the index inside
    // the five counters.
    const int32_t size = GetShipClassValue(shipClass, ShipAttr::SizeClass);
    if (GetShipClassValue(shipClass, ShipAttr::Role) == CivilRole && size > 1)
        Player[PlayerF::CivilKills] += 1;
    else if (size >= 1 && size <= LargestSize)
        Player[PlayerF::KillsSizeClass1 + size - 1] += 1;
}
