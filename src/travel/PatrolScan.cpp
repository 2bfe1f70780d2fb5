#include "travel/PatrolScan.h"

#include "audio/SoundService.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "shell/MessageBoxService.h"
#include "simulation/Encounters.h"
#include "simulation/TravelEncounter.h"
#include "state/Abilities.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/TravelScreenService.h"

namespace {

constexpr int32_t BaseScanChance = 40;
constexpr int32_t HiddenCargoBay = 13;
constexpr int32_t FlagDays = 60;
constexpr int32_t FlagDaysRandom = 60;
constexpr int32_t PatrolClassDraws = 1000;  // the draw after these is taken whatever it is
constexpr int32_t PatrolLevels = 3;

int32_t ScanChance()
{
    int32_t chance = BaseScanChance;
    if (PlayerHasAbility(Ability::CleanRecord)) chance /= 2;
    if (GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::Special) == HiddenCargoBay) chance -= chance / 4;
    return chance;
}

bool ProhibitedGoodsAboard()
{
    for (int32_t good = FirstProhibitedGood; good <= LastTradeGood; ++good)
        if (PlayerCargo[good] != 0) return true;
    return false;
}

// During a flight this is still the place the ship left: its position changes only on arrival.
bool ScannedPlace(int32_t system, int32_t place)
{
    if (place < 1 || place >= LocationSlots) return false;
    int32_t kind = Locations[system][place][Loc::Kind];
    return kind > 0 || kind == Loc::KindWormhole;
}

int32_t DrawPatrolClass(int32_t situation, int32_t system, int32_t faction, bool larger)
{
    int32_t sizeClass = PlayerSizeClass();
    int32_t shipClass = 0;
    for (int32_t draw = 0; draw <= PatrolClassDraws; ++draw) {
        shipClass = PickEncounterShipClass(situation, system, sizeClass, 0, faction);
        bool military = GetShipClassValue(shipClass, ShipAttr::Role) == MilitaryRole;
        if (military && (!larger || GetShipSizeClass(shipClass) > sizeClass)) break;
    }
    return shipClass;
}

} // namespace

bool PatrolContrabandScan(int32_t die, bool hideoutTip)
{
    int32_t chance = ScanChance();
    int32_t r = Random(die);
    int32_t system = PlayerShip[Ship::System];
    int32_t place = PlayerShip[Ship::Location];
    if (!ScannedPlace(system, place) || !ProhibitedGoodsAboard() || PlayerShip[Ship::InPlay] <= 0 || chance < r)
        return false;
    int32_t owner = Locations[system][place][Loc::Owner];
    if (owner == Fac::OwnFaction) return false;

    int32_t& flag = Factions[owner][Fac::CriminalFlag];
    flag = (flag > 0 ? flag : 0) + FlagDays + Random(FlagDaysRandom);
    ShellScreens().ShowInformation(
        "Contraband detected!",
        "A patrol has scanned your ship routinely and detected the contraband on board of your ship! You "
        "are flagged criminal and have to defend against the police!");
    if (hideoutTip) GiveFirstHideoutTip();
    FightSystemPatrol(false, PatrolLevels, true);
    return true;
}

int32_t RevealHiddenHideouts(int32_t system, AbsentHideouts which)
{
    int32_t revealed = 0;
    for (int32_t l = 1; l <= LastLocation; ++l) {
        TDataRow& location = Locations[system][l];
        if (location[Loc::Kind] != Loc::KindPirateHideout || location[Loc::Exists] != 0 ||
            (which == AbsentHideouts::NeverRevealed && location[Loc::HideoutRevealed] != 0))
            continue;
        location[Loc::Exists] = 1;
        location[Loc::HideoutRevealed] = 1;
        ++revealed;
    }
    return revealed;
}

void GiveFirstHideoutTip()
{
    if (Player[PlayerF::HideoutsRevealed] != 0) return;
    const int32_t system = PlayerShip[Ship::System];
    Player[PlayerF::HideoutsRevealed] = 1;
    RevealHiddenHideouts(system);
    DrawSystemView(1, system);
    PlayOpenWindowSound();
    ShellScreens().ShowPictureMessage(
        "GeneralMissionPic.jpg", "Pirate hideout",
        "Your computer informs you about the location of a possible pirate hideout in this system. It "
        "could be a great place to wait out your criminal flag.");
}

void FightSystemPatrol(bool larger, int32_t levels, bool tractorBeam)
{
    int32_t system = PlayerShip[Ship::System];
    int32_t faction = StarSystems[system][Sys::Owner];
    EnemyShip[Ship::Faction] = faction;
    int32_t shipClass = DrawPatrolClass(EncounterSituation(system), system, faction, larger);
    const int32_t level = levels > 0 ? Random(levels) : 0;
    StartShipCombat(shipClass, faction, EnemyKind::Military, level);
    if (tractorBeam) EnemySkillBar[BarSlot::EventSkill] = Skill::TractorBeam;
    CombatDecisionsInForce().fightEncounter(HostileEncounterAnnouncement(shipClass, faction));
    EndGameIfShipLost();
}
