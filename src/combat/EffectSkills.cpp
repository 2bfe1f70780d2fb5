// The player's skills whose activation occupies an effect slot. They share one activation: the
// already-active box, a free slot, the member's own condition, the action points, the sound, the
// report and the effect. What each effect does while it lasts is read by the rules it changes.
#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/PlayerActionFrame.h"
#include "combat/PlayerSkillFamilies.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"
#include "story/TutorialService.h"

#include <algorithm>
#include <vector>
#include <string>

namespace {

// The tutorial step that ends with a target lock or a taunt.
constexpr int32_t EffectTutorialStep = 14;
// Percent chance that both EMPs start from. EMP II rolls against it as it stands, EMP only after
// EmpChanceAgainstEnemy has reduced it.
constexpr int32_t EmpChance = 50;
// Above this many action points the gauge shows its upper half.
constexpr int32_t GaugeHalf = 5;

// The extra requirement, tested before anything is paid. PairedWith and CageOther read the row's
// `other` effect; NeedsCage and NotInSunEruptions know themselves what to look at and leave
// `other` at 0.
enum class Condition { None, PairedWith, CageOther, NeedsCage, NotInSunEruptions };
// Start is the common path at the end of ResolveEffectSkill; Veteran and Immelmann follow it and
// add one step each. The EMPs and the aces branch off earlier, because they roll for a hit or give
// up effects.
enum class Action { Start, Emp, Emp2, Ace, AceOfAces, Veteran, Immelmann };

// One row describes one skill, so a skill that only starts an effect needs a new row in Members
// and no new code. One with a different deed also needs an Action and a case in
// ResolveEffectSkill.
struct EffectMember {
    int32_t skill;
    bool alreadyActiveBox;  // false: an active effect stops the member silently
    // Read only by RefuseActive, so it does nothing in a row whose alreadyActiveBox is false.
    bool turnOffQuestion;
    Condition condition;
    int32_t other;          // the effect the condition looks at
    Action action;
    const char* logPrefix;  // of the refusal boxes and of the panel
    // EMP rows need a topic: on a miss FireEmp passes it on without the null test that Report
    // makes.
    const char* topic;      // the panel's topic; nullptr: the report is the log line `report`
    const char* report;
};

constexpr const char* TauntText =
    "You taunt the enemy pilot, which makes him attack you blindly reducing his accuracy.";
constexpr const char* FocusedText =
    "You focus the shield power to the parts of the ship most likely hit during the next attack.";
constexpr const char* ReflectionText = "You canalise reflective photonic particles from your engine to your shields.";

// FindMember takes the first matching row, so each skill has just one. Paired shields and the two
// energy cages name each other in `other`. Both rows have to say so, as only the row of the skill
// being activated is checked.
const EffectMember Members[] = {
    {Skill::TargetLock, true, false, Condition::None, 0, Action::Start, "Target lock - ", nullptr,
     "Target lock - You activate your \"target lock\" ability."},
    {Skill::Discipline, true, false, Condition::None, 0, Action::Start, "Discipline - ", nullptr,
     "Discipline - You activate your \"discipline\" ability."},
    {Skill::Manouvers, true, false, Condition::None, 0, Action::Start, "Manouvers - ", nullptr,
     "Manouvers - You activate your \"manouver\" ability."},
    {Skill::DoubleSpeed, true, false, Condition::None, 0, Action::Start, "Double speed - ", nullptr,
     "Double speed - You activate your \"double speed\" ability."},
    {Skill::Taunt, true, false, Condition::None, 0, Action::Start, "Taunt - ", "Taunt !!", TauntText},
    {Skill::TractorBeam, true, true, Condition::None, 0, Action::Start, "Tractor beam - ", "Tractor beam !!",
     "You focus the enemy ship with a tractor beam. He cannot escape anymore."},
    {Skill::EvilTaunt, true, false, Condition::None, 0, Action::Start, "Evil Taunt - ", "Evil Taunt !!", TauntText},
    {Skill::Emp, true, false, Condition::NotInSunEruptions, 0, Action::Emp, "EMP - ", "Firing EMP !!",
     "The enemy is hit by your EMP fire! His ship systems are jammed!"},
    {Skill::Mark, true, true, Condition::None, 0, Action::Start, "Mark - ", "Mark !!",
     "You put a target mark on the enemy ship making it impossible to cloak!"},
    {Skill::EmpResistance, true, false, Condition::None, 0, Action::Start, "EMP resistance - ", "EMP resistance !!",
     "You manipulate your energy shields to resist an EMP attack!"},
    {Skill::FocusedShield, true, false, Condition::PairedWith, Skill::FocusedShield2, Action::Start,
     "Focused shield - ", "Focused shield !!", FocusedText},
    {Skill::FocusedShield2, true, false, Condition::PairedWith, Skill::FocusedShield, Action::Start,
     "Focused shield II - ", "Focused shield II !!", FocusedText},
    {Skill::ReflectionShield, true, false, Condition::PairedWith, Skill::ReflectionShield2, Action::Start,
     "Reflection shield - ", "Reflection shield !!", ReflectionText},
    {Skill::ReflectionShield2, true, false, Condition::PairedWith, Skill::ReflectionShield, Action::Start,
     "Reflection shield II - ", "Reflection shield II !!", ReflectionText},
    {Skill::Evading, true, false, Condition::None, 0, Action::Start, "Evading - ", "Evasion manouvers !!",
     "You start evasive manouvers making it more difficult to hit and to be hit."},
    {Skill::SosBuoy, true, false, Condition::None, 0, Action::Start, "SOS-buoy - ", "Firing SOS buoy !!",
     "You fire a SOS-buoy speeding up reinforcements."},
    {Skill::RadioJammer, true, false, Condition::None, 0, Action::Start, "Jammer - ", "Radio jammer !!",
     "Enemy reinforcements are slowed down."},
    {Skill::Emp2, true, false, Condition::None, 0, Action::Emp2, "EMP II - ", "Firing EMP II !!",
     "The enemy is hit by your  EMP fire! His ship systems are jammed!"},
    {Skill::Ace, false, false, Condition::None, 0, Action::Ace, "Ace - ", "Ace !!",
     "Your hit chance is increased at the cost of two active skills."},
    {Skill::AceOfAces, false, false, Condition::None, 0, Action::AceOfAces, "Ace of aces - ", "Ace of aces !!",
     "Your hit chance and damage is increased at the cost of 4 active skills."},
    {Skill::EcmProtection, false, false, Condition::None, 0, Action::Start, "ECM protection - ", "ECM protection !!",
     "You use advanced technology to protect the missile against enemy ECM attempts."},
    {Skill::Precognition, true, false, Condition::None, 0, Action::Start, "Precognition - ", nullptr,
     "Precognition - You activate your \"precognition\" ability."},
    {Skill::Veteran, true, false, Condition::None, 0, Action::Veteran, "Veteran - ", nullptr,
     "Veteran - You activate your \"veteran\" ability. You recive one action point."},
    {Skill::EnergyCage, true, false, Condition::CageOther, Skill::EnergyCage2, Action::Start, "Energy cage - ", nullptr,
     "Energy cage - You activate your \"Energy cage\" ability."},
    {Skill::EnergyCage2, true, false, Condition::CageOther, Skill::EnergyCage, Action::Start, "Energy cage II - ",
     nullptr, "Energy cage II - You activate your \"energy cage II\" ability."},
    {Skill::EnergyFlux, true, false, Condition::NeedsCage, 0, Action::Start, "Energy flux - ", nullptr,
     "Energy flux - You activate your \"energy flux\" ability."},
    {Skill::Invulnerability, true, false, Condition::None, 0, Action::Start, "Invulnerability - ", nullptr,
     "Invulnerability - You activate your \"invulnerability\" ability."},
    {Skill::BreakManouver, true, false, Condition::None, 0, Action::Start, "Break manouvers - ", nullptr,
     "Break manouvers - You activate your \"break manouver\" ability."},
    {Skill::Immelmann, true, false, Condition::None, 0, Action::Immelmann, "Immelmann - ", nullptr,
     "Immelmann manouvers - You activate your \"Immelmann\" ability."},
    {Skill::EcmReconfigure, true, false, Condition::None, 0, Action::Start, "ECM reconfigure - ", nullptr,
     "ECM reconfigure manouvers - You activate your \"ECM reconfigure\" ability."},
    {Skill::EmpHardening, true, false, Condition::None, 0, Action::Start, "EMP hardening - ", nullptr,
     "EMP hardening - You activate your \"EMP hardening\" ability."},
    {Skill::EcmReconfigure2, true, false, Condition::None, 0, Action::Start, "ECM reconfigure II - ", nullptr,
     "ECM reconfigure II manouvers - You activate your \"ECM reconfigure II\" ability."},
    {Skill::EmpHardening2, true, false, Condition::None, 0, Action::Start, "EMP hardening II - ", nullptr,
     "EMP hardening II - You activate your \"EMP hardening II\" ability."},
    {Skill::Sharpshooter, true, false, Condition::None, 0, Action::Start, "Sharpshooter - ", nullptr,
     "Sharpshooter - You activate your \"Sharpshooter\" ability."},
};

constexpr const char* TurnOffQuestion = "Do you wish to turn off this ability?";

const EffectMember* FindMember(int32_t skill)
{
    for (const EffectMember& member : Members)
        if (member.skill == skill) return &member;
    return nullptr;
}

bool PlayerHas(int32_t skill) { return FindPlayerEffect(skill) > 0; }
// Effects are filed under the side that started them: this finds the enemy's own protection, while
// an EMP fired by the player is found through PlayerHas.
bool EnemyHas(int32_t skill) { return FindEnemyEffect(skill) > 0; }

// The already-active box and, for a beam or a mark, the question whether to turn it off (free).
void RefuseActive(const EffectMember& member)
{
    RefuseAlreadyActive(member.logPrefix);
    if (!member.turnOffQuestion) return;
    if (member.skill == Skill::Mark) LogPlayerLine(TurnOffQuestion);
    // Answering no leaves the effect running. Either way ResolveEffectSkill returns right
    // afterwards, so the same call cannot start the effect again.
    if (!ShellScreens().AskYesNo("Turn off?", TurnOffQuestion)) return;
    ConsumePlayerEffect(member.skill);
    CombatScreens().UpdateAbilityBar();
    LogPlayerLine(member.skill == Skill::Mark ? "Mark - You deactivate your target mark on the enemy ship."
                                              : "Tractor beam - You turn the tractor beam OFF.");
}

// The member's own condition; false after its refusal (some refuse silently).
bool MeetsCondition(const EffectMember& member)
{
    switch (member.condition) {
    case Condition::None:
        return true;
    case Condition::PairedWith:
        return !PlayerHas(member.other);
    case Condition::CageOther:
        if (!PlayerHas(member.other)) return true;
        RefusePlayerAction("N/A",
                           member.skill == Skill::EnergyCage
                               ? "The energy cage II ability is already active. Energy cage I cannot be stacked. You "
                                 "can see the active abilities at the top left corner of your screen."
                               : "The energy cage I ability is already active. Energy cage II cannot be stacked. You "
                                 "can see the active abilities at the top left corner of your screen.",
                           member.logPrefix);
        return false;
    case Condition::NeedsCage:
        // Either cage will do. It is looked for only at the activation; nothing here ends the flux
        // when the cage runs out.
        if (PlayerHas(Skill::EnergyCage) || PlayerHas(Skill::EnergyCage2)) return true;
        RefusePlayerAction("N/A",
                           "The energy flux ability requires an active energy cage I or II ability. You can see the "
                           "active abilities at the top left corner of your screen.",
                           member.logPrefix);
        return false;
    case Condition::NotInSunEruptions:
        // Both parts must hold to refuse: an event of another type, or sun eruptions not in force,
        // lets the EMP through. EMP II has Condition::None in its row and skips this test.
        if (CombatEvent[CombatEv::InForce] != 1 || CombatEvent[CombatEv::Type] != CombatEventType::SunEruptions)
            return true;
        RefusePlayerAction("N/A",
                           "This ability cannot be used currently due to the heavy erruptions of the local sun.",
                           member.logPrefix);
        return false;
    }
    return true;
}

// The topic decides the form: rows with one post a message together with the log prefix, rows
// without one write only `report`, which for that reason begins with the skill's name itself.
void Report(const EffectMember& member)
{
    if (member.topic) PostPlayerMessage(member.topic, member.report, member.logPrefix);
    else LogPlayerLine(member.report);
}

// The enemy's resistance and hardening, each on the running chance.
int32_t EmpChanceAgainstEnemy()
{
    // Integer division rounds each quarter and half down, and each step works on what the one
    // before left. From 50, resistance alone gives 12, hardening alone 50 - 12 = 38, hardening II
    // alone 50 - (12 + 25) = 13. With all three in force the chance goes 50, 12, 9, 3.
    int32_t chance = EmpChance;
    if (EnemyHas(Skill::EmpResistance)) chance /= 4;
    if (EnemyHas(Skill::EmpHardening)) chance -= chance / 4;
    if (EnemyHas(Skill::EmpHardening2)) chance -= chance / 4 + chance / 2;
    return chance;
}

// Called once the action points are paid, so a miss costs as much as a hit. Only a hit records the
// effect; a miss takes up no slot.
void FireEmp(const EffectMember& member, int32_t chance)
{
    if (Random(100) < chance) {
        PlayEmpSound();
        Report(member);
        AddPlayerEffect(member.skill);
    } else {
        PlayEmpMissedSound();
        PostPlayerMessage(member.topic, "You miss the enemy ship.", member.logPrefix);
    }
}

// The active effects that an ace manoeuvre may use up: any but reinforcements and the ship special.
std::vector<int32_t> CountableSlots()
{
    std::vector<int32_t> slots;
    // Counting starts at 1 because 0 is the searches' answer for no slot. The list comes out in
    // rising order, which decides which effects FlyAce gives up.
    for (int32_t slot = 1; slot <= LastEffectSlot; ++slot) {
        const TDataRow& effect = PlayerEffects[slot];
        if (effect[Effect::Active] == 1 && effect[Effect::SkillId] != Skill::Reinforcements &&
            effect[Effect::SkillId] != Skill::ShipSpecial)
            slots.push_back(slot);
    }
    return slots;
}

// "Ace" uses up one active effect, "Ace of aces" two; the AP are paid only when they are there.
void FlyAce(const EffectMember& member, int32_t cost)
{
    const size_t needed = member.action == Action::Ace ? 1 : 2;
    // Checking the points before anything changes keeps a shortage from costing the player an
    // effect. The payment itself waits until the count of effects has passed as well.
    if (cost > PlayerShip[Ship::ActionPoints]) {
        ShowNotEnoughAp();
        return;
    }
    const std::vector<int32_t> slots = CountableSlots();
    if (slots.size() < needed) {
        ShellScreens().ShowInformation(
            "N/A", needed == 1 ? "This skill requires and uses up at least one activated ability."
                               : "This skill requires and uses up at least two activated abilities.");
        return;
    }
    // The lowest countable slots go first. With reinforcements in slot 1 and other effects in 2, 4
    // and 5, the list is 2, 4, 5 and "Ace of aces" clears 2 and 4; AddPlayerEffect then records it
    // in slot 2, the lowest free one. Clearing Active alone is enough, because the searches test
    // it along with the skill.
    for (size_t i = 0; i < needed; ++i) PlayerEffects[slots[i]][Effect::Active] = 0;
    PayPlayerActionPoints(cost);
    PlayEcmSound();
    Report(member);
    AddPlayerEffect(member.skill);
}

void GainActionPoint()
{
    // The reference writes straight into the ship record. At MaxActionPoints the cap holds and the
    // extra point is lost.
    int32_t& ap = PlayerShip[Ship::ActionPoints];
    ap = std::min(ap + 1, MaxActionPoints);
    // Going from 5 to 6 sets the flag; at 5 or below it is left as it was, not cleared.
    if (ap > GaugeHalf) PlayerShip[Ship::ManyActionPoints] = 1;
}

void DelayEnemyMissile()
{
    // With no missile in the air only the counters are redrawn. A missile two turns away becomes
    // three turns away.
    if (EnemyMissile[Missile::Flying] > 0) {
        ++EnemyMissile[Missile::TurnsToImpact];
        LogPlayerLine("Immelmann manouvers - Enemy missile impact time has been increased by one turn.");
    }
    CombatScreens().UpdateMissileCounters();
}

void PassEffectTutorialStep(int32_t skill)
{
    // Reached only after the payment, so a lock or taunt refused for want of points leaves the
    // tutorial where it is. "Evil Taunt" does not count.
    if ((skill == Skill::TargetLock || skill == Skill::Taunt) && TutorialActive == 1 &&
        TutorialStep == EffectTutorialStep) {
        EndTutorialStep14();
        BeginTutorialStep15();
    }
}

} // namespace

// Tests in turn for a row, a running copy, a free slot, the condition and the points, and records
// the effect last. Nothing is returned, so a caller can tell a refusal from a success only by
// looking at the state.
void ResolveEffectSkill(int32_t skill)
{
    const EffectMember* member = FindMember(skill);
    if (!member) return;
    if (PlayerHas(skill)) {
        if (member->alreadyActiveBox) RefuseActive(*member);
        return;
    }
    // The free slot is tested first and silently, so with all eight taken the condition's box does
    // not appear. Both tests must precede the payment: AddPlayerEffect records nothing when the
    // slots are full, and the points would already be gone. The aces need a free slot here too,
    // before they give up any effect.
    if (FindFreePlayerEffect() == 0 || !MeetsCondition(*member)) return;
    const int32_t cost = GetPlayerSkillApCost(skill);
    switch (member->action) {
    // The aces pay inside FlyAce, because their count of active effects has to pass between the
    // cost check and the payment.
    case Action::Ace:
    case Action::AceOfAces:
        FlyAce(*member, cost);
        return;
    case Action::Emp:
        if (PayPlayerActionPoints(cost)) FireEmp(*member, EmpChanceAgainstEnemy());
        return;
    case Action::Emp2:
        if (PayPlayerActionPoints(cost)) FireEmp(*member, EmpChance);
        return;
    case Action::Start:
    case Action::Veteran:
    case Action::Immelmann:
        break;
    }
    if (!PayPlayerActionPoints(cost)) return;
    if (skill == Skill::EcmProtection) PlayEcmSound();
    else PlayAbilityUsedSound();
    PassEffectTutorialStep(skill);
    Report(*member);
    // The point is added after the payment. Added first, it would be lost to the cap for a player
    // at the maximum.
    if (member->action == Action::Veteran) GainActionPoint();
    AddPlayerEffect(skill);
    if (member->action == Action::Immelmann) DelayEnemyMissile();
}
