/*
 * Fills the empty random slots of one side's skill bar by repeated drawing from a list of the
 * skills it may show. RandomBarCandidates builds the list once, and a single BarDraw then serves
 * all the slots, so entries erased or replaced for one slot stay so for the next. Each draw passes
 * a chain of refusals whose order matters, and what survives is written to the bar. Slots that
 * already hold a skill are left alone, so emptying them is up to the caller.
 */
#include "combat/RandomSkillBar.h"

#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "state/GameData_Equipment.h"
#include "state/Random.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t MaxCandidates = 100;
constexpr int32_t DrawsPerSlot = 50;
// The skill ranges a bar can show (the others have no picture).
constexpr int32_t BarSkillRanges[][2] = {{4, 65}, {70, 76}, {80, 85}};
// Above this many, the "cheap trick" group no longer enters the random slots.
constexpr int32_t MostTricksOnBar = 3;
// The two comparisons with <= let the limit itself through, so 11 and 51 of 100 rolls pass; the
// target lock test with < passes 50.
constexpr int32_t RareSkillChance = 10;        // Random(100) <= 10
constexpr int32_t UncommonSkillChance = 50;    // Random(100) <= 50
constexpr int32_t TargetLockPreference = 50;   // Random(100) < 50
constexpr int32_t AtMostTwice = 2;

bool IsEventSkill(int32_t skill) { return skill >= Skill::CloseDistance && skill <= Skill::Security; }
bool IsTrickSkill(int32_t skill)
{
    return (skill >= Skill::BreakManouver && skill <= Skill::ShieldReconfigure) || skill == Skill::Audacity ||
           skill == Skill::EmpHardening;
}

// Keeps a reference to the side, which must outlive the draw, and its own copy of the candidates,
// which it may change freely.
class BarDraw {
public:
    explicit BarDraw(const CombatSide& side) : side_(side), list_(RandomBarCandidates(side)) {}

    // A slot stays empty when all 50 draws are refused, which also bounds the loop for a side with
    // few or no skills.
    void FillSlot(int32_t slot)
    {
        for (int32_t draw = 0; draw < DrawsPerSlot && side_.bar[slot] == 0; ++draw) TryOnce(slot);
    }

private:
    const CombatSide& side_;
    std::vector<int32_t> list_;

    // Looks through the whole bar, fixed slots included, unlike CountInRandomSlots.
    bool OnBar(int32_t skill) const
    {
        return std::find(side_.bar + 1, side_.bar + BarSlot::Last + 1, skill) != side_.bar + BarSlot::Last + 1;
    }
    template <typename Matches>
    int32_t CountInRandomSlots(Matches matches) const
    {
        return static_cast<int32_t>(
            std::count_if(side_.bar + BarSlot::FirstRandom, side_.bar + BarSlot::LastRandom + 1, matches));
    }
    // List positions count from 1; position n + 1 is the empty entry.
    int32_t At(int32_t position) const
    {
        return position <= static_cast<int32_t>(list_.size()) ? list_[position - 1] : 0;
    }
    // An EMP is listed among the effects of the side that fired it, so this side's own effects
    // tell whether the other ship is stunned.
    bool OpponentStunned() const { return side_.HasEffect(Skill::Emp) || side_.HasEffect(Skill::Emp2); }

    void TryOnce(int32_t slot)
    {
        const int32_t n = static_cast<int32_t>(list_.size());
        // With 9 candidates this gives 1 to 10, and 10 is the empty entry, so one draw in ten
        // yields nothing.
        int32_t position = Random(n + 1) + 1;
        if (OnBar(Skill::FocusBeam) && !OnBar(Skill::TargetLock) && side_.skills[Skill::TargetLock] > 0 &&
            Random(100) < TargetLockPreference) {
            // The distance from the reverse iterator to rend is the position counted from 1: in a
            // list of five with the match third, it is 5 - 2 = 3.
            const auto last = std::find(list_.rbegin(), list_.rend(), Skill::TargetLock);
            if (last != list_.rend()) position = static_cast<int32_t>(list_.rend() - last);
        }
        int32_t candidate = At(position);
        // With either luck skill on the bar, draws are limited to ids up to Luck. Boarding is put
        // in further down and escapes this limit.
        if ((OnBar(Skill::Luck) || OnBar(Skill::Luck2)) && candidate > Skill::Luck) return;
        if (IsSeldomBarSkill(candidate) && !(Random(100) <= RareSkillChance)) return;
        if ((candidate == Skill::Duelist || candidate == Skill::Precognition) && !(Random(100) <= UncommonSkillChance))
            return;
        if (candidate == Skill::FocusBeam && OnBar(Skill::FocusBeam)) return;
        // The list entry is replaced too, or added for an empty draw, so that position still
        // points at the candidate when it is erased below.
        if (candidate != Skill::BoardingShip && !OnBar(Skill::BoardingShip) && OpponentStunned() &&
            side_.skills[Skill::BoardingShip] > 0) {
            // While the other ship is stunned, boarding takes the place of what was drawn.
            if (position <= n)
                list_[position - 1] = Skill::BoardingShip;
            else
                list_.push_back(Skill::BoardingShip);
            candidate = Skill::BoardingShip;
        }
        if (candidate == 0) return;
        // With three tricks held a fourth still enters, and from four on they are refused.
        if (IsTrickSkill(candidate) && CountInRandomSlots(IsTrickSkill) > MostTricksOnBar) return;
        if (CountInRandomSlots([candidate](int32_t held) { return held == candidate; }) >= AtMostTwice) {
            // A skill held twice loses this list entry, so later draws are not wasted on it. The
            // candidate is not 0 here, so the position lies within the list.
            list_.erase(list_.begin() + (position - 1));
            return;
        }
        const int32_t engine = side_.ship[Ship::EngineType];
        // A skill lent by the engine counts as granted without being learned.
        const bool granted = side_.skills[candidate] > 0 ||
                             (candidate == Skill::ShieldBoost && engine == Engines::Emergency) ||
                             (candidate == Skill::Flee && engine == Engines::Escape);
        if (position < MaxCandidates && granted) side_.bar[slot] = candidate;
    }
};

} // namespace

bool IsSeldomBarSkill(int32_t skill)
{
    return skill >= Skill::EcmReconfigure2 && skill <= Skill::EmpHardening2;
}

// The empty entry after the last candidate is not stored.
std::vector<int32_t> RandomBarCandidates(const CombatSide& side)
{
    std::vector<int32_t> list;
    for (const auto& range : BarSkillRanges)
        for (int32_t skill = range[0]; skill <= range[1]; ++skill) {
            // The ship special, the short circuit and the event skills stay out of the random
            // slots even when learned.
            if (side.skills[skill] <= 0 || skill == Skill::ShipSpecial || skill == Skill::ShortCircuit ||
                IsEventSkill(skill))
                continue;
            list.push_back(skill);
        }
    const int32_t engine = side.ship[Ship::EngineType];
    // The emergency engine lends its boost until it has been used; the escape engine has no such
    // limit.
    if (engine == Engines::Emergency && side.ship[Ship::ShieldBoostUsed] == 0) list.push_back(Skill::ShieldBoost);
    if (engine == Engines::Escape) list.push_back(Skill::Flee);
    if (list.size() > MaxCandidates) list.resize(MaxCandidates);
    return list;
}

void FillRandomBarSlots(const CombatSide& side)
{
    // One draw object for all slots carries the changed list from slot to slot.
    BarDraw draw(side);
    for (int32_t slot = BarSlot::FirstRandom; slot <= BarSlot::LastRandom; ++slot) draw.FillSlot(slot);
}
