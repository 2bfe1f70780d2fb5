/*
 * Builds the texts for the mission board and the status window from mission records. The Kinds
 * table decides for each kind which requirement is shown and how the place is written.
 * ListMissionOffer tests an offer and gives its line in the list, DescribeMissionOffer relies on
 * that test before it builds the details, and DescribeActiveMission does similar work for the
 * accepted mission with shorter wording. Names are looked up through helpers that return an empty
 * string for a number out of range, so a damaged record gives gaps in the text.
 */
#include "trade/MissionTexts.h"

#include "simulation/MissionBriefings.h"
#include "simulation/MissionKinds.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

namespace {

using namespace MissionKind;

// What stands beside the requirement caption.
enum class Requirement { Resistance, Unknown, Goods, BountyTarget, AbductionTarget, HostileFleet, Rebels, Flagship };
// Where the offer leads.
enum class Where { Target, NavPoints, FirstNavPoint, TwoNavPointSystems, PlanetsLeft };

// How one mission kind is presented. The requirement steers both the board and the status window,
// while the list title, the logo and the place rule serve the board alone. The full title in the
// details comes from GetMissionTitle and may differ from the list title.
struct KindLook {
    const char* listTitle;
    const char* logo;
    Requirement requirement;
    Where where;
};

// Indexed by kind - 1. The board lists kinds 10 and 11 with a small second word.
constexpr KindLook Kinds[MissionKind::Last] = {
    {"Search && Destroy", "Mission_SearchandDestroyLogo", Requirement::Resistance, Where::Target},
    {"Patrol", "Mission_PatrolLogo", Requirement::Unknown, Where::NavPoints},
    {"Transport", "Mission_TransportLogo", Requirement::Goods, Where::Target},
    {"Ambush", "Mission_AttackCapLogo", Requirement::Resistance, Where::Target},
    {"Bounty", "Mission_BountyLogo", Requirement::BountyTarget, Where::Target},
    {"Supply", "Mission_SupplyLogo", Requirement::Goods, Where::Target},
    {"Special Forces", "Mission_EscortLogo", Requirement::Unknown, Where::FirstNavPoint},
    {"Report for duty", "Mission_ReportForDutyLogo", Requirement::Unknown, Where::FirstNavPoint},
    {"Strike", "Mission_SearchandDestroyLogo", Requirement::Resistance, Where::Target},
    {"Combat patrol", "Mission_PatrolLogo", Requirement::Unknown, Where::NavPoints},
    {"Combat transport", "Mission_TransportLogo", Requirement::Goods, Where::Target},
    {"Assault", "Mission_AttackCapLogo", Requirement::Resistance, Where::Target},
    {"Infiltrate", "Mission_InfiltrateLogo", Requirement::Unknown, Where::FirstNavPoint},
    {"Escort", "Mission_EscortLogo", Requirement::Unknown, Where::NavPoints},
    {"Recon", "Mission_ReconLogo", Requirement::Unknown, Where::NavPoints},
    {"Marine Landing", "Mission_Marine", Requirement::Unknown, Where::TwoNavPointSystems},
    {"Evacuation", "Mission_Evacuation", Requirement::Unknown, Where::TwoNavPointSystems},
    {"Abduction", "Mission_VIPabductLogo", Requirement::AbductionTarget, Where::Target},
    {"Analysis", "Mission_Analysis", Requirement::Unknown, Where::PlanetsLeft},
    {"Blitzkrieg", "Mission_Blitzkrieg", Requirement::HostileFleet, Where::Target},
    {"Flanking", "Mission_Flanking", Requirement::Unknown, Where::FirstNavPoint},
    {"Suppression", "Mission_Suppression", Requirement::Rebels, Where::Target},
    {"Bombing run", "Mission_Bombing", Requirement::HostileFleet, Where::Target},
    {"Battle", "Mission_Battle", Requirement::HostileFleet, Where::Target},
    {"Siege", "Mission_Siege", Requirement::HostileFleet, Where::Target},
    {"Raiding", "Mission_Raiding", Requirement::HostileFleet, Where::Target},
    {"Flagship", "Mission_Flagship", Requirement::Flagship, Where::Target},
};

// The left edge of the requirement on the board, by the length of its caption.
constexpr int ResistanceLeft = 376, UnknownLeft = 379, GoodsLeft = 350, WantedLeft = 308;
// The number an Analysis offer shows. Once the mission is active, the status window reads
// Mission::PlanetsLeft instead, so the two agree only if that field starts at the same value.
constexpr int32_t PlanetsToAnalyse = 50;

// Has to hold before Kinds[kind - 1] is read; kind 0 would otherwise look in front of the table.
bool ValidKind(int32_t kind)
{
    return kind >= 1 && kind <= MissionKind::Last;
}

// Names read through numbers of a record, which a damaged save may carry out of range.
std::string SystemName(int32_t system)
{
    return system >= 1 && system <= LastSystem ? SystemNames[system][Sys::TextName] : "";
}

// Both numbers are tested, since either one alone could lead outside the table. Slot 0 is refused
// for system and location alike.
std::string LocationName(int32_t system, int32_t location)
{
    if (system < 1 || system > LastSystem || location < 1 || location > LastLocation) return "";
    return LocationTexts[system][location][Loc::TextName];
}

std::string GoodName(int32_t good)
{
    return good >= 1 && good <= LastGood ? GoodNames[good] : "";
}

// Faction 0 is accepted here, whereas systems, locations and goods start at 1.
std::string FactionShortName(int32_t faction)
{
    return faction >= 0 && faction < FactionSlots ? FactionNames[faction][Fac::TextShortName] : "";
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Gives, for example, "Engines (30 units)". A good out of range leaves the name empty but still
// shows the quantity.
std::string GoodsRequired(const TDataRow& mission)
{
    return GoodName(mission[Mission::Good]) + " (" + std::to_string(mission[Mission::Quantity]) + " units)";
}

// The offer's place: its target, or its navigation points.
std::string OfferLocation(const TDataRow& offer, Where where)
{
    // The suffix names the target system even where navigation points are listed. The names of
    // those points are looked up through their own system numbers, so the one suffix fits when
    // they all lie in the target system.
    const int32_t system = offer[Mission::TargetSystem];
    const std::string inSystem = " (in the " + SystemName(system) + " system)";
    const std::string nav1 = LocationName(offer[Mission::Nav1System], offer[Mission::Nav1Location]);
    switch (where) {
    case Where::Target: return LocationName(system, offer[Mission::TargetLocation]) + inSystem;
    case Where::NavPoints:
        return nav1 + ", " + LocationName(offer[Mission::Nav2System], offer[Mission::Nav2Location]) + ", " +
               LocationName(offer[Mission::Nav3System], offer[Mission::Nav3Location]) + inSystem;
    case Where::FirstNavPoint: return nav1 + inSystem;
    // The two points may lie in different systems, so each is followed by its own system and the
    // common suffix is not used.
    case Where::TwoNavPointSystems:
        return nav1 + " (in the " + SystemName(offer[Mission::Nav1System]) + " system), " +
               LocationName(offer[Mission::Nav2System], offer[Mission::Nav2Location]) + " (in the " +
               SystemName(offer[Mission::Nav2System]) + " system)";
    // Leaves the switch for the return below it, which needs no field of the offer.
    case Where::PlanetsLeft: break;
    }
    return "Planets left: " + std::to_string(PlanetsToAnalyse);
}

} // namespace

std::string MissionBoardTitle()
{
    static const char* const ClassWords[] = {"Fighter-class", "Corvette-class", "Destroyer-class", "Cruiser-class",
                                             "Battleship-class"};
    // Size classes run from 1 to 5. Class 2 gives "Corvette-class" and "pilots:", class 3 gives
    // "Destroyer-class" and "captains:". A value outside the range leaves the quotation marks
    // empty, and the ending still follows from the comparison with 2.
    const int32_t size = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::SizeClass);
    const std::string word = size >= 1 && size <= 5 ? ClassWords[size - 1] : "";
    return "Available missions for \"" + word + "\"" + (size <= 2 ? " pilots:" : " captains:");
}

// Slot and system are tested before the board is read, and the kind before the table is.
// DescribeMissionOffer uses this function as its own test, so what the list leaves out has no
// details either.
std::optional<MissionOfferLine> ListMissionOffer(int32_t system, int32_t slot)
{
    if (system < 1 || system > LastSystem || slot < 1 || slot > LastMissionSlot) return std::nullopt;
    const TDataRow& offer = MissionBoards[system][slot];
    const int32_t kind = offer[Mission::Kind];
    if (offer[Mission::Present] == 0 || !ValidKind(kind)) return std::nullopt;
    const KindLook& look = Kinds[kind - 1];
    // These two kinds are described by two navigation points instead of a target, so the list
    // shows the system of the first one. They are the same kinds that have
    // Where::TwoNavPointSystems in the table, and a new kind of that sort must be added in both
    // places.
    const bool placedByNavPoint = kind == MarineLanding || kind == Evacuation;
    return MissionOfferLine{look.listTitle,
                            SystemName(offer[placedByNavPoint ? Mission::Nav1System : Mission::TargetSystem]),
                            "$ " + FormatMoney(offer[Mission::Reward]), look.logo};
}

std::optional<MissionOfferDetails> DescribeMissionOffer(int32_t system, int32_t slot)
{
    // The line built here is thrown away; only whether there is one matters. It proves that the
    // indexes and the kind used below are valid.
    if (!ListMissionOffer(system, slot)) return std::nullopt;
    const TDataRow& offer = MissionBoards[system][slot];
    const int32_t kind = offer[Mission::Kind];
    const KindLook& look = Kinds[kind - 1];
    MissionOfferDetails details;
    details.selected = "Selected Mission: " + GetMissionTitle(kind);
    details.briefing = Quoted(BriefMission(kind, BriefingMode::Offer, system, slot));
    // Looked up once ahead of the switch, as the resistance, bounty and abduction cases all put it
    // into their text.
    const std::string className = GetShipClassName(offer[Mission::EnemyClass]);
    // Sets caption, text and left edge together, so that no case can leave one of the three
    // behind. It writes to `details` by reference and must not outlive this function.
    const auto set = [&details](const char* caption, std::string text, int left) {
        details.requirementCaption = caption;
        details.requirement = std::move(text);
        details.requirementLeft = left;
    };
    // Each value of Requirement has its case and there is no default. A new value needs a case
    // here and in DescribeActiveMission, or its text stays empty.
    switch (look.requirement) {
    case Requirement::Resistance:
        set("Expected resistance:", FactionShortName(offer[Mission::EnemyFaction]) + " " + className, ResistanceLeft);
        break;
    case Requirement::Unknown: set("Expected resistance:", "Unknown", UnknownLeft); break;
    case Requirement::Goods: set("Required goods:", GoodsRequired(offer), GoodsLeft); break;
    case Requirement::BountyTarget:
        set("Wanted:", GetBountyTargetName(BriefingMode::Offer, system, slot) + " (" + className + ")", WantedLeft);
        break;
    case Requirement::AbductionTarget:
        set("Wanted:", GetAbductionTargetName(BriefingMode::Offer, system, slot) + " (" + className + ")", WantedLeft);
        break;
    case Requirement::HostileFleet: set("Expected resistance:", "Hostile fleet", ResistanceLeft); break;
    case Requirement::Rebels: set("Expected resistance:", "Rebels", ResistanceLeft); break;
    case Requirement::Flagship: set("Wanted:", "Hostile flagship", WantedLeft); break;
    }
    details.location = OfferLocation(offer, look.where);
    details.reward = "$ " + FormatMoney(offer[Mission::Reward]);
    return details;
}

// Whether there is a text depends on the kind alone; Mission::Present is not looked at. The
// details come from ActiveMission and not from a board, so the calls for briefing and names pass
// the ship's present system and 0 as the slot.
std::optional<ActiveMissionText> DescribeActiveMission()
{
    const int32_t kind = ActiveMission[Mission::Kind];
    if (!ValidKind(kind)) return std::nullopt;
    const int32_t system = PlayerShip[Ship::System];
    ActiveMissionText text;
    text.title = GetMissionTitle(kind);
    text.briefing = Quoted(BriefMission(kind, BriefingMode::ActiveMission, system, 0));
    const std::string className = GetShipClassName(ActiveMission[Mission::EnemyClass]);
    switch (Kinds[kind - 1].requirement) {
    // The enemy's faction is left out here, although the board names it in front of the ship
    // class.
    case Requirement::Resistance: text.resistance = "Resistance: " + className; break;
    case Requirement::Unknown: text.resistance = "Expected resistance: Unknown"; break;
    case Requirement::Goods: text.resistance = "Required goods: " + GoodsRequired(ActiveMission); break;
    case Requirement::BountyTarget:
        text.resistance = "Wanted: " + GetBountyTargetName(BriefingMode::ActiveMission, system, 0) + " (" +
                          className + ")";
        break;
    case Requirement::AbductionTarget:
        text.resistance = "Wanted: " + GetAbductionTargetName(BriefingMode::ActiveMission, system, 0) + " (" +
                          className + ")";
        break;
    case Requirement::HostileFleet: text.resistance = "Resistance: Hostile fleet"; break;
    case Requirement::Rebels: text.resistance = "Resistance: Rebels"; break;
    case Requirement::Flagship: text.resistance = "Wanted: Hostile flagship"; break;
    }
    // The status window gives the target for each kind but Analysis, even for those the board
    // describes by navigation points.
    const int32_t targetSystem = ActiveMission[Mission::TargetSystem];
    const std::string location = LocationName(targetSystem, ActiveMission[Mission::TargetLocation]);
    // The kinds up to Ambush put the location first, as in "@: Location (System)"; the later ones,
    // apart from Analysis, turn it round to "@: System(Location)" with no space before the
    // bracket. The comparison relies on the order of the kind numbers.
    if (kind <= Ambush)
        text.place = "@: " + location + " (" + SystemName(targetSystem) + ")";
    else if (kind == Analysis)
        text.place = "Planets left: " + std::to_string(ActiveMission[Mission::PlanetsLeft]);
    else
        text.place = "@: " + SystemName(targetSystem) + "(" + location + ")";
    text.reward = "Reward: $" + FormatMoney(ActiveMission[Mission::Reward]);
    return text;
}
