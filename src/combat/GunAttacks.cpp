// The six gun attacks of the player's ship share one pipeline: preconditions, action points, the
// firing picture, the hit chance, the roll, the damage, the enemy's defences and the report. The
// members differ only in the data of GunMember.
#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/EnemyDefences.h"
#include "combat/GunSpecials.h"
#include "combat/HitChance.h"
#include "combat/PlayerActionFrame.h"
#include "combat/PlayerSkillFamilies.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/MissileRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "story/TutorialService.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t HighestRank = 8;
constexpr int32_t MostHitChance = 90;
constexpr int32_t SureHitChance = 100;
// The tutorial step that ends with the guns fired.
constexpr int32_t GunTutorialStep = 17;
// Enemy bar slots 5..11 hold this many skills before an energy cage adds damage.
constexpr int32_t CageFreeSkills = 4;
// A scattergun volley that hits destroys an enemy missile in flight on a roll below this.
constexpr int32_t ScattergunMissileChance = 20;

// What must be in force before a member may fire. MeetsRequirement turns each value into its check
// and its refusal text.
enum class Requirement { None, TargetLock, EnemyStunned };
// Selects the arithmetic in BaseDamage, where it matters whether the base is multiplied before or
// after the gun special has seen it.
enum class Formula { FireGuns, Times3, Half, Times2, TripleBase, Times4 };

// One row of data for each attack. The skill is the lookup key and has to be unique, because
// FindMember stops at the first match.
struct GunMember {
    int32_t skill;
    int32_t extraCost;       // added to the gun's own cost
    Requirement requirement;
    // Multiplied by a quarter of the finished chance in HitChance, so 0 leaves the chance as it
    // is.
    int32_t hitQuarters;     // -1: a quarter less hit chance, +1: a quarter more
    Formula formula;
    const char* topic;
    const char* logPrefix;
    const char* hitText;     // followed by the damage and " pts. of damage."
    const char* missText;
};

constexpr const char* YouMiss = "You fire your guns, but miss the enemy ship.";
constexpr const char* FocusHit = "While firing you focus the energy beams and cause ";
constexpr const char* ExploitHit = "You exploit the enemy being stunned by an EMP and cause ";

// "Scattergun" costs one point less than the gun, and at least one.
constexpr int32_t ScattergunDiscount = -1;

const GunMember Members[] = {
    {Skill::FireGuns, 0, Requirement::None, 0, Formula::FireGuns, "Firing guns !!", "Firing guns - ",
     "You fire your guns and cause ", YouMiss},
    {Skill::FocusBeam, 3, Requirement::TargetLock, -1, Formula::Times3, "Focused fire !!", "Focused fire - ", FocusHit,
     YouMiss},
    {Skill::Scattergun, ScattergunDiscount, Requirement::None, 1, Formula::Half, "Scattergun !!", "Scattergun - ",
     "You reconfigure your guns and fire a sprayed volley causing ", "You reconfigure your guns, but miss the enemy ship."},
    {Skill::Exploit, 2, Requirement::EnemyStunned, 0, Formula::Times2, "Exploit !!", "Exploit - ", ExploitHit, YouMiss},
    {Skill::Exploit2, 2, Requirement::EnemyStunned, 0, Formula::TripleBase, "Exploit II !!", "Exploit II - ",
     ExploitHit, YouMiss},
    {Skill::FocusBeam2, 3, Requirement::TargetLock, -1, Formula::Times4, "Focus fire II !!", "Focus fire II - ",
     FocusHit, YouMiss},
};

// Gives null for a skill that has no row, which ResolveGunAttack takes as the signal to do
// nothing.
const GunMember* FindMember(int32_t skill)
{
    for (const GunMember& member : Members)
        if (member.skill == skill) return &member;
    return nullptr;
}

bool PlayerHas(int32_t skill) { return FindPlayerEffect(skill) > 0; }
bool EnemyHas(int32_t skill) { return FindEnemyEffect(skill) > 0; }
bool PlayerSpecial(int32_t special) { return PlayerCombatSide().SpecialActive(special); }
bool EnemySpecial(int32_t special) { return EnemyCombatSide().SpecialActive(special); }

// The order of the steps counts. With a gun cost of 1, "Scattergun" comes to 0 and is lifted back
// to 1, and an active GunVolley then makes it 2. The Minigun price of 1 is likewise set before the
// surcharge, so both together cost 2.
int32_t Cost(const GunMember& member)
{
    const int32_t gunCost = GetGunApCost(PlayerShip[Ship::ShipClass], PlayerShip[Ship::GunType]);
    int32_t cost = gunCost + member.extraCost;
    if (member.skill == Skill::FireGuns && PlayerSpecial(ShipSpecial::Minigun)) cost = 1;
    if (member.skill == Skill::Scattergun) cost = std::max(cost, 1);
    if (PlayerSpecial(ShipSpecial::GunVolley)) ++cost;
    return cost;
}

// The refusals before the action points are looked at; true when the shot may go on.
bool MayFire()
{
    if (PlayerSpecial(ShipSpecial::ShieldPlusDevice)) {
        RefusePlayerAction("N/A",
                           "As long as you have the ShieldPlus device activated (ship´s special ability) you cannot "
                           "fire your guns.",
                           "Firing guns - ");
        return false;
    }
    if (PlayerHas(Skill::Overheated)) {
        RefusePlayerAction("N/A", GetCombatSkillDescription(Skill::Overheated), "");
        return false;
    }
    // Looks at the ship class and not at the fitted gun: a class with a gun damage of 0 cannot
    // fire, whatever its gun type.
    if (GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::GunDamage) == 0) {
        ShellScreens().ShowInformation("N/A", "Your ship does not have any guns.");
        return false;
    }
    return true;
}

bool MeetsRequirement(const GunMember& member)
{
    switch (member.requirement) {
    case Requirement::TargetLock:
        if (PlayerHas(Skill::TargetLock)) return true;
        RefusePlayerAction("N/A", "This ability requires you to have the ability \"target lock\" activated.",
                           "Focus beam - ");
        return false;
    case Requirement::EnemyStunned:
        // The stun is looked up among the player's own effects, not the enemy's, since an EMP is
        // entered on the side that caused it, as the Disruptor special and the EMP missile do.
        if (PlayerHas(Skill::Emp) || PlayerHas(Skill::Emp2)) return true;
        RefusePlayerAction("Problem", "The enemy needs to be stunned by an EMP attack.", member.logPrefix);
        return false;
    case Requirement::None:
        return true;
    }
    // Reached only by a value outside the enumeration, as every named case returns.
    return true;
}

// Reckons the chance in percent and uses up "Discipline" and "Sharpshooter" on the way, so it may
// run only once for each shot and not for a preview. Nothing keeps the result above zero; a
// negative chance simply loses against every roll.
int32_t HitChance(const GunMember& member)
{
    const int32_t shipClass = PlayerShip[Ship::ShipClass];
    int32_t p = GetGunHitChance(shipClass, PlayerShip[Ship::GunType]);
    if (EnemyHas(Skill::Taunt)) p -= 10;
    if (EnemyHas(Skill::Evading)) p -= 30;
    if (PlayerHas(Skill::Evading)) p -= 30;
    if (EnemyHas(Skill::BreakManouver)) p -= 15;
    if (PlayerHas(Skill::Discipline)) {
        p += 30;
        ConsumePlayerEffect(Skill::Discipline);
    }
    if (PlayerHas(Skill::TargetLock)) p += 10;
    // Doubling and quartering act on the sum so far, while the targeting computer's bonus below
    // stays whole. A gun chance of 60 against an evading enemy is 30, a target lock makes it 40,
    // the algorithms 80 and the enemy's boosters 20, and only then is the computer added.
    if (PlayerSpecial(ShipSpecial::TargetingAlgorithms)) p *= 2;
    if (EnemySpecial(ShipSpecial::EngineBoosters)) p /= 4;
    p += GetTargetingComputerHitBonus(shipClass, PlayerShip[Ship::TargetingComputer]);
    p = ModifyPlayerHitChance(p);
    // Comes after all other changes but before the cap: from 80, a focused shot drops to 60, while
    // a scattergun volley rises to 100 and is then cut to 90.
    p += member.hitQuarters * (p / 4);
    p = std::min(p, MostHitChance);
    // Has to follow the cap, which would otherwise pull the value back to 90. The effect is spent
    // whether the shot hits or not.
    if (PlayerHas(Skill::Sharpshooter)) {
        p = SureHitChance;
        ConsumePlayerEffect(Skill::Sharpshooter);
    }
    return p;
}

// Every formula calls the modifier exactly once, because the gun special inside it can drain
// shields, stun the enemy or shoot down a missile each time it runs. A miss never gets here, so
// ResolveGunAttack makes that one call itself.
int32_t BaseDamage(const GunMember& member)
{
    const int32_t b = GetGunDamage(PlayerShip[Ship::ShipClass], PlayerShip[Ship::GunType]);
    // Crew mix and "Ace of Aces" change the damage first, so the special works with the changed
    // value.
    const auto modified = [](int32_t value) { return ApplyPlayerGunSpecial(ModifyPlayerGunDamage(value)); };
    switch (member.formula) {
    case Formula::FireGuns:
        // The extra quarter goes to the highest rank alone and to plain firing alone: a base of 42
        // becomes 52, as the division drops the remainder.
        return modified(Player[PlayerF::Rank] == HighestRank ? b + b / 4 : b);
    // Multiplied after the special, which sees a single shot. With a base of 50 and no other
    // changes, a Leech gun gives back up to 10 shield points while 150 damage goes on.
    case Formula::Times3: return modified(b) * 3;
    case Formula::Half: return modified(b) / 2;
    case Formula::Times2: return modified(b) * 2;
    // Tripled before the special, so the same Leech gun with a base of 50 gives back up to 30
    // points.
    case Formula::TripleBase: return modified(b * 3);
    case Formula::Times4: return modified(b) * 4;
    }
    return 0;
}

// An energy cage adds a share of the damage for each enemy skill beyond the first four on its bar.
int32_t CageBonus(const GunMember& member, int32_t damage, int32_t divisor)
{
    // Counts the occupied slots in the random part of the enemy's bar, where 0 marks an empty one.
    // The end pointer lies one past the last slot because the range excludes its end.
    const int32_t skills = static_cast<int32_t>(std::count_if(EnemySkillBar + BarSlot::FirstRandom,
                                                              EnemySkillBar + BarSlot::LastRandom + 1,
                                                              [](int32_t skill) { return skill != 0; }));
    const int32_t n = skills - CageFreeSkills;
    if (n <= 0) return 0;
    const int32_t share = damage / divisor;
    if (member.skill == Skill::FireGuns)
        LogPlayerLine("Energy cage skill increases damage (" + std::to_string(n) + "/" + std::to_string(share));
    // With six skills, 80 damage and a divisor of 8, the share is 10 and two skills count, which
    // adds 20, or 40 under "Energy flux".
    return share * n * (PlayerHas(Skill::EnergyFlux) ? 2 : 1);
}

// Each step works on the result of the one before, so the bonuses compound and their order changes
// the outcome. The enemy's defences come last and therefore act on the full raised damage.
int32_t Damage(const GunMember& member)
{
    int32_t d = BaseDamage(member);
    if (PlayerSpecial(ShipSpecial::EnergyTransmitter)) d *= 2;
    if (PlayerSpecial(ShipSpecial::GunVolley)) d *= 2;
    if (PlayerHas(Skill::EnergyCage)) d += CageBonus(member, d, 8);
    // Takes its share from damage that the first cage may already have raised, so two active cages
    // give more than the sum of their separate bonuses.
    if (PlayerHas(Skill::EnergyCage2)) d += CageBonus(member, d, 4);
    // A manoeuvre by either side raises the damage, the player's own by more. With all four
    // effects, 80 grows to 120, 150, 187 and finally 210.
    if (PlayerHas(Skill::Manouvers)) d += d / 2;
    if (EnemyHas(Skill::Manouvers)) d += d / 4;
    if (PlayerHas(Skill::Immelmann)) d += d / 4;
    if (EnemyHas(Skill::Immelmann)) d += d / 8;
    return ApplyEnemyDefences(d);
}

void Hit(const GunMember& member)
{
    const int32_t damage = Damage(member);
    // Shields are not held at zero here, so a strong hit leaves them negative. The bars are
    // refreshed only after this change.
    EnemyShip[Ship::Shields] -= damage;
    CombatScreens().UpdateShieldBars();
    CombatScreens().ShowEnemyShieldHit();
    PostPlayerMessage(member.topic, member.hitText + std::to_string(damage) + " pts. of damage.", member.logPrefix);
}

void ShowFiring()
{
    PlayGunsSound();
    CombatScreens().ShowPlayerGunFire();
    CombatScreens().UpdateAbilityBar();
}

// Must wait until the hit chance is known, since HitChance still grants 10 points for the lock.
void LoseTargetLock()
{
    ConsumePlayerEffect(Skill::TargetLock);
    CombatScreens().UpdateAbilityBar();
    LogPlayerLine("Target lock - You lose your target lock on the enemy ship.");
}

void SprayEnemyMissile()
{
    // The roll is drawn before the missile is looked at, so a random number is used even when
    // nothing is flying. Rolls of 19 and below count.
    if (Random(100) + 1 >= ScattergunMissileChance || EnemyMissile[Missile::Flying] <= 0) return;
    EnemyMissile[Missile::Flying] = 0;
    PostPlayerMessage("Missile hit !!", "Your sprayed scattergun volley hits the enemy missile and destroys it.",
                      "Scattergun - ");
    CombatScreens().UpdateMissileCounters();
}

} // namespace

// Refusals come first and payment last among the checks, so a refused attack costs no action
// points. Once paid, the shot is shown, then its chance is reckoned, then it is rolled; both
// outcomes run the gun special exactly once.
void ResolveGunAttack(int32_t skill)
{
    const GunMember* member = FindMember(skill);
    if (!member || !MayFire()) return;
    const int32_t cost = Cost(*member);
    // The short circuit matters: points are asked for only after the requirement is met.
    if (!MeetsRequirement(*member) || !PayPlayerActionPoints(cost)) return;
    // The tutorial moves on as soon as the shot is paid for, whether it hits or misses.
    if (skill == Skill::FireGuns && TutorialActive == 1 && TutorialStep == GunTutorialStep) {
        EndTutorialStep17();
        BeginTutorialStep18();
    }
    ShowFiring();

    const int32_t chance = HitChance(*member);
    // The comparison is strict, so a roll equal to the chance misses: at 90, the highest roll that
    // hits is 89.
    const bool hit = Random(100) + 1 < chance;
    if (hit) {
        Hit(*member);
    } else {
        // The returned damage is of no use on a miss; the call is made for side effects such as
        // the Disruptor's stun or the Gatling's hit on a missile.
        ApplyPlayerGunSpecial(0);
        PostPlayerMessage(member->topic, member->missText, member->logPrefix);
    }
    // Only the two focused attacks give up the lock, on a hit or a miss. The other members profit
    // from it and leave it in place.
    if (member->requirement == Requirement::TargetLock) LoseTargetLock();
    if (hit && skill == Skill::Scattergun) SprayEnemyMissile();
}
