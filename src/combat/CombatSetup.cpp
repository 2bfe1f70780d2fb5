/*
 * Sets up a one-on-one combat in the global tables of both sides. StartShipCombat runs the steps
 * in a fixed order: old state is wiped, the player's ship readied, the enemy's row built, and then
 * equipment, skills and bar are added at one enemy level before the special event is rolled. Later
 * steps read or overwrite what earlier ones wrote, so they cannot be swapped freely. OpenCombat
 * follows separately, telling the event and applying the scene's effects.
 */
#include "combat/CombatSetup.h"

#include "audio/SoundService.h"
#include "combat/CombatEventNarration.h"
#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/EnemyShipSetup.h"
#include "combat/RandomSkillBar.h"
#include "combat/SceneEvents.h"
#include "state/Abilities.h"
#include "state/GameData_Ships.h"
#include "state/ProfessionStart.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryScreenService.h"

#include <algorithm>

int32_t AttackedRadarContact = 0;

namespace {

constexpr int32_t ReinforcementsInReach = 8;
constexpr int32_t NoReinforcements = -1;
constexpr int32_t ManyApAbove = 5;
constexpr int32_t TopLevel = 4;
constexpr int32_t BigShipLevel = 2;     // cruisers and battleships never come weaker
constexpr int32_t BigShipSize = 4;
constexpr int32_t WantedSpeciality = 2;
constexpr int32_t EventChance = 30;
constexpr int32_t LongRangeDraws = 9;   // of Random(20) + 1: 1..9 long range, then types 2..12
constexpr int32_t LongRangeGun = 9;
constexpr int32_t FighterLongRangeMissiles = 1;
constexpr int32_t HeavyLongRangeMissiles = 6;
constexpr int32_t CruiseMissile = 28;
constexpr int32_t LastBaseClass = 31;

// Guards the index into StarSystems.
bool ValidSystem(int32_t system) { return system >= 0 && system < SystemSlots; }

void ResetCombatState()
{
    EnemyEscapePending = 0;
    for (int32_t slot = 1; slot <= BarSlot::Last; ++slot) PlayerCooldowns[slot] = EnemyCooldowns[slot] = 0;
    SkillBarPage = 0;
    std::fill(EnemySkillBar + 1, EnemySkillBar + BarSlot::Last + 1, 0);
    std::fill(EnemyCombatSkills + 1, EnemyCombatSkills + LastDataField + 1, 0);
    // Wipes the enemy's whole row, so the countdown set to -1 further down must come after it.
    std::fill(EnemyShip.begin() + 1, EnemyShip.begin() + LastDataField + 1, 0);
    // Clearing the Active field is enough to free a slot; the other fields of the effect keep
    // their old values.
    for (int32_t slot = 1; slot <= LastEffectSlot; ++slot)
        PlayerEffects[slot][Effect::Active] = EnemyEffects[slot][Effect::Active] = 0;
    PlayerMissile[Missile::Flying] = EnemyMissile[Missile::Flying] = 0;
    // -1 stands for no reinforcements; ReadyPlayerShip then puts 8 in the player's field when
    // friendly ships are in reach.
    PlayerShip[Ship::ReinforcementCountdown] = EnemyShip[Ship::ReinforcementCountdown] = NoReinforcements;
    PlayerShip[Ship::ManyActionPoints] = 0;
    CombatTurn = 0;
    SkillBar[BarSlot::EventSkill] = EnemySkillBar[BarSlot::EventSkill] = 0;
    CombatEvent[CombatEv::InForce] = CombatEvent[CombatEv::Type] = 0;
    CombatScreens().ClearCombatScreen();
    EnemyEscaped = 0;
    PlayerLeftCombat = 0;
}

// Friendly ships come within 8 turns in the player's own space, and with the patrol abilities in
// others' space, unless the owner hunts the player.
bool PlayerReinforcementsInReach()
{
    const int32_t system = PlayerShip[Ship::System];
    if (!ValidSystem(system)) return false;
    const int32_t owner = StarSystems[system][Sys::Owner];
    const int32_t faction = Player[PlayerF::Faction];
    // Both numbers index Factions below, so anything outside 0..LastFaction ends the check with no
    // help.
    if (owner < 0 || owner > LastFaction || faction < 0 || faction > LastFaction) return false;
    // Tested before ownership, so the flag denies help even in space of the player's own faction.
    if (Factions[owner][Fac::CriminalFlag] != 0) return false;
    if (owner == faction) return true;
    // Combat Patrol needs peace between the two factions; Deep Space Patrol, tested next, works in
    // spite of a war.
    if (Factions[faction][Fac::AtWar(owner)] == 0 && PlayerHasAbility(Ability::CombatPatrol)) return true;
    return PlayerHasAbility(Ability::DeepSpacePatrol);
}

void ReadyPlayerShip()
{
    // Writes only on success and relies on ResetCombatState having set the countdown to -1
    // beforehand.
    if (PlayerReinforcementsInReach()) PlayerShip[Ship::ReinforcementCountdown] = ReinforcementsInReach;
    const int32_t shipClass = PlayerShip[Ship::ShipClass];
    const int32_t actionPoints = GetShipClassValue(shipClass, ShipAttr::ActionPoints);
    PlayerShip[Ship::ActionPoints] = actionPoints;
    for (int field : {Ship::ShieldBoostUsed, Ship::ChannelingUsed, Ship::RechargeUsed, Ship::MissileReload,
                      Ship::SpecialCooldown, Ship::GunSpecialCounter})
        PlayerShip[field] = 0;
    // Five action points leave the mark at 0, six set it.
    PlayerShip[Ship::ManyActionPoints] = actionPoints > ManyApAbove ? 1 : 0;
    // A carrier's skills are set before FillRandomBarSlots is handed the player's side, so they
    // are in the skill table by then.
    if (GetShipClassValue(shipClass, ShipAttr::Carrier) == 1)
        for (int32_t skill = Skill::LaunchBombers; skill <= Skill::Refueling; ++skill) PlayerCombatSkills[skill] = 1;

    // Covers slots 5..19 without the event slot, which ResetCombatState has already emptied.
    for (int32_t slot = BarSlot::FirstRandom; slot <= BarSlot::Last; ++slot)
        if (slot != BarSlot::EventSkill) SkillBar[slot] = 0;
    FillRandomBarSlots(PlayerCombatSide());
    CombatScreens().UpdateAbilityBar();
    if (GetShipClassValue(shipClass, ShipAttr::Special) > 0) {
        PlayerCombatSkills[Skill::ShipSpecial] = 1;
        SkillBar[BarSlot::ShipSpecial] = Skill::ShipSpecial;
    }
    SkillBar[BarSlot::Guns] = Skill::FireGuns;
    SkillBar[BarSlot::Missiles] = Skill::FireMissiles;
    SkillBar[BarSlot::Ecm] = Skill::Ecm;
}

// The level the player's experience and circumstances call for.
int32_t ComputedEnemyLevel()
{
    const int32_t experience = Player[PlayerF::Level];
    // Experience 1..6 gives level 1, 7..14 level 2, 15..18 level 3 and 19 upwards level 4. Veteran
    // mode and a wanted pirate each add one before the cap: experience 16 with both makes 3 + 1 +
    // 1 = 5, returned as 4.
    int32_t level = experience >= 19 ? 4 : experience >= 15 ? 3 : experience >= 7 ? 2 : 1;
    if (VeteranMode == 1) ++level;
    // 0 means the fight did not start from a radar contact; the bounds are tested before the
    // contact's row is read.
    const int32_t contact = AttackedRadarContact;
    if (contact > 0 && contact < RadarSlots && RadarContacts[contact][Radar::Present] > 0 &&
        RadarContacts[contact][Radar::Kind] == Radar::KindPirate &&
        RadarContacts[contact][Radar::Speciality] == WantedSpeciality)
        ++level;
    return std::min(level, TopLevel);
}

// Counts on the bar being empty from ResetCombatState: a class without a special leaves slot 4 at
// 0.
void ReadyEnemyBar(int32_t enemyShipType)
{
    EnemySkillBar[BarSlot::Guns] = Skill::FireGuns;
    EnemySkillBar[BarSlot::Missiles] = Skill::FireMissiles;
    EnemySkillBar[BarSlot::Ecm] = Skill::Ecm;
    FillRandomBarSlots(EnemyCombatSide());
    if (GetShipClassValue(enemyShipType, ShipAttr::Special) > 0) EnemySkillBar[BarSlot::ShipSpecial] = Skill::ShipSpecial;
}

} // namespace

int32_t EnemyCombatLevel(int32_t enemyShipType, int32_t level)
{
    const int32_t computed = ComputedEnemyLevel();
    // With a computed level of 2, an argument of 0 or 1 becomes 2 and 3 stays 3. A negative level
    // passes through unchanged, though the floors below can still raise it.
    if (level <= computed && level >= 0) level = computed;
    if (GetShipSizeClass(enemyShipType) >= BigShipSize) level = std::max(level, BigShipLevel);
    const int32_t profession = Player[PlayerF::Profession];
    // A fleet officer gets level 2 outright, so even a 4 comes down to it; for a bounty hunter 2
    // is just the minimum.
    if (profession == Profession::FleetOfficer) level = BigShipLevel;
    if (profession == Profession::BountyHunter) level = std::max(level, BigShipLevel);
    return level;
}

void StartShipCombat(int32_t enemyShipType, int32_t faction, int32_t enemyKind, int32_t level)
{
    ResetCombatState();
    ReadyPlayerShip();
    BuildEnemyShipRecord(enemyShipType, faction, enemyKind);
    // Worked out once and passed to both equipment and skills, so the two match.
    const int32_t enemyLevel = EnemyCombatLevel(enemyShipType, level);
    FitEnemyEquipment(enemyLevel);
    GiveEnemyCombatSkills(enemyLevel);
    ReadyEnemyBar(enemyShipType);
    ApplyEnemyFixUps();
    // Comes after the equipment is fitted, because a long-range event replaces the enemy's gun and
    // possibly its missiles.
    RollCombatEvent();
    // Asked before the pictures are loaded, but the gun is taken away only after loading, so the
    // loader still finds the fitted model. This also removes a gun given by the long-range event.
    const bool disarmed = CombatDecisionsInForce().enemyFiringPictureMissing();
    CombatScreens().LoadCombatShipPictures();
    if (disarmed) EnemyShip[Ship::GunType] = 0;
    ClearCombatLog();
    StartCombatLog(GetShipClassName(enemyShipType));
    LogTurnBlock();
}

void RollCombatEvent()
{
    const int32_t enemyClass = EnemyShip[Ship::ShipClass];
    // Draws 0..29 of 0..99 go on. An early return leaves the event fields at the zeros
    // ResetCombatState wrote, meaning no event.
    if (Random(100) >= EventChance) return;
    // Negative classes are starbases; 28..31 are the cruise missile and the bases.
    if (enemyClass < 0 || (enemyClass >= CruiseMissile && enemyClass <= LastBaseClass)) return;
    const int32_t r = Random(20) + 1;
    // Draws 10..20 map to types 2..12, one draw in twenty each; 1..9 are replaced by long range
    // below, nine in twenty.
    int32_t type = r - 8;
    if (r <= LongRangeDraws) {
        type = CombatEventType::LongRange;
        EnemyShip[Ship::GunType] = LongRangeGun;
        // Size 1 gets missile 1, size 3 or more gets missile 6, and size 2 keeps the missiles it
        // was fitted with.
        const int32_t size = GetShipSizeClass(enemyClass);
        if (size == 1) EnemyShip[Ship::MissileType] = FighterLongRangeMissiles;
        if (size >= 3) EnemyShip[Ship::MissileType] = HeavyLongRangeMissiles;
    }
    CombatEvent[CombatEv::InForce] = 1;
    CombatEvent[CombatEv::Type] = type;
}

void EmptyCombatHook() {}

void IntroduceCombatEvent()
{
    // Without an event there is neither sound nor story page.
    if (CombatEvent[CombatEv::InForce] <= 0) return;
    const int32_t type = CombatEvent[CombatEv::Type];
    const std::string narration = DescribeCombatEvent(type, GetShipSizeClass(PlayerShip[Ship::ShipClass]));
    PlayAlertSound();
    ShowStoryPage("Special event!", CombatEventPicture(type), narration);
}

void OpenCombat()
{
    IntroduceCombatEvent();
    EmptyCombatHook();
    ApplySceneEventEffects();
}

// Belongs before StartShipCombat, which reads the class from this row for action points and bar.
// The reset there leaves the class, shields and learned skills alone.
void ReadyPlayerShipForCombat(int32_t shipClass)
{
    PlayerShip[Ship::InPlay] = 1;
    PlayerShip[Ship::ShipClass] = shipClass;
    PlayerShip[Ship::Shields] = GetShipMaxShields(shipClass, PlayerSide);
    for (const int32_t skill : {Skill::FireGuns, Skill::FireMissiles, Skill::Ecm}) PlayerCombatSkills[skill] = 1;
}
