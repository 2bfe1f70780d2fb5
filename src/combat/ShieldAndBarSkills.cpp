// The player's skills that act at once without starting an effect: shields and action points
// restored, the enemy's effects removed, and either side's skill bar rearranged.
#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/PlayerActionFrame.h"
#include "combat/PlayerSkillFamilies.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Recharge sets the points to one of these values rather than adding to what is left: 2 points
// become 5, or 7 while the player's double speed is in force.
constexpr int32_t RechargedPoints = 5;
constexpr int32_t RechargedPointsAtDoubleSpeed = 7;
// Above this the action-point gauge needs its wide scale.
constexpr int32_t GaugeNormalMost = 5;
// "Disturb" draws a slot this often before it takes the highest active one.
constexpr int32_t DisturbDraws = 101;
// "Luck" shifts the random part of the bar by this many slots after emptying as many.
constexpr int32_t LuckShift = 3;

// Worked out from the ship's record on each call, so the limit follows the class, engine and cargo
// upgrade the ship has at that moment.
int32_t MaxShields()
{
    return GetMaxShields(PlayerShip[Ship::ShipClass], PlayerShip[Ship::EngineType], PlayerShip[Ship::CargoUpgrade]);
}

// Where a skill can be refused with a message, that test runs before this call, so a refusal costs
// no action points. On false the skill must stop without changing anything.
bool PayFor(int32_t skill) { return PayPlayerActionPoints(GetPlayerSkillApCost(skill)); }

// True means the skill was refused and the player has been told why. The flag is only read here;
// each once-a-combat skill sets its own flag after it has taken effect, so an attempt that could
// not be paid for does not count as the use.
bool UsedThisCombat(int32_t field, const char* reason, const char* logPrefix)
{
    if (PlayerShip[field] == 0) return false;
    RefusePlayerAction("N/A", reason, logPrefix);
    return true;
}

void Recharge()
{
    if (UsedThisCombat(Ship::RechargeUsed, "You can only recharge your action points once in every combat.", "Recharge - "))
        return;
    // One point must be left, yet none is charged: the total is overwritten below.
    if (PlayerShip[Ship::ActionPoints] < 1) {
        ShowNotEnoughAp();
        return;
    }
    PlayerShip[Ship::ActionPoints] =
        FindPlayerEffect(Skill::DoubleSpeed) > 0 ? RechargedPointsAtDoubleSpeed : RechargedPoints;
    PlayAbilityUsedSound();
    PostPlayerMessage("Recharge !!", "Your action points are fully recharged.", "Recharge - ");
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateShieldBars();
    PlayerShip[Ship::RechargeUsed] = 1;
}

void RaiseShields(int32_t gain)
{
    // Cuts the sum at the maximum: with a limit of 400, shields of 350 and a gain of 100 end at
    // 400, not 450.
    PlayerShip[Ship::Shields] = std::min(PlayerShip[Ship::Shields] + gain, MaxShields());
}

void ShieldBoost()
{
    if (UsedThisCombat(Ship::ShieldBoostUsed, "You can only recalibrate your shield once in every combat.",
                       "Shield boost - ") ||
        !PayFor(Skill::ShieldBoost))
        return;
    // Whole-number division drops the remainder, so a maximum of 250 gives 62 points.
    RaiseShields(MaxShields() / 4);
    PlayAbilityUsedSound();
    PostPlayerMessage("Shield Boost !!", "Your shields are recharged by 25%.", "Shield boost - ");
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateShieldBars();
    PlayerShip[Ship::ShieldBoostUsed] = 1;
}

// One list serves both the precondition of Channeling and the removal, so a shield added here is
// accepted and also used up.
constexpr int32_t ChannelledShields[] = {Skill::FocusedShield, Skill::FocusedShield2, Skill::ReflectionShield,
                                         Skill::ReflectionShield2};

void Channeling()
{
    // One active shield effect of the four is enough. This test comes before the once-a-combat
    // test and the payment, so a player without a shield loses neither points nor the use.
    const bool shielded = std::any_of(std::begin(ChannelledShields), std::end(ChannelledShields),
                                      [](int32_t skill) { return FindPlayerEffect(skill) > 0; });
    if (!shielded) {
        RefusePlayerAction("N/A", "You either need the skills \"Focused shield\" or \"Reflective shield\" activated.",
                           "Channeling - ");
        return;
    }
    if (UsedThisCombat(Ship::ChannelingUsed, "You can only use energy channeling once in every combat.", "Channeling - ") ||
        !PayFor(Skill::Channeling))
        return;
    // Consumes each shield effect until it is no longer found, so one that takes several steps to
    // use up does not survive. The loop ends only because consuming finally removes the effect.
    for (const int32_t skill : ChannelledShields)
        while (FindPlayerEffect(skill) > 0) ConsumePlayerEffect(skill);
    PlayerShip[Ship::Shields] = MaxShields();
    PlayAbilityUsedSound();
    PostPlayerMessage("Energy channelling !!", "Your shields are recharged completely.", "Channeling - ");
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateShieldBars();
    CombatScreens().UpdateActiveEffectIcons();
    PlayerShip[Ship::ChannelingUsed] = 1;
}

void ShieldReconfigure(int32_t skill)
{
    if (!PayFor(skill)) return;
    const bool second = skill == Skill::ShieldReconfigure2;
    const int32_t most = MaxShields();
    // A maximum of 200 gives 25 points at the second level and 12 at the first, the half point
    // being dropped.
    const int32_t gain = second ? most / 8 : most / 16;
    RaiseShields(gain);
    PlayAbilityUsedSound();
    PostPlayerMessage(second ? "Shield reconfigure II !!" : "Shield reconfigure !!",
                      std::string("Your shields are recharged by ") + (second ? "12,5%" : "4%") + " of " +
                          std::to_string(most) + ", which is " + std::to_string(gain) + " points.",
                      second ? "Shield reconfigure II - " : "Shield reconfigure - ");
    // Compared after the gain was added and cut, so the line also appears when the gain lands
    // exactly on the maximum.
    if (!second && PlayerShip[Ship::Shields] == most) LogPlayerLine("Attention: Shield recharge is limited by max. shields!");
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateShieldBars();
}

void Audacity(int32_t skill)
{
    // Tested before paying, so a player already at the cap loses no points. The 8 in the texts is
    // written out and must be changed together with MaxActionPoints.
    if (PlayerShip[Ship::ActionPoints] >= MaxActionPoints) {
        ShellScreens().ShowInformation("Max. AP!", "In this game the maximum amount of action-points (AP) is 8.");
        return;
    }
    if (!PayFor(skill)) return;
    const bool second = skill == Skill::Audacity2;
    // A reference into the ship's record: the changes to it below are the stored points
    // themselves.
    int32_t& ap = PlayerShip[Ship::ActionPoints];
    ap += second ? 3 : 1;
    // The cap below cannot undo this, since a total cut to 8 is still above 5.
    if (ap > GaugeNormalMost) PlayerShip[Ship::ManyActionPoints] = 1;
    PlayAbilityUsedSound();
    if (!second) {
        // The first level needs no cap: the points were below the maximum before paying, so one
        // more cannot pass it.
        PostPlayerMessage("Audacity !!", "You get one additional action point (AP).", "Audacity - ");
    } else if (ap > MaxActionPoints) {
        // With 6 points left after paying, three more make 9, which is cut to 8 here.
        ap = MaxActionPoints;
        PostPlayerMessage("Audacity II !!", "You get three additional action point (AP), but just up to 8 AP total.",
                          "Audacity II - ");
    } else {
        PostPlayerMessage("Audacity II !!", "You get three additional action point (AP).", "Audacity II - ");
    }
    CombatScreens().UpdateActionPointDisplay();
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateShieldBars();
}

void Calmness()
{
    PlayAbilityUsedSound();
    // Either taunt is enough, and without one the player is refused before paying.
    if (FindEnemyEffect(Skill::Taunt) == 0 && FindEnemyEffect(Skill::EvilTaunt) == 0) {
        RefusePlayerAction("N/A", "The enemy has no taunt effect active.", "Calmness - ");
        return;
    }
    if (!PayFor(Skill::Calmness)) return;
    // Both taunts are removed, each until it is no longer found, whichever of them passed the test
    // above.
    for (const int32_t skill : {Skill::Taunt, Skill::EvilTaunt})
        while (FindEnemyEffect(skill) > 0) ConsumeEnemyEffect(skill);
    PostPlayerMessage("Calmness", "Taunt effect removed!", "Calmness - ");
    CombatScreens().UpdateAbilityBar();
}

bool EnemyEffectActive(int32_t slot) { return EnemyEffects[slot][Effect::Active] != 0; }

void Disturb()
{
    // Payment comes before the enemy's slots are searched, so the points are spent even when no
    // effect is active.
    if (!PayFor(Skill::Disturb)) return;
    PlayAbilityUsedSound();
    // Slots count from 1, which leaves 0 free to mean that no effect is active.
    int32_t highest = 0;
    for (int32_t slot = 1; slot <= LastEffectSlot; ++slot)
        if (EnemyEffectActive(slot)) highest = slot;
    if (highest == 0) return;
    // The draw covers slots 0..7, so slot 8 is only ever reached by the fallback.
    int32_t chosen = 0;
    // A draw of 0 or of an inactive slot is a miss and is repeated. With slots 2 and 5 active,
    // each draw hits one of them in two cases out of eight.
    for (int32_t draw = 0; draw < DisturbDraws && chosen == 0; ++draw) {
        const int32_t slot = Random(LastEffectSlot);
        if (slot >= 1 && EnemyEffectActive(slot)) chosen = slot;
    }
    // Reached when every draw missed, as happens when slot 8 is the only active one.
    if (chosen == 0) chosen = highest;
    // Clearing the active mark is what ends the effect here; the other values of the row stay as
    // they were.
    EnemyEffects[chosen][Effect::Active] = 0;
    CombatScreens().UpdateActiveEffectIcons();
    PostPlayerMessage("Disturb !!", "One enemy bonus effect removed.", "Disturb - ");
    CombatScreens().UpdateAbilityBar();
}

void Disturb2()
{
    if (!PayFor(Skill::Disturb2)) return;
    PlayAbilityUsedSound();
    bool removed = false;
    for (int32_t slot = 1; slot <= LastEffectSlot; ++slot) {
        if (!EnemyEffectActive(slot)) continue;
        EnemyEffects[slot][Effect::Active] = 0;
        removed = true;
    }
    // The icons are redrawn even if nothing was active; the message and the ability bar follow
    // only after a removal.
    CombatScreens().UpdateActiveEffectIcons();
    if (!removed) return;
    PostPlayerMessage("Disturb II !!", "All enemy bonuses are removed.", "Disturb II - ");
    CombatScreens().UpdateAbilityBar();
}

void Duelist()
{
    if (!PayFor(Skill::Duelist)) return;
    PlayAbilityUsedSound();
    const int32_t slot = CombatDecisionsInForce().pickEnemyAbility();
    // Only slots above Ecm up to and including EventSkill can be suppressed. The test also keeps a
    // choice outside that range from being used as an index, and the points are already paid by
    // then.
    if (slot <= BarSlot::Ecm || slot > BarSlot::EventSkill) return;
    EnemySkillBar[slot] = 0;
    CombatScreens().RefreshTargetShipAbilities();
    PostPlayerMessage("Duelist!", "An enemy skill of your choice is suppressed.", "Duelist - ");
}

void Luck(int32_t skill)
{
    // Luck starts no effect, yet it will not work with every effect slot taken.
    if (FindFreePlayerEffect() == 0 || !PayFor(skill)) return;
    PlayAbilityUsedSound();
    CombatScreens().UpdateAbilityBar();
    if (skill == Skill::Luck2) {
        LogPlayerLine("Luck II - You activate your \"luck II\" ability.");
        // The end of the range is one past the last slot to clear, hence the + 1.
        std::fill(SkillBar + BarSlot::FirstRandom, SkillBar + BarSlot::LastRandom + 1, 0);
    } else {
        LogPlayerLine("Luck - You activate your \"luck\" ability.");
        // Taking five slots as an example, A B C D E first becomes 0 0 0 D E, and three shifts to
        // the left then give D E 0 0 0.
        std::fill(SkillBar + BarSlot::FirstRandom, SkillBar + BarSlot::FirstRandom + LuckShift, 0);
        for (int32_t shift = 0; shift < LuckShift; ++shift) {
            // Going upwards, each slot is read before it is overwritten. Stopping short of
            // LastRandom keeps the slot beyond the random part from being drawn in.
            for (int32_t slot = BarSlot::FirstRandom; slot < BarSlot::LastRandom; ++slot) SkillBar[slot] = SkillBar[slot + 1];
            SkillBar[BarSlot::LastRandom] = 0;
        }
    }
    CombatScreens().UpdateAbilityBar();
}

void Topgun()
{
    if (!PayFor(Skill::Topgun)) return;
    PlayAbilityUsedSound();
    // Only the two end slots trade places; an empty one is swapped like any other, which moves the
    // skill to the other end.
    std::swap(SkillBar[BarSlot::FirstRandom], SkillBar[BarSlot::LastRandom]);
    CombatScreens().UpdateAbilityBar();
    LogPlayerLine("Top gun - The first and the last skill on your skill bar switch ther position.");
    CombatScreens().UpdateActiveEffectIcons();
}

} // namespace

// Skills that come in two levels and share a function are passed on, so that it can tell them
// apart. A skill not listed does nothing and costs nothing.
void ResolveShieldAndBarSkill(int32_t skill)
{
    switch (skill) {
    case Skill::Recharge: Recharge(); break;
    case Skill::ShieldBoost: ShieldBoost(); break;
    case Skill::Channeling: Channeling(); break;
    case Skill::ShieldReconfigure:
    case Skill::ShieldReconfigure2: ShieldReconfigure(skill); break;
    case Skill::Audacity:
    case Skill::Audacity2: Audacity(skill); break;
    case Skill::Calmness: Calmness(); break;
    case Skill::Disturb: Disturb(); break;
    case Skill::Disturb2: Disturb2(); break;
    case Skill::Duelist: Duelist(); break;
    case Skill::Luck:
    case Skill::Luck2: Luck(skill); break;
    case Skill::Topgun: Topgun(); break;
    default: break;
    }
}
