/*
 * Turns a row of RadarContacts into the lines and picture of a scan, and tells whether a contact
 * is an enemy or the mission's target. ScanContact builds the result in layers: name, then
 * description and speciality by kind, then the texts of a mission target or hidden base written
 * over them. The order matters because a later layer replaces an earlier one, and because
 * describing a contact can change its row.
 */
#include "travel/SensorScan.h"

#include "simulation/MissionBriefings.h"
#include "simulation/MissionKinds.h"
#include "simulation/RadarTexts.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"

namespace {

constexpr int32_t VipRansomFactor = 3;
constexpr int32_t WantedRansomFactor = 2;

bool ValidFaction(int32_t faction) { return faction >= 0 && faction <= LastFaction; }

std::string SizeText(int32_t shipClass)
{
    // The role only matters for sizes 3 and 4, where a warship and a freighter of the same size
    // have different names.
    const bool military = GetShipClassValue(shipClass, ShipAttr::Role) == MilitaryRole;
    switch (GetShipSizeClass(shipClass)) {
    case 1: return "(Fighter)";
    case 2: return "(Corvette)";
    case 3: return military ? "(Destroyer)" : "(Transporter)";
    case 4: return military ? "(Cruiser)" : "(Large freighter)";
    case 5: return "(Battleship)";
    default: return "";
    }
}

// The nickname of the person a Bounty or an Abduction is after; empty for other missions.
std::string WantedPersonName(int32_t kind)
{
    // The target is looked up by the ship's current system. Any other kind of mission gives an
    // empty name, which ScanContact takes as a sign to show faction and class instead.
    const int32_t system = PlayerShip[Ship::System];
    if (kind == MissionKind::Bounty) return GetBountyTargetName(BriefingMode::ActiveMission, system, 0);
    if (kind == MissionKind::Abduction) return GetAbductionTargetName(BriefingMode::ActiveMission, system, 0);
    return "";
}

std::string RansomLine(int32_t shipClass)
{
    // With a ship bounty of 5,000 the VIP brings at least 15,000; a wanted pirate in the same
    // ship, at twice the bounty, 10,000.
    return "Capture the VIP alive for a ransom of at least $ " +
           FormatMoney(GetShipBounty(shipClass) * VipRansomFactor) + ".";
}

// The description by kind, with the speciality line it brings.
void DescribeByKind(int32_t contact, ContactScan& scan)
{
    const TDataRow& row = RadarContacts[contact];
    const int32_t shipClass = row[Radar::ShipClass];
    const int32_t speciality = row[Radar::Speciality];
    // A speciality that does not belong to the contact's kind is passed over, leaving the "-" that
    // ScanContact has set beforehand.
    switch (row[Radar::Kind]) {
    case Radar::KindCivilian:
        scan.description = DescribeTraderContact(contact);
        if (speciality == Radar::VipAboard) scan.speciality = RansomLine(shipClass);
        break;
    case Radar::KindMilitary:
        scan.description = DescribeMilitaryContact(contact, 0, 0);
        if (speciality == Radar::VipAboard) scan.speciality = RansomLine(shipClass);
        if (speciality == Radar::WarTarget) scan.speciality = "The destruction of this target could influence the war.";
        break;
    case Radar::KindPirate:
        scan.description = DescribePirateContact(contact, 0, "");
        if (speciality == Radar::PirateBounty)
            scan.speciality = "There is a bounty of $ " + FormatMoney(GetShipBounty(shipClass)) +
                              " for the destruction of this vessel";
        if (speciality == Radar::PirateWanted)
            scan.speciality = "Take him out for a ransom of at least $ " +
                              FormatMoney(GetShipBounty(shipClass) * WantedRansomFactor) + ". Dead or alive.";
        break;
    default: break;
    }
}

} // namespace

bool IsEnemyContact(int32_t contact)
{
    const int32_t faction = RadarContacts[contact][Radar::Faction];
    const int32_t own = Player[PlayerF::Faction];
    // Must come before the pirate test: a player who flies for the pirates would otherwise see his
    // own side as enemies. The contact number is not checked here, so the caller must pass a valid
    // one.
    if (faction == own) return false;
    if (faction == Fac::Pirates) return true;
    return ValidFaction(faction) && ValidFaction(own) && Factions[own][Fac::AtWar(faction)] > 0;
}

bool IsMissionTargetContact(int32_t contact)
{
    // The mark on the contact is not enough by itself; once no mission is active, a marked ship is
    // an ordinary contact again.
    return RadarContacts[contact][Radar::MissionTarget] == 1 && ActiveMission[Mission::Present] >= 1;
}

ContactScan ScanContact(int32_t contact)
{
    ContactScan scan;
    // An invalid number gives a scan with all lines empty, even the speciality, which is otherwise
    // at least "-".
    if (contact < 1 || contact > LastRadarContact) return scan;
    const TDataRow& row = RadarContacts[contact];
    const int32_t faction = row[Radar::Faction];
    const bool target = IsMissionTargetContact(contact);
    const int32_t missionKind = ActiveMission[Mission::Kind];
    const std::string wanted = target ? WantedPersonName(missionKind) : "";

    const std::string className = GetShipClassName(row[Radar::ShipClass]);
    if (!wanted.empty())
        scan.nameLine = wanted + " (" + className + ")";
    else
        scan.nameLine = (ValidFaction(faction) ? FactionNames[faction][Fac::TextShortName] : "") + " " + className +
                        " " + SizeText(row[Radar::ShipClass]);
    scan.speciality = "-";
    DescribeByKind(contact, scan);
    // Describes the contact a second time, now with the wanted person's name. An abduction target
    // gets this text whatever its kind, a bounty target only in a pirate ship; otherwise the
    // description by kind stays.
    if (target && (missionKind == MissionKind::Abduction ||
                   (missionKind == MissionKind::Bounty && row[Radar::Kind] == Radar::KindPirate)))
        scan.description = DescribePirateContact(contact, 0, wanted);
    if (row[Radar::ShipClass] == Radar::HiddenBaseClass)
        scan.description = "Your scanners pick up the signature of a hidden enemy base deep within an asteroid belt. "
                           "If you take this base out, the enemy operations will be cut off from any supplies.";
    // Written last so that it replaces a ransom, bounty or war line from DescribeByKind.
    if (target) scan.speciality = "This is your mission target! Go get him!";
    // Describing a treasure ship may have made it one: the picture shows what it is now.
    scan.scene = GetShipScenePicture(row[Radar::ShipClass], faction);
    return scan;
}
