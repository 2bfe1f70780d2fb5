/*
 * Lets the fleet of ManagedSystem report, grow by one battlegroup level, or open a siege on a
 * neighbouring system. The report and the attack order take their targets from the same search
 * through the system's wormholes, so the systems named in the one are those offered in the other
 * while the state is unchanged. The fleet itself is a level and a target stored in the system's
 * row. A siege of the home system blocks the attack order but not the upgrade.
 */
#include "ships/FleetOrders.h"

#include "shell/MessageBoxService.h"
#include "ships/OwnFaction.h"
#include "simulation/FactionWar.h"
#include "simulation/WorldMessages.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryScreenService.h"
#include "travel/TravelScreenService.h"

#include <iterator>

namespace {

// An upgrade adds 1 to the stored level, so the groups must stay consecutive and in rising order
// of strength.
constexpr int32_t DestroyerGroup = 1, CruiserGroup = 2, BattleshipGroup = 3;
constexpr int32_t UpgradeStepPrice = 5'000'000;  // times the present level
constexpr int32_t MostTargets = 10;

// Each opening ends inside an open quotation, since the report goes on with " the " and the
// system's name and adds the closing quotation mark itself. A new opening has to leave its
// quotation open too.
constexpr const char* Openings[] = {
    "The CO of the fleet makes his report: \"Sir,",
    "It takes a moment until the connection is secured. Then the commanding officer start with his report: \"Sir,",
    "Flickering the face of the commanding officer appears on your screen. \"Sir, we\u00b4ve got some problems with "
    "the connection. Sir,",
    "\"Sir,\" the commanding admiral of your fleet starts his report, \"",
    "\"Get me a secure connection to the CO for a full report,\" you command to your communications officer on the "
    "bridge. Shortly afterwards the face of the CO appears on your screen. \"Sir,\" he starts, \"",
    "You press some keys on your seat and suddenly the monitor flickers and shows the face of the commanding officer "
    "of the fleet. The officer looks surprised. \"Full report,\" you boom. \"Sir,",
    "Your communictions officer reports the fleet CO is on the line. You nod and transmission starts. \"Sir,",
};

// The sentences begin with a space to join on to the system's name and end with one to part them
// from the situation that follows.
std::string FleetSentence(int32_t level)
{
    switch (level) {
    case DestroyerGroup:
        return " destroyer fleet is at your command. My battlegroup consists of three destroyers flottilas and "
               "supporting corvettes. ";
    case CruiserGroup:
        return " cruiser fleet is at your command. My battlegroup consists of two cruisers squadrons, three "
               "destroyer flottilas and supporting corvettes. ";
    case BattleshipGroup:
        return " battleship fleet is at your command. My battlegroup consists of one battleship and two cruiser "
               "flottilas as well as hundreds of supporting smaller ships. ";
    default: return "";
    }
}

// The battlegroup the fleet would become, and its price.
const char* NextGroupName(int32_t level) { return level == DestroyerGroup ? "cruiser" : "battleship"; }
// Going from level 1 to 2 costs 5,000,000 and from 2 to 3 costs 10,000,000. The level passed is
// the present one, not the one being bought.
int32_t UpgradePrice(int32_t level) { return level * UpgradeStepPrice; }

// Chooses one of four statements. The siege comes first because it rules out an attack whatever
// the neighbours are; after that the number of targets decides between none, a single name and a
// list.
std::string Situation(int32_t m)
{
    if (StarSystems[m][Sys::Sieged] > 0) return "We are currently fighting off the enemy ostrand in this system.";
    const std::vector<int32_t> targets = FleetTargets(m);
    if (targets.empty())
        return "Because we are surrounded by friendly systems, systems currently invaded or enemy capital systems I "
               "have ordered most of the crews to R&&R.";
    if (targets.size() == 1)
        return "We can deploy and start an ostrand of the " + SystemName(targets.front()) + " system at any time.";
    std::string names;
    // The separator depends on whether the list is still empty, so three targets read "A, B, C"
    // without a leading comma.
    for (int32_t d : targets) names += (names.empty() ? "" : ", ") + SystemName(d);
    return "We can deploy and start an ostrand of the neighboring systems (" + names + ") at any time.";
}

// Empty for a battleship group, which has nothing larger to ask for, and for a level outside the
// known groups.
std::string UpgradeSentence(int32_t level)
{
    if (level != DestroyerGroup && level != CruiserGroup) return "";
    return std::string("In order to upgrade my command to a ") + NextGroupName(level) + " battlegroup I would need $" +
           FormatMoney(UpgradePrice(level)) + " credits.";
}

// The bounds are tested before the table is read, so an owner number outside the factions counts
// as being at peace instead of indexing past the rows. The flag is taken from the row of the first
// faction.
bool AtWar(int32_t a, int32_t b)
{
    return a >= 0 && a <= LastFaction && b >= 0 && b <= LastFaction && Factions[a][Fac::AtWar(b)] > 0;
}

// Sends the fleet of system m against system d. It does not test the target again, so the caller
// must pass one that FleetTargets has just returned.
void Attack(int32_t m, int32_t d)
{
    // Only the own fleet the ship stands at sets out; given from the galaxy map, the order leaves
    // whatever hidden location the ship waits at, in this system or another.
    const int32_t slot = -PlayerShip[Ship::Location];
    if (PlayerShip[Ship::System] == m && slot >= 1 && slot <= LastSpawn &&
        Spawns[m][slot][Spawn::Type] == Spawn::OwnFleet)
        Spawns[m][slot][Spawn::Present] = 0;
    StarSystems[m][Sys::FleetTarget] = d;
    TravelScreens().DrawSpawns();
    // Both owners are read at this moment, which makes the home system's owner the attacker and
    // the target's present owner the defender.
    OpenSiege(d, StarSystems[m][Sys::Owner], StarSystems[d][Sys::Owner]);
}

} // namespace

std::string FleetCommanderPicture()
{
    return Player[PlayerF::Race] == Fac::Dedivez ? "Dedivez_Pirate.jpg" : "Pirate2.jpg";
}

// Walks the system's locations and follows each existing wormhole to its destination. The limit
// counts accepted targets, so wormholes that lead nowhere useful do not use it up.
std::vector<int32_t> FleetTargets(int32_t m)
{
    std::vector<int32_t> targets;
    const int32_t owner = StarSystems[m][Sys::Owner];
    for (int32_t l = 1; l <= LastLocation && int(targets.size()) < MostTargets; ++l) {
        const TDataRow& location = Locations[m][l];
        if (location[Loc::Exists] <= 0 || location[Loc::Kind] != Loc::KindWormhole) continue;
        const int32_t d = location[Loc::Destination];
        // The destination comes from data and is about to index StarSystems, so values outside 1
        // to LastSystem are skipped first.
        if (d < 1 || d > LastSystem) continue;
        const TDataRow& target = StarSystems[d];
        if (target[Sys::Exists] > 0 && target[Sys::Sieged] == 0 && target[Sys::Owner] != owner &&
            AtWar(owner, target[Sys::Owner]))
            targets.push_back(d);
    }
    return targets;
}

// Joins the parts in the order opening, system, fleet, situation, upgrade, closing quotation mark.
// Each call draws again, so two calls for the same system may open differently.
std::string FleetReportText()
{
    const int32_t m = ManagedSystem;
    const int32_t level = StarSystems[m][Sys::FleetLevel];
    const std::string opening = Openings[Random(int32_t(std::size(Openings)))];
    return opening + " the " + SystemName(m) + FleetSentence(level) + Situation(m) + " " + UpgradeSentence(level) +
           "\"";
}

void ShowFleetReport()
{
    // There is nothing to decide on this page, so the answer is dropped.
    StoryDecisionsInForce().answerStoryPage({.title = "Fleet report",
                                             .picture = FleetCommanderPicture(),
                                             .text = FleetReportText(),
                                             .firstAnswer = "Continue",
                                             .secondAnswer = "N/A"});
}

void UpgradeFleet()
{
    // A reference into the system's row; raising it at the end is what stores the upgrade.
    int32_t& level = StarSystems[ManagedSystem][Sys::FleetLevel];
    if (level >= BattleshipGroup)
        return ShellScreens().ShowInformation(
            "N/A", "You cannot upgrade the fleet, because it is already a battleship group.");
    // The price is fixed before the question and while the level is still the old one, so the sum
    // charged is the sum quoted.
    const int32_t price = UpgradePrice(level);
    const std::string question = std::string("\"Sir, you would like me to upgrade my command to a ") +
                                 NextGroupName(level) + " battlegroup for $" + FormatMoney(price) + " credits?\"";
    if (StoryDecisionsInForce().answerStoryPage({.title = "Upgrade?",
                                                 .picture = FleetCommanderPicture(),
                                                 .text = question,
                                                 .firstAnswer = "Yes",
                                                 .secondAnswer = "No"}) != 1)
        return;
    // Checked after the "Yes", so a captain who is short of money still learns the price. Nothing
    // has been changed when it fails.
    if (Player[PlayerF::Credits] < price) return ShellScreens().ShowInformation("N/A", "You do not have enough money.");
    Player[PlayerF::Credits] -= price;
    TravelScreens().RefreshStatusBars();
    level += 1;
}

// Refuses while the home system is under siege or has no target, then asks about one target after
// another. The first "Yes" attacks and ends the questions; answering "No" to all of them leaves
// everything as it was.
void OrderFleetAttack()
{
    const int32_t m = ManagedSystem;
    if (StarSystems[m][Sys::Sieged] > 0)
        return ShellScreens().ShowInformation(
            "N/A", "Your fleet is busy fighting off the ostrand in this system. You cannot deploy "
                   "it at this time.");
    const std::vector<int32_t> targets = FleetTargets(m);
    if (targets.empty())
        return ShellScreens().ShowInformation(
            "N/A", "You can only send a fleet to a neighboring system that belongs to a hostile "
                   "faction, is not currently invaded and is no capital system.");
    // The list was built before the first question. As a system reached by two wormholes stands in
    // it twice, the captain may be asked about it twice.
    for (int32_t d : targets) {
        const std::string text = "\"Sir, we are ready to deploy and attack the " + SystemName(d) +
                                 " system, which is currently held by the " +
                                 FactionLongName(StarSystems[d][Sys::Owner]) + ". Would you like me to give the order?";
        if (StoryDecisionsInForce().answerStoryPage({.title = "Battle command",
                                                     .picture = FleetCommanderPicture(),
                                                     .text = text,
                                                     .firstAnswer = "Yes",
                                                     .secondAnswer = "No"}) == 1)
            return Attack(m, d);
    }
}
