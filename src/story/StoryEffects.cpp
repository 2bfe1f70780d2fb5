/*
 * Carries out the effect slots of a story answer. ApplyStoryEffects goes through the kinds in
 * rising number, not through the slots in row order, and gathers for each kind the slots that
 * count. Perks and story flags are written slot by slot and only for background stories; the other
 * kinds go through ActOnce with the last slot's values. When ActOnce asks for a restart, a planet
 * tier's saved progress is reset and both answers are voided. Clearing perks for a new ability
 * waits until all kinds have acted.
 */
#include "story/StoryEffects.h"

#include "state/records/LocationStoryRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryEffectKinds.h"

#include <vector>

namespace {

// kindField is also the base from which the slot's amount and scale are found by fixed offsets;
// the system has a field of its own.
struct Slot {
    int kindField;
    int systemField;
    int answer;  // 0 the first answer, 1 the second
};
// In the order in which later slots win.
constexpr Slot Slots[] = {{StoryStep::Option1Effect1Kind, StoryStep::Option1Effect1System, 0},
                          {StoryStep::Option1Effect2Kind, StoryStep::Option1Effect2System, 0},
                          {StoryStep::Option2Effect1Kind, StoryStep::Option2Effect1System, 1},
                          {StoryStep::Option2Effect2Kind, StoryStep::Option2Effect2System, 1}};
// Also the order in which StorePerk looks for a free place.
constexpr int PerkKindFields[] = {Sys::Perk1Kind, Sys::Perk2Kind, Sys::Perk3Kind, Sys::Perk4Kind};
constexpr int32_t LastStoryFlag = 10;
constexpr int32_t TimedStoryFlag = 10;

// Which of its values a slot needs to count.
enum class Counting { Always, AmountOrScale, Amount };

// A kind that needs values is ignored when they are zero, so an empty later slot cannot override a
// filled earlier one. Kinds under the default, such as AllCargoLost, act without any values.
Counting CountingOf(int32_t kind)
{
    using namespace StoryEffect;
    switch (kind) {
    case Cash:
    case Experience:
    case CargoGained:
    case CargoLost:
    case GoodsSold:
    case Fight:
    case CrewLost:
    case MoneyLost: return Counting::AmountOrScale;
    case CombatSkill:
    case Ability:
    case BattleDroids: return Counting::Amount;
    default: return Counting::Always;
    }
}

EffectValues ValuesOf(const TDataRow& step, const Slot& slot)
{
    // The field reached by EffectGoodOffset serves as the scale for every kind: a good for cargo,
    // the enemy row for a fight, the flag number for StoryFlag.
    return {step[slot.kindField + StoryStep::EffectAmountOffset], step[slot.kindField + StoryStep::EffectGoodOffset]};
}

// Keeps the order of Slots, which callers rely on when they take back() as the winner. The
// pointers lead into the constant table and so stay valid.
std::vector<const Slot*> CountingSlots(const TDataRow& step, const bool (&applies)[2], int32_t kind)
{
    std::vector<const Slot*> counting;
    for (const Slot& slot : Slots) {
        if (!applies[slot.answer] || step[slot.kindField] != kind) continue;
        const EffectValues values = ValuesOf(step, slot);
        const Counting rule = CountingOf(kind);
        if (rule == Counting::AmountOrScale && values.amount == 0 && values.scale == 0) continue;
        if (rule == Counting::Amount && values.amount == 0) continue;
        counting.push_back(&slot);
    }
    return counting;
}

// The slot's system field holds the system minus 1; nothing for a system outside the galaxy.
int32_t PerkSystem(const TDataRow& step, const Slot& slot)
{
    const int32_t system = step[slot.systemField] + 1;
    // 0 stands for "no system", and callers must test for it before indexing StarSystems.
    return system >= 1 && system <= LastSystem ? system : 0;
}

// Into the system's first free perk slot; a fifth perk is dropped.
void StorePerk(const TDataRow& step, const Slot& slot)
{
    const int32_t system = PerkSystem(step, slot);
    if (system == 0) return;
    TDataRow& row = StarSystems[system];
    for (int field : PerkKindFields) {
        // A kind of 0 marks a free place.
        if (row[field] != 0) continue;
        const EffectValues values = ValuesOf(step, slot);
        row[field] = step[slot.kindField];
        row[field + Sys::PerkAmountOffset] = values.amount;
        row[field + Sys::PerkGoodOffset] = values.scale;
        return;
    }
}

void SetStoryFlag(int32_t flag)
{
    if (flag < 1 || flag > LastStoryFlag) return;
    Player[PlayerF::StoryFlagBase + flag] = 1;
    // Setting the flag again restarts the count of days that DaysSinceTimedFlag measures.
    if (flag == TimedStoryFlag) Player[PlayerF::StoryTimedFlagDay] = GameDate;
}

// A new ability of a background story may also take back the perks of a system; the field names
// the system as the perks do (minus 1), so the perks it stored are the ones it clears.
void ClearPerksForAbility(const TDataRow& step, const Slot& slot)
{
    // A field of 0 asks for no clearing.
    if (step[slot.systemField] == 0) return;
    const int32_t system = PerkSystem(step, slot);
    if (system == 0) return;
    // Zeroing the kind is enough to free a place; StorePerk overwrites the old amount and good
    // when it uses it again.
    for (int field : PerkKindFields) StarSystems[system][field] = 0;
}

void StartTierOver(const StoryEffectPlace& place)
{
    if (place.system < 0 || place.system >= SystemSlots || place.location < 0 || place.location >= LocationSlots)
        return;
    TDataRow& state = LocationStoryState[place.system][place.location];
    // The three fields go back together, so the tier begins at step 1 with no step applied and no
    // answer chosen.
    state[LocStory::AppliedStep] = 0;
    state[LocStory::NextStep] = 1;
    state[LocStory::ChosenOption] = 0;
}

// The kinds that act once, with the values of the last counting slot; true when the place's story
// must start over.
bool ActOnce(int32_t kind, EffectValues values, const StoryEffectPlace& place)
{
    using namespace StoryEffect;
    switch (kind) {
    case Cash: PayStoryCash(values); break;
    case Experience: GrantStoryExperience(values); break;
    case CargoGained: GainStoryCargo(values, place.picture); break;
    case CargoLost: LoseStoryCargo(values, place.picture); break;
    case AllCargoLost: LoseAllStoryCargo(place); break;
    case GoodsSold: SellStoryGoods(values, place); break;
    case AllGoodsSold: SellAllStoryGoods(place); break;
    // Only a fight and a lost ship can return true.
    case Fight: return FightStoryCombat(values, place);
    case CrewLost: LoseStoryCrew(values); break;
    case ShipLost: return LoseShipByStory();
    case HideoutsRevealed: ShowHiddenHideouts(place.system); break;
    case SkillChoice: OfferStorySkillChoice(); break;
    // Skills and abilities are numbered by the amount, unlike story flags, which use the scale.
    case CombatSkill: GrantStoryCombatSkill(values.amount, place.picture); break;
    case Ability: GrantStoryAbility(values.amount, place.picture); break;
    case MoneyLost: TakeStoryMoney(values); break;
    case Popularity: RaiseGovernorPopularity(place.system, place.picture); break;
    case VisitEnded: EndVisitByStory(); break;
    case BattleDroids: AddStoryBattleDroids(values.amount); break;
    default: break;
    }
    return false;
}

} // namespace

void ApplyStoryEffects(const TDataRow& step, bool firstAnswerApplies, bool secondAnswerApplies,
                       const StoryEffectPlace& place)
{
    bool applies[2] = {firstAnswerApplies, secondAnswerApplies};
    const bool background = place.source == StorySource::BackgroundStory;
    for (int32_t kind = 1; kind <= StoryEffect::LastKind; ++kind) {
        // Tested for each kind, because an earlier one may have ended the game or voided both
        // answers.
        if (GameEnded != 0 || (!applies[0] && !applies[1])) return;
        const std::vector<const Slot*> counting = CountingSlots(step, applies, kind);
        if (counting.empty()) continue;
        const bool perk = kind >= StoryEffect::FirstPerk && kind <= StoryEffect::LastPerk;
        // Runs before ActOnce, so kind 21 is stored as a perk even though it then takes the ship
        // as well.
        if (perk && background)
            for (const Slot* slot : counting) StorePerk(step, *slot);
        if (kind == StoryEffect::StoryFlag) {
            if (background)
                for (const Slot* slot : counting) SetStoryFlag(ValuesOf(step, *slot).scale);
            continue;
        }
        // Kinds 10 to 20 end here, so in a planet tier they do nothing.
        if (perk && kind != StoryEffect::ShipLost) continue;
        // With cargo gained of 10 in the first slot and 25 in the third, both answers applying,
        // the player gets 25, not 35. ActOnce must stay left of the && or background stories would
        // lose their effects.
        if (ActOnce(kind, ValuesOf(step, *counting.back()), place) && !background) {
            StartTierOver(place);
            // Makes the next round of the loop return, so no later kind acts.
            applies[0] = applies[1] = false;
        }
    }
    if (!background || GameEnded != 0) return;
    const std::vector<const Slot*> abilities = CountingSlots(step, applies, StoryEffect::Ability);
    // Comes after the loop, so perks this same step has just stored in that system are cleared
    // too.
    if (!abilities.empty()) ClearPerksForAbility(step, *abilities.back());
}
