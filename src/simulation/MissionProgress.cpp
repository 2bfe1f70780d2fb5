/*
 * Moves the active mission on when the player's ship stands where the mission wants it. The check
 * takes the mission's kind, looks up its row in a table and, by that row, starts a fight, follows
 * a chain of nav points, shows an arrival message or completes the mission. Progress is kept in
 * the shared ActiveMission record, whose target fields name the place to reach next, so one
 * position test serves a whole route. Completions meet in CompleteActiveMission, which closes the
 * mission, pays and reports.
 */
#include "simulation/MissionProgress.h"

#include "audio/SoundService.h"
#include "crew/Rewards.h"
#include "shell/MessageBoxService.h"
#include "simulation/FactionWar.h"
#include "simulation/MissionBattles.h"
#include "simulation/MissionKinds.h"
#include "simulation/ShipLoss.h"
#include "simulation/TravelEncounter.h"
#include "simulation/WorldMessages.h"
#include "state/GameData_Equipment.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <iterator>
#include <string>

namespace {

using namespace MissionKind;

constexpr const char* MissionPicture = "GeneralMissionPic.jpg";
// Upper bound of the kinds handled here. A higher kind is turned away before Kinds is indexed, so
// raising this value needs a matching row in the table.
constexpr int32_t LastKindWithProgress = Raiding;

// Selects the branch MoveMissionOn takes at the target. Nothing leaves the mission untouched and
// Arrival only shows a message, so missions of those kinds do not end through this switch.
enum class AtTarget { Nothing, Encounter, FleetBattle, NavPoints, Completion, Arrival };

// What a kind does when the ship reaches its target, and how it ends.
struct KindProgress {
    AtTarget atTarget;
    // Handed to AddFame on completion; the failure branch of a fight does not pass it on.
    int32_t experience;
    const char* completionText;    // followed by the offered reward unless rewardShown is false
    bool rewardShown;
    // Doubles as the flag: nullptr means the kind needs no sensors.
    const char* equipmentTopic;    // kinds that need the spy sensors: the topic of the reminder
};

// Ends in "$" because the formatted amount is appended directly; a new text with a shown reward
// needs the same ending.
constexpr const char* MissionDone = "You have completed your mission and receive a reward of $";
constexpr const char* PatrolDone = "You have completed your patrol and receive a reward of $";

// Indexed by kind, 0 to 26. Analysis counts planets wherever the ship is and is handled apart.
constexpr KindProgress Kinds[] = {
    {AtTarget::Nothing, 0, "", false, nullptr},
    {AtTarget::Encounter, 800, MissionDone, true, nullptr},         // Search & Destroy
    {AtTarget::NavPoints, 400, PatrolDone, true, nullptr},          // Patrol
    {AtTarget::Nothing, 0, "", false, nullptr},                     // Transport
    {AtTarget::Encounter, 3200, MissionDone, true, nullptr},        // Ambush
    {AtTarget::Arrival, 0, "", false, nullptr},                     // Bounty
    {AtTarget::Nothing, 0, "", false, nullptr},                     // Supply
    {AtTarget::Completion, 1500,
     "You have transported the Special Forces team to it´s target location and receive a reward of $", true, nullptr},
    {AtTarget::Completion, 1000,
     "You have reported to the battlegroup commander and can receive new missions to influence the outcome of the "
     "battle.",
     false, nullptr},                                               // Report for duty
    {AtTarget::Encounter, 1500, MissionDone, true, nullptr},        // Strike
    {AtTarget::NavPoints, 800, PatrolDone, true, nullptr},          // Combat Patrol
    {AtTarget::Nothing, 0, "", false, nullptr},                     // Combat Transport
    {AtTarget::Encounter, 4000, MissionDone, true, nullptr},        // Assault
    {AtTarget::Completion, 1500,
     "You have been able to infiltrate the system and gather the secret data. You receive a reward of $", true,
     "Infiltrate mission..."},
    {AtTarget::NavPoints, 800, "You have completed your escort and receive a reward of $", true, nullptr},
    {AtTarget::NavPoints, 1300, "You have completed your recon patrol and receive a reward of $", true,
     "Recon mission..."},
    {AtTarget::NavPoints, 2000,
     "You drop the Marines and leave fast as they begin their landing operations. You have completed your mission "
     "and receive a reward of $",
     true, nullptr},                                                // Marine Landing
    {AtTarget::NavPoints, 2000,
     "You drop the civilian shuttles at their destination. They are safe now. You have completed your mission and "
     "receive a reward of $",
     true, nullptr},                                                // Evacuation
    {AtTarget::Arrival, 0, "", false, nullptr},                     // Abduction
    {AtTarget::Nothing, 15000,
     "You have collected all the requested economical data! You have completed your mission and receive a reward of "
     "$",
     true, nullptr},                                                // Analysis
    {AtTarget::FleetBattle, 10000, MissionDone, true, nullptr},     // Blitzkrieg
    {AtTarget::FleetBattle, 10000, MissionDone, true, nullptr},     // Flanking
    {AtTarget::FleetBattle, 10000, MissionDone, true, nullptr},     // Suppression
    {AtTarget::FleetBattle, 20000, MissionDone, true, nullptr},     // Bombing run
    {AtTarget::FleetBattle, 20000, MissionDone, true, nullptr},     // Battle
    {AtTarget::FleetBattle, 20000, MissionDone, true, nullptr},     // Siege
    {AtTarget::FleetBattle, 10000, MissionDone, true, nullptr},     // Raiding
};
// Catches a missing or surplus row only. Two swapped rows would still build and give each kind the
// other's rule, so the order has to follow the kind numbers.
static_assert(std::size(Kinds) == LastKindWithProgress + 1);

// The words at each nav point of the kinds that lead over several: what the player did there and
// where to head next (the next location's name follows). Two-stage kinds have no second lead.
struct NavRoute {
    int32_t kind;
    const char* firstLead;
    // Also sets the length of the route: with nullptr stage 2 is the last one, with a text stage
    // 3.
    const char* secondLead;
    bool fullStop;  // after the next location's name
};

constexpr const char* PatrolFirst =
    "You have reached the first Nav point on your patrol. Now head to the next nav point at ";
constexpr const char* PatrolSecond =
    "You have reached the second Nav point on your patrol. Now head to the last nav point at ";

constexpr NavRoute NavRoutes[] = {
    {Patrol, PatrolFirst, PatrolSecond, true},
    {CombatPatrol, PatrolFirst, PatrolSecond, true},
    {Escort, "You have safely escorted the transporter to the first Nav point. Now head to the next nav point at ",
     "You have safely escorted the transporter to the second Nav point. Now head to the last nav point at ", true},
    {Recon, "You have collected the recon data at this first Nav point. Now head to the next nav point at ",
     "You have ollected the recon data at the second Nav point on your patrol. Now head to the last nav point at ",
     true},
    {MarineLanding,
     "You pick up the Marine landing vehicles. They are eager for combat and you can hear them cheer in the cargo "
     "space. Now head to the next nav point at ",
     nullptr, true},
    {Evacuation,
     "You pick up some shuttles with civilians. Let´s get them out of here fast! Head to the next nav point at ",
     nullptr, false},
};

// A nullptr result tells ReachNavPoint that the kind has no route, and the mission then stays as
// it is.
const NavRoute* FindRoute(int32_t kind)
{
    for (const NavRoute& route : NavRoutes)
        if (route.kind == kind) return &route;
    return nullptr;
}

// Both fields are compared because a location number has meaning only within its system. Advancing
// along a route rewrites the two target fields, so the test needs no knowledge of the stage.
bool ShipAtTarget()
{
    return PlayerShip[Ship::System] == ActiveMission[Mission::TargetSystem] &&
           PlayerShip[Ship::Location] == ActiveMission[Mission::TargetLocation];
}

// Indexes the table without a range check, so the caller has to pass a kind from 0 to 26. The
// final false means the completion does not redraw the status bars.
void CompleteMission(int32_t kind)
{
    const KindProgress& rule = Kinds[kind];
    CompleteActiveMission(rule.completionText, rule.rewardShown, rule.experience, false);
}

// After a mission fight: a win completes the mission, anything else fails it. A lost ship costs a
// life point either way, also when both ships went down together.
void SettleFight(int32_t kind, bool won)
{
    if (won)
        CompleteMission(kind);
    else
        ShowMissionFailed();
    // Comes after the result is settled, so a win is paid and reported before a lost ship can end
    // the game.
    EndGameIfShipLost();
}

// The spy sensors are missing: the mission waits where it is until they are fitted.
bool SpySensorsMissing(const KindProgress& rule)
{
    // Kinds without a topic leave here before the sensors matter.
    if (rule.equipmentTopic == nullptr || HasSpySensors()) return false;
    ShellScreens().ShowInformation(rule.equipmentTopic,
                                   "You have reached the correct position, however you need to have the ship "
                                   "upgrade: \"Spy equipment\". You can upgrade your ship at every friendly "
                                   "port.");
    return true;
}

// Expects a stage below the route's last one. At stage 1 the second nav point becomes the target
// and the stage turns 2; at stage 2 the third becomes the target and the stage turns 3. The title
// keeps the old number: the first call announces "Navpoint # 1" while its text names the second
// place.
void AdvanceToNextNavPoint(const NavRoute& route, int32_t stage)
{
    const bool fromFirst = stage == 1;
    const int32_t location = ActiveMission[fromFirst ? Mission::Nav2Location : Mission::Nav3Location];
    const int32_t system = ActiveMission[fromFirst ? Mission::Nav2System : Mission::Nav3System];
    ActiveMission[Mission::Stage] = stage + 1;
    ActiveMission[Mission::TargetLocation] = location;
    ActiveMission[Mission::TargetSystem] = system;
    ShellScreens().ShowPictureMessage(MissionPicture, "Navpoint # " + std::to_string(stage),
                                      std::string(fromFirst ? route.firstLead : route.secondLead) +
                                          LocationName(system, location) + (route.fullStop ? "." : ""));
    // Closing and reopening the status window shows it the new target.
    if (TradeScreens().MissionStatusWindowVisible()) {
        TravelScreens().OpenMissionScreen();
        TravelScreens().OpenMissionScreen();
    }
}

// A route with a second lead advances at stages 1 and 2 and completes at 3; one without advances
// at 1 and completes at 2. Any other stage changes nothing. The sensors are checked before the
// stage is touched, so without them the same nav point is tried again on the next call.
void ReachNavPoint(int32_t kind)
{
    const NavRoute* route = FindRoute(kind);
    if (route == nullptr || SpySensorsMissing(Kinds[kind])) return;
    const int32_t stage = ActiveMission[Mission::Stage];
    const int32_t lastStage = route->secondLead != nullptr ? 3 : 2;
    if (stage == lastStage)
        CompleteMission(kind);
    else if (stage >= 1 && stage < lastStage)
        AdvanceToNextNavPoint(*route, stage);
}

// Serves the kinds marked Arrival, which are Bounty and Abduction, so the second branch can take
// Abduction for granted. The mission record does not change here, so a later check at the same
// target shows the message again.
void AnnounceHuntingGround(int32_t kind)
{
    if (kind == Bounty) {
        DrawSystemView(1, PlayerShip[Ship::System]);
        PlayEncounterSound();
        ShellScreens().ShowInformation(
            "Bounty mission...",
            "This is the position where the criminal you are looking for has been seen the last time. "
            "Look for him on your radar here and in neighboring systems...");
    } else {
        PlayEncounterSound();
        ShellScreens().ShowInformation(
            "Abduction mission...",
            "This is the position where your target has been seen the last time. Look for him on your "
            "radar here and in neighboring systems...");
    }
}

// Any planet of the ship's system that has not been analysed yet counts once; the mission ends on
// the first call that finds no planet left to analyse.
void AnalysePlanetHere()
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t location = PlayerShip[Ship::Location];
    // Guards the lookup in Locations. A ship outside these ranges counts no planet but still
    // reaches the completion test at the end.
    if (system >= 1 && system <= LastSystem && location >= 1 && location <= LastLocation) {
        TDataRow& planet = Locations[system][location];
        // The mark is kept in the planet's own row, so a second visit finds Analysed set and does
        // not lower the count again.
        if (planet[Loc::Exists] > 0 && planet[Loc::Kind] > 0 && planet[Loc::Analysed] == 0) {
            planet[Loc::Analysed] = 1;
            SatAddTo(ActiveMission[Mission::PlanetsLeft], -1);
            TravelScreens().RefreshMissionStatusWindow();
            ShellScreens().ShowInformation(
                "Analysis mission...",
                "You download the current economical data of this planet to your computer. Only " +
                    std::to_string(ActiveMission[Mission::PlanetsLeft]) + " planets left!");
        }
    }
    // Tested after the count, so the last planet completes the mission at once: PlanetsLeft goes
    // from 1 to 0, the message is shown, and the completion follows in the same call.
    if (ActiveMission[Mission::PlanetsLeft] <= 0) CompleteMission(Analysis);
}

void MoveMissionOn()
{
    const int32_t kind = ActiveMission[Mission::Kind];
    // Keeps the index into Kinds within the table; a mission of any other kind is left unchanged.
    if (kind < 0 || kind > LastKindWithProgress) return;
    if (kind == Analysis) {
        AnalysePlanetHere();
        return;
    }
    if (!ShipAtTarget()) return;
    const KindProgress& rule = Kinds[kind];
    switch (rule.atTarget) {
    case AtTarget::Nothing: break;
    case AtTarget::Encounter: SettleFight(kind, FightMissionEncounter(kind)); break;
    case AtTarget::FleetBattle: SettleFight(kind, FightMissionFleetBattle(kind)); break;
    case AtTarget::NavPoints: ReachNavPoint(kind); break;
    case AtTarget::Completion:
        if (!SpySensorsMissing(rule)) CompleteMission(kind);
        break;
    case AtTarget::Arrival: AnnounceHuntingGround(kind); break;
    }
}

} // namespace

void CompleteActiveMission(const std::string& text, bool rewardShown, int32_t experience, bool redrawStatusBars)
{
    // Cleared first, so a later CheckMissionProgress no longer acts on this mission. The other
    // fields keep their values, and the siege system and the reward are still read from them
    // below.
    ActiveMission[Mission::Present] = 0;
    if (ActiveMission[Mission::SiegeSystem] > 0) AddMissionToSiege();
    SatAddTo(Player[PlayerF::MissionsCompleted], 1);
    // The message names the reward as offered; what the reward abilities add is paid but not shown.
    const int32_t reward = ActiveMission[Mission::Reward];
    const std::string offered = FormatMoney(reward);
    PayReward(reward);
    TradeScreens().HideMissionStatusWindow();
    // Hiding the amount does not withhold it: Report for duty passes rewardShown as false, yet
    // PayReward has already run with the mission's reward.
    ShellScreens().ShowPictureMessage(MissionPicture, "Mission completed!", text + (rewardShown ? offered : ""));
    AddFame(experience);
    if (redrawStatusBars) TravelScreens().RefreshStatusBars();
    ShowExperienceMessage();
}

void CheckMissionProgress()
{
    // The cursor is placed outside this condition, so it is updated also when there is no mission
    // or the check has just ended it.
    if (ActiveMission[Mission::Present] >= 1 && PlayerShip[Ship::InPlay] >= 1) MoveMissionOn();
    TravelScreens().PlaceMissionCursor();
}
