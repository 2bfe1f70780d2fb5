/*
 * Turns raw table rows into MarketEffect values: the state kept per location selects a campaign
 * record and two of its slots, while perks come straight from the system's own row.
 */
#include "simulation/MarketStoryEffects.h"

#include "state/Variables.h"
#include "state/records/LocationStoryRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"

namespace {

constexpr int OptionSlots[2][2] = {
    {StoryStep::Option1Effect1Kind, StoryStep::Option1Effect2Kind},
    {StoryStep::Option2Effect1Kind, StoryStep::Option2Effect2Kind},
};
constexpr int PerkKinds[SystemPerkCount] = {Sys::Perk1Kind, Sys::Perk2Kind, Sys::Perk3Kind, Sys::Perk4Kind};

} // namespace

ChosenEffects ChosenLocationEffects(int32_t system, int32_t location)
{
    ChosenEffects chosen{};
    const TDataRow& state = LocationStoryState[system][location];
    const int32_t option = state[LocStory::ChosenOption];
    const int32_t tier = state[LocStory::Tier];
    const int32_t step = state[LocStory::AppliedStep];
    // Nothing was chosen there yet, or the state names no step of the campaign table.
    if (!OptionChosenAt(system, location)) return chosen;
    if (tier < 0 || tier > LastTier || step < 0 || step > LastTierStep) return chosen;
    const TDataRow& record = CampaignData[system][location][tier][step];
    for (size_t i = 0; i < chosen.size(); ++i) {
        // Option 2 reads row 1 of OptionSlots. The subtraction stays in range only because
        // OptionChosenAt let nothing but 1 and 2 through.
        const int slot = OptionSlots[option - 1][i];
        chosen[i] = {record[slot], record[slot + StoryStep::EffectAmountOffset], record[slot + StoryStep::EffectGoodOffset]};
    }
    return chosen;
}

MarketEffect SystemPerk(int32_t system, int32_t perk)
{
    // There is no range check here: perk must be 0..3, and perk 3 reads Perk4Kind with its amount
    // and good at fixed offsets.
    const int kindField = PerkKinds[perk];
    const TDataRow& row = StarSystems[system];
    return {row[kindField], row[kindField + Sys::PerkAmountOffset], row[kindField + Sys::PerkGoodOffset]};
}
