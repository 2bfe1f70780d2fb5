/*
 * Decides whether the current area has fallen or the boarding crew is gone, and carries out what
 * follows. CheckCrewCombatOutcome leads to AreaSecured or BoardingCrewLost, and AreaSecured
 * branches on the enemy ship's boarding area. Air lock and corridors just open the way on, the
 * cargo bay offers the choice between leaving with loot and fighting on, and the bridge ends the
 * boarding with tow, loot and rewards. The steps share the global ship, player, mission, radar and
 * siege records, so the order in which they change and read them matters.
 */
#include "crew/CrewCombatOutcome.h"

#include "audio/SoundService.h"
#include "combat/CombatOutcome.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "crew/CrewCombat.h"
#include "crew/CrewScreenService.h"
#include "crew/PersonalStatus.h"
#include "crew/Rewards.h"
#include "shell/MessageBoxService.h"
#include "simulation/FactionWar.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CrewCombatAreasRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <string>

namespace {

constexpr int32_t AbductionMission = 18;
constexpr int32_t AbductionFame = 5000;
constexpr int32_t DroidFindChance = 20;  // Random(100) at most this: 21 in 100
constexpr int32_t SupplyWarDays = 10;
constexpr int32_t CapturedVipWarDays = 15;
constexpr int32_t LastLocation = 10;

// Adds the losses of the area just won to the totals five slots up and clears them, so the next
// area counts from zero. With 3 marines lost here and 4 before, slot 6 becomes 7 and slot 1
// becomes 0.
void MoveAreaCasualties()
{
    for (int32_t kind = 0; kind < Casualty::Count; ++kind) {
        CrewCasualties[Casualty::Count + kind] += CrewCasualties[kind];
        CrewCasualties[kind] = 0;
    }
}

// Used when the fight goes on after an area falls. The redraw comes before the counters move, so
// at that moment the losses of the area just won still stand in the lower half of CrewCasualties.
void OpenAreas(int32_t secured, std::initializer_list<int32_t> opened)
{
    CrewCombatAreas[secured] = CrewArea::Secured;
    for (int32_t area : opened) CrewCombatAreas[area] = CrewArea::HeldByEnemy;
    CrewScreens().UpdateCrewCombatScreen();
    MoveAreaCasualties();
}

// Looked up from the enemy's class at each call, so EnemyShip must still describe the beaten ship.
// Clearing its InPlay field does not disturb this.
int32_t Bounty() { return GetShipBounty(EnemyShip[Ship::ShipClass]); }

// The radar contact attacked, when the combat started from the ship sensors; 0 otherwise.
int32_t AttackedContactIndex()
{
    // Index 0 doubles as "no contact", so callers must test for a result above 0 before they touch
    // RadarContacts. An index past the table also becomes 0.
    return AttackedRadarContact > 0 && AttackedRadarContact < RadarSlots ? AttackedRadarContact : 0;
}

// Counts the ship by its class, which stays in the record after InPlay is cleared.
void TakeTheShip()
{
    EnemyShip[Ship::InPlay] = 0;
    CountDestroyedShip(EnemyShip[Ship::ShipClass]);
}

// Draws the ordinary combat loot and doubles its value alone. The message comes before the
// payment, so the player reads the reason first.
void Plunder(const std::string& announcement)
{
    CombatLoot loot = DrawCombatLoot();
    loot.value *= 2;
    ShellScreens().ShowInformation("Plundering", announcement);
    PayLoot(loot);
}

void FindDroids()
{
    if (Random(100) > DroidFindChance) return;
    // The first draw gives 1 up to the player's rank, the second adds less than half of that
    // again. At rank 6, a first result of 6 draws from Random(3), so at most 8 droids are found.
    int32_t found = Random(Player[PlayerF::Rank]) + 1;
    found += Random(found / 2);
    ShellScreens().ShowPictureMessage(
        "Crew_Droid.jpg", "Droids captured!",
        "You are lucky. In the cargo bay of the enemy ship you find " + std::to_string(found) +
            " brand-new combat droid(s). They will greatly increase the firepower of your crew.");
    JoinDroidsToCrew(found);
}

// Closes the crew combat before the ship combat it grew out of. Callers set LastBoardingEnd first,
// so the result is in place when the screens go.
void EndBothFights()
{
    CloseCrewCombatScreen();
    CloseCombatScreen();
}

// Checks both indexes before the table is read, since a ship may lie at no listed location.
// Locations count from 1 to LastLocation inclusive, systems from 0.
bool AtPlanet()
{
    const int32_t location = PlayerShip[Ship::Location];
    const int32_t system = PlayerShip[Ship::System];
    if (location < 1 || location > LastLocation || system < 0 || system >= SystemSlots) return false;
    const TDataRow& place = Locations[system][location];
    return place[Loc::Exists] > 0 && place[Loc::Kind] > 0;
}

// Towing holds the class of the towed ship, with 0 or less meaning none, and ShipyardFaction holds
// that ship's faction. Both must change together, because the scene picture of the towed ship is
// chosen from the pair.
void TowTheShip()
{
    PlayerShip[Ship::Towing] = EnemyShip[Ship::ShipClass];
    PlayerShip[Ship::ShipyardFaction] = EnemyShip[Ship::Faction];
}

// Any answer but the first button (1) leaves the ship behind and the present tow unchanged.
void OfferTowing()
{
    if (ShellScreens().AskWithPicture(
            GetShipScenePicture(EnemyShip[Ship::ShipClass], EnemyShip[Ship::Faction]), "Keep enemy ship?",
            "Do you wish to order your crew to tow the captured ship until you arrive at the next friendly "
            "space port (you will be significantly slowed down; you can only tow one ship at a time).",
            "Yes", "No") != 1)
        return;
    // There is room for one tow only, so a second ship needs its own consent. Refusing keeps the
    // old class and faction as they were.
    if (PlayerShip[Ship::Towing] > 0) {
        const int32_t towed = PlayerShip[Ship::Towing];
        if (ShellScreens().AskWithPicture(
                GetShipScenePicture(towed, PlayerShip[Ship::ShipyardFaction]), "Replace?",
                "You are already towing a " + GetShipClassName(towed) +
                    " class ship. You can only tow one ship at a time. Do you wish to leave this ship "
                    "behind and tow the new " +
                    GetShipClassName(EnemyShip[Ship::ShipClass]) + " class ship?",
                "Yes", "No") == 1)
            TowTheShip();
        return;
    }
    // This is a notice only; the tow starts whether or not it was shown.
    if (AtPlanet())
        ShellScreens().ShowInformation("Blocked",
                                       "A number of unknown ships are between you and the planet. You do not want to "
                                       "attract their attention. You cannot tow the ship to the closest planet. You "
                                       "could leave the towed ship behind and land at the planet though.");
    TowTheShip();
}

// Pays out an active mission of the abduction kind and does nothing for other kinds. Present is
// cleared first, so the same mission cannot be paid twice.
void CompleteAbduction()
{
    if (ActiveMission[Mission::Present] <= 0 || ActiveMission[Mission::Kind] != AbductionMission) return;
    ActiveMission[Mission::Present] = 0;
    // Removing the contact also makes the later call of SpecialTargets return early, so a contact
    // removed here brings no second reward.
    if (const int32_t contact = AttackedContactIndex(); contact > 0) RadarContacts[contact][Radar::Present] = 0;
    if (ActiveMission[Mission::SiegeSystem] > 0) AddMissionToSiege();
    Player[PlayerF::MissionsCompleted] += 1;
    const int32_t reward = ActiveMission[Mission::Reward];
    Player[PlayerF::Credits] += reward;
    DrawSystemView(1, PlayerShip[Ship::System]);
    TradeScreens().HideMissionStatusWindow();
    ShellScreens().ShowPictureMessage("GeneralMissionPic.jpg", "Mission completed!",
                                      "You have completed your mission and receive a reward of $" +
                                          FormatMoney(reward));
    AddFame(AbductionFame);
    ShowExperienceMessage();
}

// Guards the uses of BookWarDays, which indexes StarSystems without a check of its own.
bool SiegeInPlayersSystem()
{
    const int32_t system = PlayerShip[Ship::System];
    return system >= 0 && system < SystemSlots && StarSystems[system][Sys::Sieged] > 0;
}

// War days go to the player's side of the siege, or to the other side when the contact belonged
// to the player's own faction.
void BookWarDays(int32_t contactFaction, int32_t days)
{
    TDataRow& system = StarSystems[PlayerShip[Ship::System]];
    const bool playerAttacks = system[Sys::SiegeAttacker] == Player[PlayerF::Faction];
    const bool ownFaction = contactFaction == Player[PlayerF::Faction];
    // The two tests act as an exclusive or. An attacking player who beats a foreign ship adds days
    // to the attacker; if the ship was of his own faction, the defender gains them. A player whose
    // faction is not the attacker counts on the defender's side, with the results swapped.
    system[playerAttacks != ownFaction ? Sys::SiegeDaysWonAttacker : Sys::SiegeDaysWonDefender] += days;
}

// Callers must have confirmed a siege in the player's system. The days are booked before the
// message, and topic is used only when the contact was not of the player's own faction.
void HelpTheWar(int32_t contactFaction, int32_t days, const char* topic, const char* text, const char* traitorText)
{
    BookWarDays(contactFaction, days);
    if (contactFaction == Player[PlayerF::Faction])
        ShellScreens().ShowInformation("Traitor!", traitorText);
    else
        ShellScreens().ShowInformation(topic, text);
}

// The ransom is fixed at three bounties, so a bounty of 1000 offers 3000. Taking it returns before
// any war days are booked.
void MilitaryVip(const TDataRow& contact)
{
    const int32_t ransom = 3 * Bounty();
    if (ShellScreens().AskWithPicture("Crew_Officer.jpg", "VIP",
                                      "You have captured a military VIP! You can either press a ransom of $ " +
                                          FormatMoney(ransom) +
                                          " for him or turn him over to the government for interrogation?",
                                      "Ransom", "Capture") == 1) {
        Player[PlayerF::Credits] += ransom;
        ShellScreens().ShowInformation("Ransom!",
                                       "You decide to rather take the ransom instead of supporting your faction.");
        return;
    }
    // War days can only be booked in a siege, so elsewhere handing him over ends here.
    if (!SiegeInPlayersSystem()) return;
    HelpTheWar(contact[Radar::Faction], CapturedVipWarDays, "Capture!",
               "You capture the VIP and hand him over to the government for interrogation. This brings your faction "
               "one step closer to victory.",
               "You capture the VIP of your own faction and hand him over to the enemy for interrogation. This hurts "
               "the war efforts of your own faction.");
}

// Rewards what the attacked contact was carrying or was wanted for. It needs a contact that is
// still present, and at most one branch applies. The two war branches also require a siege,
// otherwise they give nothing.
void SpecialTargets()
{
    const int32_t index = AttackedContactIndex();
    if (index <= 0 || RadarContacts[index][Radar::Present] <= 0) return;
    const TDataRow& contact = RadarContacts[index];
    const int32_t kind = contact[Radar::Kind];
    const int32_t speciality = contact[Radar::Speciality];
    const int32_t bounty = Bounty();
    if (kind == Radar::KindPirate && speciality == Radar::PirateWanted) {
        Player[PlayerF::Credits] += 2 * bounty;
        ShellScreens().ShowPictureMessage("Crew_Rogue.jpg", "Reward",
                                          "You have captured a famous pirate! The government pays you a reward of $ " +
                                              FormatMoney(2 * bounty));
    } else if (kind == Radar::KindCivilian && speciality == Radar::VipAboard) {
        // The random part lies below one bounty, so a bounty of 1000 yields 3000 to 3999.
        const int32_t ransom = 3 * bounty + Random(bounty);
        Player[PlayerF::Credits] += ransom;
        ShellScreens().ShowPictureMessage("Trader.jpg", "VIP",
                                          "You have captured a VIP! You are able to press a ransom of $ " +
                                              FormatMoney(ransom) + " for him.");
    } else if (kind == Radar::KindMilitary && speciality == Radar::VipAboard) {
        MilitaryVip(contact);
    } else if (kind == Radar::KindCivilian && speciality == Radar::MilitarySupplies && SiegeInPlayersSystem()) {
        HelpTheWar(contact[Radar::Faction], SupplyWarDays, "Military supplies!",
                   "This vessel was transporting important military supplies for the enemy. Your success brings your "
                   "faction one step closer to victory.",
                   "This vessel was transporting important military supplies for your faction. The destruction hurts "
                   "your war efforts.");
    } else if (kind == Radar::KindMilitary && speciality == Radar::WarTarget && SiegeInPlayersSystem()) {
        HelpTheWar(contact[Radar::Faction], SupplyWarDays, "War supported!",
                   "The destruction of this vessel has brought your faction one step closer to victory!",
                   "This vessel was an important military asset for your faction. The destruction hurts your war "
                   "efforts.");
    }
}

// Ends the boarding early: fame of one bounty and doubled loot, but no tow, medals, mission
// completion or special target, which belong to the bridge.
void BlowUpCargoBay()
{
    TakeTheShip();
    AddFame(Bounty());
    TravelScreens().RefreshStatusBars();
    ShowExperienceMessage();
    Plunder("Because you have captured the whole cargo bay, you can loot two times more cargo than if you simply "
            "destroyed the ship.");
    FindDroids();
    ApplyShipHospital();
    LastBoardingEnd = BoardingEnd::Plundered;
    EndBothFights();
}

// Refusing to plunder keeps the boarding going. The bridge may have been opened already when the
// corridors fell; marking it again is then only a repeat.
void CargoBaySecured()
{
    StopCrewCombatMusic();
    PlayRewardJingle();
    if (ShellScreens().AskYesNo(
            "Cargobay!", "Your men have reached the cargo bay. Do you wish to plunder, leave explosives to blow it "
                         "up and return to your ship?"))
        BlowUpCargoBay();
    else
        OpenAreas(ShipArea::CargoBay, {ShipArea::Bridge});
}

// Fame is two bounties here against one for the cargo bay. The tow is settled while EnemyShip
// still holds the captured class and faction.
void BridgeSecured()
{
    EnemyShip[Ship::InPlay] = 0;
    StopCrewCombatMusic();
    PlayRewardJingle();
    ShellScreens().ShowInformation(
        "Bridge!", "You have gained control over the bridge! Unfortunately the enemy crew has activated the "
                   "self-destruction. While you can shut it down, it severely damages the ship´s engines. "
                   "You will have to tow it home.");
    AddFame(2 * Bounty());
    TravelScreens().RefreshStatusBars();
    CountDestroyedShip(EnemyShip[Ship::ShipClass]);
    ShowExperienceMessage();
    AwardVictoryMedals();
    OfferTowing();
    Plunder("Because you have captured the cargo bay undamaged, you can loot two times more cargo than if you simply "
            "destroyed the ship.");
    FindDroids();
    ApplyShipHospital();
    LastBoardingEnd = BoardingEnd::Captured;
    EndBothFights();
    // Must come before SpecialTargets, which looks at the contact that this call may remove.
    CompleteAbduction();
    SpecialTargets();
}

void AreaSecured()
{
    StopCrewCombatMusic();
    PlayRewardSound();
    ShellScreens().ShowInformation("Area secure!",
                                   "Your men have secured this area of the enemy ship. Now please select the next ship "
                                   "area to attack in the wireframe to your left.");
    // Set before the branches, so the way on is drawn in the choosing phase.
    CrewCombatPhase = CrewPhase::ChoosingArea;
    switch (EnemyShip[Ship::BoardingArea]) {
    case ShipArea::AirLock: OpenAreas(ShipArea::AirLock, {ShipArea::Corridors}); break;
    // The corridors are the fork: the bridge can be attacked without taking the cargo bay.
    case ShipArea::Corridors: OpenAreas(ShipArea::Corridors, {ShipArea::CargoBay, ShipArea::Bridge}); break;
    case ShipArea::CargoBay: CargoBaySecured(); break;
    case ShipArea::Bridge: BridgeSecured(); break;
    default: break;
    }
}

void BoardingCrewLost()
{
    ShellScreens().ShowInformation(
        "Defeat!", "With your crew killed, you and your ship are helpless as the enemy ship moves closer "
                   "for a final full volley of it´s ship cannons...");
    StopCrewCombatMusic();
    // Shields below zero mark the player's ship as beaten, so this has to precede
    // ResolveCombatEnd, as does the result of the boarding.
    PlayerShip[Ship::Shields] = -1;
    LastBoardingEnd = BoardingEnd::CrewLost;
    ResolveCombatEnd();
    CloseCrewCombatScreen();
}

} // namespace

// The enemy is tested first, so if both sides are down to nobody the area still counts as secured.
// With survivors on both sides nothing happens and the fight goes on.
void CheckCrewCombatOutcome()
{
    if (EnemyBoardingCrewTotal() <= 0)
        AreaSecured();
    else if (PlayerCrewTotal() <= 0)
        BoardingCrewLost();
}
