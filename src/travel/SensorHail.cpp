/*
 * Lets the player talk to a ship on the sensors and shows what its captain says. HailContact
 * checks the contact, marks it as hailed and picks an answer function by the contact's kind; that
 * function returns an Answer with picture and text, shown in one message. Clues are counted and
 * hideouts revealed while the answer is still being made. A hidden treasure is handled
 * differently: the answer only carries a flag, and PlaceHiddenTreasure changes the system after
 * the message.
 */
#include "travel/SensorHail.h"

#include "shell/MessageBoxService.h"
#include "simulation/HiddenLocations.h"
#include "simulation/MissionKinds.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/PatrolScan.h"
#include "travel/TravelScreenService.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t CluesWorthAsking = 10;  // below this many clues a captain may still help
// Answers 1 to 10 are the rows of TraderGossip, 11 and 12 the two special ones below. A new gossip
// row means raising this total and moving both special numbers up.
constexpr int32_t TraderAnswers = 12;
constexpr int32_t TreasureFleetAnswer = 11;
constexpr int32_t HiddenTreasureAnswer = 12;
constexpr int32_t TreasureSlot = 1;       // the hidden location the treasure takes the place of

constexpr const char* NoUsefulInformation = " You do not get any useful information. Try contacting someone else.";

struct Gossip {
    const char* spoken;  // said in double quotation marks before the rest, or null
    // Starts with its own blank when spoken is set, because nothing is put between the closing
    // quotation mark and this text.
    const char* rest;
};
const Gossip TraderGossip[] = {
    {"Do not hurt me! Pleaseee! ... Oh, my mistake, you are no pirate - are you?", NoUsefulInformation},
    {"Who dares to contact me? I do not have any iddle time. I have to check the stock markets.", NoUsefulInformation},
    {"As if it wasn\u00b4t already bad enough what\u00b4s happening with the stocks today. What do you want?",
     NoUsefulInformation},
    {"Really, I am busy. What do you want?", NoUsefulInformation},
    {nullptr, "He does not answer your call. You do not get any useful information. Try contacting someone else."},
    {nullptr, "You exchange some gossip with the other ship, but you do not get any useful information. Try contacting "
              "someone else."},
    {nullptr, "Your call is not answered. Obviously the captain of this ship has no interest talking to you. Try "
              "someone else."},
    {nullptr, "There are some interferences from the local sun and you cannot contact the other ship."},
    {nullptr, "Although the captain of the other ship is very polite, he does not has or wants to share useful "
              "information."},
    {nullptr, "You get to know some of the latest gossip, but no really useful information."},
};

struct Answer {
    std::string picture;
    std::string text;
    bool hiddenTreasure = false;  // the treasure is placed once the answer has been read
};

int32_t PlayerFaction() { return Player[PlayerF::Faction]; }

bool AtWarWithPlayer(int32_t faction)
{
    // The war is read from the row of the player's faction, so both numbers are checked before
    // either is used as an index. A ship of the player's own faction never counts as an enemy.
    const int32_t own = PlayerFaction();
    return faction != own && faction >= 0 && faction <= LastFaction && own >= 0 && own <= LastFaction &&
           Factions[own][Fac::AtWar(faction)] > 0;
}

bool FlagsPlayer(int32_t faction)
{
    // Read from the contact's row, the other way round from the war check: what counts is whether
    // that faction has flagged the player.
    return faction >= 0 && faction <= LastFaction && Factions[faction][Fac::CriminalFlag] > 0;
}

std::string FactionText(int32_t faction, int entry)
{
    return faction >= 0 && faction <= LastFaction ? FactionNames[faction][entry] : "";
}

// The Dedivez fly their own ships, and so does the player's own faction when it took their side.
bool FliesDedivezShips(int32_t faction)
{
    return faction == Fac::Dedivez || (faction == Fac::OwnFaction && Factions[Fac::OwnFaction][Fac::OwnSide] == Fac::Dedivez);
}

// What a captain says about the person an active Bounty or Abduction in this system is after;
// false when no such hunt runs here or enough is known already.
bool AskForClue(std::string& text)
{
    TDataRow& mission = ActiveMission;
    const int32_t kind = mission[Mission::Kind];
    if (mission[Mission::Present] < 1 || (kind != MissionKind::Bounty && kind != MissionKind::Abduction) ||
        mission[Mission::TargetSystem] != PlayerShip[Ship::System] || mission[Mission::Clues] >= CluesWorthAsking)
        return false;
    // The clue is counted before its text is shown. A player with 9 clues gets to 10 here, and the
    // next captain he hails passes over the hunt and gives his ordinary answer.
    if (PlayerHasAbility(Ability::Intelligence)) {
        mission[Mission::Clues] += 1;
        text = "You get to know some useful information regarding the whereabouts of your bounty target (your chance "
               "to find him is increased).";
    } else {
        // Nothing is counted here, yet the function still returns true: the refusal replaces the
        // captain's ordinary answer, so gossip and treasure news are not reached either.
        text = "You try to get some information regarding the whereabouts of your bounty target, but the captain of "
               "the other ship does not seem to want to help you (you need the skill \"intelligence\" from the "
               "bounty-hunter profession).";
    }
    return true;
}

std::string TreasureFleetRumour()
{
    // A value outside the systems names no place, and the captain then only passes on the general
    // rumour.
    const int32_t system = Player[PlayerF::TreasureFleetSystem];
    if (system >= 1 && system <= LastSystem)
        return "The captain is just returning from the " + SystemNames[system][Sys::TextName] +
               " system and tells you that the officials there were making preparations for the arrival of the "
               "treasure fleet, which should right now pass this system.";
    return "The captain tells you that there are rumors that the treasure fleet of the Federation is preparing for "
           "another journey.";
}

std::string TraderText(int32_t faction, bool& hiddenTreasure)
{
    // The order decides which answer wins. Enemies and factions that have flagged the player give
    // nothing, a running hunt comes next, and only then is an answer drawn by chance.
    if (AtWarWithPlayer(faction))
        return "You do not get a response, but you catch up a distress call from the target calling reinforcements.";
    if (FlagsPlayer(faction))
        return "You do not get a response, but the ship starts his engines and tries to get away from you.";
    std::string clue;
    if (AskForClue(clue)) return clue;
    // Relies on Random giving 0 to 11, which makes 1 to 12. The two special picks must return
    // before the table is read, since pick 10 already uses its last row, index 9.
    const int32_t pick = Random(TraderAnswers) + 1;
    if (pick == TreasureFleetAnswer) return TreasureFleetRumour();
    if (pick == HiddenTreasureAnswer) {
        // Only noted here: placing the treasure now would redraw the system before the player has
        // read about it.
        hiddenTreasure = true;
        return "Talking to the captain you get to know the location of a hidden treasure in this system.";
    }
    const Gossip& gossip = TraderGossip[pick - 1];
    return gossip.spoken ? "\"" + std::string(gossip.spoken) + "\"" + gossip.rest : gossip.rest;
}

Answer TraderAnswer(const TDataRow& contact)
{
    const int32_t faction = contact[Radar::Faction];
    Answer answer{FliesDedivezShips(faction) ? "Dedivez_Crewman.jpg" : "Trader.jpg", ""};
    // TraderText sets the flag through a reference into this same answer, so text and flag always
    // belong together.
    answer.text = TraderText(faction, answer.hiddenTreasure);
    return answer;
}

// The war as a fellow officer reports it, in the order of the factions.
std::string WarReport(int32_t contactFaction)
{
    std::vector<int32_t> enemies;
    for (int32_t f = Fac::Federation; f <= LastFaction; ++f)
        if (AtWarWithPlayer(f)) enemies.push_back(f);
    // Both endings of the report close the quotation mark that MilitaryText opened before the
    // officer's greeting.
    if (enemies.empty())
        return " Right now we are at peace with all other factions, but I am sure this won\u00b4t be for long.\"";
    std::string report = FliesDedivezShips(contactFaction) ? " God bless the Emperor! We are at war with the "
                                                           : " Please be careful. We are at war with the ";
    for (size_t n = 0; n < enemies.size(); ++n) {
        // The last name is joined with "and the", those before it with commas: three enemies read
        // "A, B and the C", two read "A and the B".
        if (n > 0) report += n + 1 == enemies.size() ? " and the " : ", ";
        report += FactionText(enemies[n], Fac::TextShortName);
    }
    return report + "\"";
}

std::string MilitaryText(int32_t faction)
{
    if (AtWarWithPlayer(faction))
        return "You are at war with the " + FactionText(faction, Fac::TextLongName) +
               " and as you expected you do not get a response from the vessel.";
    if (FlagsPlayer(faction))
        return "You are a known criminal in the " + FactionText(faction, Fac::TextLongName) +
               " and you do not want to attract unwanted attention.";
    std::string clue;
    if (AskForClue(clue)) return clue;
    // Checked after the clue, so even a foreign officer can help with a hunt. Below this line the
    // ship is one of the player's own faction, as the greeting by rank and the war report require.
    if (faction != PlayerFaction()) return "You do not get a response from the foreign military ship.";
    return "\"" + GetRankName(PlayerFaction(), Player[PlayerF::Rank]) + " " + PlayerName +
           "! How can we assist you, Sir?" + WarReport(faction);
}

Answer MilitaryAnswer(const TDataRow& contact)
{
    const int32_t faction = contact[Radar::Faction];
    return {FliesDedivezShips(faction) ? "Dedivez_Pilot.jpg" : "Fedpilot1.jpg", MilitaryText(faction)};
}

// A captain of the pirates' own kind: an outlaw, or the ruler of the pirates' faction.
bool PlayerIsOutlaw()
{
    // Unlike FlagsPlayer, which asks about the contact's faction alone, a flag with any one
    // faction from the Federation to the Dedivez is enough here.
    if (PlayerFaction() == Fac::OwnFaction) return true;
    for (int32_t f = Fac::Federation; f <= Fac::Dedivez; ++f)
        if (Factions[f][Fac::CriminalFlag] != 0) return true;
    return false;
}

Answer PirateAnswer()
{
    Answer answer{"PiratePilot.jpg", "You do not get a response."};
    if (!PlayerIsOutlaw()) return answer;
    const int32_t system = PlayerShip[Ship::System];
    // Revealing changes the system at once, so the view is redrawn before the message appears. The
    // tip counts once, however many hideouts the call reports.
    if (RevealHiddenHideouts(system) > 0) {
        answer.text = "While exchanging some gossip, the pirate captain gives you the coordinates of a pirate hideout "
                      "in this system.";
        Player[PlayerF::HideoutTips] += 1;
        DrawSystemView(1, system);
    } else {
        answer.text = "You exchange some gossip with the fellow pirate.";
    }
    return answer;
}

// The treasure takes the first hidden location's place, unless the ship is there or the player's
// own fleet waits there; then it needs another free place.
void PlaceHiddenTreasure()
{
    const int32_t system = PlayerShip[Ship::System];
    if (system < 1 || system > LastSystem) return;
    TDataRow& first = Spawns[system][TreasureSlot];
    // Hidden places have negative location numbers, so -1 means the ship is at the first one.
    // Clearing that place must come before AddSpawn, which can then find room even if all places
    // were taken.
    if (PlayerShip[Ship::Location] != -TreasureSlot && first[Spawn::Type] != Spawn::OwnFleet) first[Spawn::Present] = 0;
    const int32_t slot = AddSpawn(system);
    // Without a valid place number no type is written, so no other entry is overwritten.
    if (slot > 0) Spawns[system][slot][Spawn::Type] = Spawn::Treasure;
    DrawSystemView(1, system);
}

} // namespace

void HailContact(int32_t contact)
{
    if (contact < 1 || contact > LastRadarContact) return;
    TDataRow& row = RadarContacts[contact];
    if (row[Radar::Hailed] == 1) {
        ShellScreens().ShowInformation("N/A", "You have already communicated with this vessel.");
        return;
    }
    // Set before the answer is made, so one contact cannot be hailed again for a second clue or
    // treasure. A contact of an unknown kind is marked too, but shows no message.
    row[Radar::Hailed] = 1;
    Answer answer;
    switch (row[Radar::Kind]) {
    case Radar::KindCivilian: answer = TraderAnswer(row); break;
    case Radar::KindMilitary: answer = MilitaryAnswer(row); break;
    case Radar::KindPirate: answer = PirateAnswer(); break;
    default: return;
    }
    ShellScreens().ShowPictureMessage(answer.picture, "Communicating", answer.text);
    if (answer.hiddenTreasure) PlaceHiddenTreasure();
}
