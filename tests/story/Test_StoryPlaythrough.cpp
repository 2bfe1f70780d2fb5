// The five stories as shipped, played through the game's own moments from a new game to "The End"
// again and again, by a seeded driver that chooses as a player would: it flies to the place a step
// names and lands, explores, leaves or waits there as the step's trigger asks, brings the cargo or
// the credits a step asks for (or, where the step has a fallback, sometimes not), and at every
// question chooses the branch not yet taken. Every play must reach the end; together the plays
// must take every answer of every step, both sides of every fallback and of every story fight, and
// apply every kind of effect that a story answer has.
#include "combat/CombatScreenService.h"
#include "story/StoryFixture.h"

#include "crew/Screen_SelectNewAbility.h"
#include "platform/Application.h"
#include "simulation/DayStep.h"
#include "simulation/NewCaptain.h"
#include "state/DataFileLayout.h"
#include "state/DataFiles.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/LocationStoryRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "state/records/StoryStepRecord.h"
#include "story/PlanetStoryTiers.h"
#include "story/StoryEffectKinds.h"
#include "story/StoryLines.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using StepId = std::pair<int32_t, int32_t>;
constexpr StepId FirstStep{1, 1};
constexpr int MaxMomentsPerPlay = 400;
constexpr int MaxWaitingDays = 600;
constexpr int PlaysWithoutNewBranch = 8;
constexpr int MaxPlaysPerCaptain = 60;
constexpr int32_t AmpleCredits = 500'000;
constexpr int32_t SpareLives = 20;

namespace Cond {
constexpr int32_t CargoAtLeast = 1, CargoBelow = 2, FreeHoldAtMost = 3, GameDayAtLeast = 6, DaysSinceFlag10 = 7,
                  FortuneAtLeast = 14, CreditsAtLeast = 16;
}

const TDataRow& Data(StepId id) { return BackgroundStoryData[id.first][id.second]; }
const TTableTextRow& Texts(StepId id) { return BackgroundStoryTexts[id.first][id.second]; }
bool Offered(const std::string& label) { return !label.empty() && label != " " && label != "N/A"; }
bool IsEnd(StepId id) { return Texts(id)[StoryStep::TextTitle] == "The End"; }
bool InRange(StepId id)
{
    return id.first >= 1 && id.first < StoryFile::Chapters && id.second >= 1 && id.second < StoryFile::Steps;
}
std::string Name(StepId id) { return std::to_string(id.first) + "," + std::to_string(id.second); }

StepId NextAfter(StepId id, int answer)
{
    const TDataRow& row = Data(id);
    return answer == 1 ? StepId{row[StoryStep::Answer1NextChapter], row[StoryStep::Answer1NextStep]}
                       : StepId{row[StoryStep::Answer2NextChapter], row[StoryStep::Answer2NextStep]};
}
StepId FallbackOf(StepId id)
{
    const TDataRow& row = Data(id);
    return row[StoryStep::FallbackOn] > 0 ? StepId{row[StoryStep::FallbackChapter], row[StoryStep::FallbackStep]}
                                          : StepId{0, 0};
}
std::vector<int> OfferedAnswers(StepId id)
{
    std::vector<int> answers;
    if (Offered(Texts(id)[StoryStep::TextAnswer1])) answers.push_back(1);
    if (Offered(Texts(id)[StoryStep::TextAnswer2]) && Texts(id)[StoryStep::TextAnswer2] != Texts(id)[StoryStep::TextAnswer1])
        answers.push_back(2);
    return answers;
}
bool HasFight(StepId id, int answer)
{
    const TDataRow& row = Data(id);
    const int first = answer == 1 ? StoryStep::Option1Effect1Kind : StoryStep::Option2Effect1Kind;
    for (int slot : {first, first + 3})
        if (row[slot] == StoryEffect::Fight) return true;
    return false;
}

// The kinds whose slots count for an answer that applies, by the effect stage's rule.
std::set<int32_t> CountingKinds(StepId id, int answer)
{
    static const std::set<int32_t> valueless = {StoryEffect::AllCargoLost, StoryEffect::AllGoodsSold,
                                                StoryEffect::ShipLost,     StoryEffect::HideoutsRevealed,
                                                StoryEffect::SkillChoice,  StoryEffect::Popularity,
                                                StoryEffect::VisitEnded};
    const TDataRow& row = Data(id);
    const int first = answer == 1 ? StoryStep::Option1Effect1Kind : StoryStep::Option2Effect1Kind;
    std::set<int32_t> kinds;
    for (int slot : {first, first + 3}) {
        const int32_t kind = row[slot], amount = row[slot + 1], scale = row[slot + 2];
        bool counts = false;
        if (kind >= StoryEffect::FirstPerk && kind <= StoryEffect::LastPerk) counts = true;
        else if (valueless.count(kind)) counts = true;
        else if (kind == StoryEffect::CombatSkill || kind == StoryEffect::Ability || kind == StoryEffect::BattleDroids)
            counts = amount != 0;
        else if (kind == StoryEffect::StoryFlag) counts = scale > 0;
        else if (kind >= StoryEffect::Cash && kind <= StoryEffect::LastKind) counts = amount != 0 || scale != 0;
        if (counts) kinds.insert(kind);
    }
    return kinds;
}

// The branches of a story and which of them the plays have taken. A branch is named after its
// step ("2,7 answer 1"); each step leads on to the steps after its answers and its fallback.
struct BranchCoverage {
    std::set<std::string> branches;
    std::map<StepId, std::vector<StepId>> leadsTo;
    std::set<std::string> taken;

    void Clear()
    {
        branches.clear();
        leadsTo.clear();
        taken.clear();
    }
    bool Taken(const std::string& branch) const { return taken.count(branch) > 0; }

    // Whether some branch not yet taken can be reached from the step.
    bool OpenBelow(StepId from) const
    {
        std::set<StepId> seen{from};
        std::vector<StepId> open{from};
        while (!open.empty()) {
            const StepId id = open.back();
            open.pop_back();
            const std::string prefix = Name(id) + " ";
            for (auto it = branches.lower_bound(prefix); it != branches.end() && it->rfind(prefix, 0) == 0; ++it)
                if (!Taken(*it)) return true;
            const auto next = leadsTo.find(id);
            if (next == leadsTo.end()) continue;
            for (const StepId& step : next->second)
                if (seen.insert(step).second) open.push_back(step);
        }
        return false;
    }

    // Of two ways, the one whose branch is new, else the one that leads to a new branch, else a
    // seeded draw.
    bool PreferFirst(const std::string& first, const std::string& second, bool firstOpen, bool secondOpen) const
    {
        if (!Taken(first) || !Taken(second)) return !Taken(first);
        if (firstOpen != secondOpen) return firstOpen;
        return Random(2) == 0;
    }

    void ExpectAllTaken() const
    {
        for (const std::string& branch : branches) EXPECT_TRUE(Taken(branch)) << branch << " is never taken";
    }
};

std::string AnswerBranch(StepId id, int answer) { return Name(id) + " answer " + std::to_string(answer); }
std::string ConditionBranch(StepId id, bool met) { return Name(id) + (met ? " met" : " failed"); }
std::string FightBranch(StepId id, bool won) { return Name(id) + (won ? " fight won" : " fight lost"); }

// The branches a story offers: each answer of each step that can be reached, and both outcomes of
// a condition that has a fallback and of a story fight.
void MapStory(BranchCoverage& map)
{
    std::set<StepId> seen{FirstStep};
    std::vector<StepId> open{FirstStep};
    while (!open.empty()) {
        const StepId id = open.back();
        open.pop_back();
        if (IsEnd(id)) continue;
        std::vector<StepId> targets;
        for (int answer : OfferedAnswers(id)) {
            map.branches.insert(AnswerBranch(id, answer));
            if (HasFight(id, answer)) {
                map.branches.insert(FightBranch(id, true));
                map.branches.insert(FightBranch(id, false));
            }
            targets.push_back(NextAfter(id, answer));
        }
        if (const StepId fallback = FallbackOf(id); fallback != StepId{0, 0}) {
            map.branches.insert(ConditionBranch(id, true));
            map.branches.insert(ConditionBranch(id, false));
            targets.push_back(fallback);
        }
        for (const StepId& next : targets) {
            if (!InRange(next)) continue;
            map.leadsTo[id].push_back(next);
            if (seen.insert(next).second) open.push_back(next);
        }
    }
}

bool AtWarWithOwner(int32_t s, int32_t l)
{
    const int32_t owner = Locations[s][l][Loc::Owner];
    const int32_t faction = Player[PlayerF::Faction];
    return owner != faction && Factions[faction][Fac::AtWar(owner)] > 0 && owner == StarSystems[s][Sys::Owner];
}

// The ship goes to the place and the moment of the trigger comes there, as far as the captain can
// bring it about: at a planet of an enemy, only the arrival.
void BringAbout(int32_t trigger, int32_t s, int32_t l)
{
    PlayerShip[Ship::System] = s;
    PlayerShip[Ship::Location] = l;
    SelectedSystem = s;
    SelectedLocation = l;
    const bool hideout = Locations[s][l][Loc::Kind] == Loc::KindPirateHideout;
    const bool enemy = AtWarWithOwner(s, l);
    switch (trigger) {
    case StoryStep::TriggerExplore:
        if (hideout) RunStoryStepsOnExplore(s, l);
        else if (!enemy) ExplorePlanetStories(s, l);
        break;
    case StoryStep::TriggerActOn:
        // As acting on the place runs them: the background story's steps (at a hideout only its
        // acting steps, at an enemy planet only its arrival steps), else the planet's tier steps.
        if (hideout) {
            if (!RunPendingStoryStepsAt({StoryStep::TriggerActOn}, s, l))
                PlayPendingTierSteps({StoryStep::TriggerActOn}, s, l);
        } else if (!(enemy ? RunPendingStoryStepsAt({StoryStep::TriggerArrive}, s, l)
                           : RunPendingStoryStepsAt({StoryStep::TriggerActOn, StoryStep::TriggerArrive}, s, l))) {
            PlayPendingTierSteps({StoryStep::TriggerActOn, StoryStep::TriggerArrive}, s, l);
        }
        break;
    case StoryStep::TriggerArrive: RunStoryStepsOnArrival(s, l); break;
    case StoryStep::TriggerBackToSpace:
        if (!enemy) RunStoryStepsOnLeavingPlanet(s, l);
        break;
    default: break;
    }
}

struct Captain {
    const char* name;
    int32_t faction;
    int32_t gender;
};
constexpr Captain Captains[] = {{"a Federation captain", 1, 1}, {"a Dedivez captain", 4, 2}};

// A driver's fixture: the questions of the story screen go to Choose, and a story fight is won or
// lost as Fight decides.
class StoryDriver : public StoryTest, protected BranchCoverage {
protected:
    std::optional<EncounterStandIn> encounters;
    void SetUp() override
    {
        StoryTest::SetUp();
        // A promotion or a story offers a new ability; the driver takes none.
        script.SetIdlePolicy([answerBoxes = script.GetIdlePolicy()](ScriptedEventSource& source) {
            if (answerBoxes(source)) return true;
            if (Application::Instance().TopModalForm() != Form17) return false;
            source.Call([] { Form17->Close(); });
            return true;
        });
        boxes.Decide("Form38", [this](const BoxContent& page) { return Choose(page); });
        encounters.emplace([this](const EncounterAnnouncement&) { Fight(); });
    }
    void TearDown() override
    {
        encounters.reset();
        GameEnded = 0;
        StoryTest::TearDown();
    }

    // The answer to a page of the story screen.
    virtual int Choose(const BoxContent& page) = 0;

    // The fight that the answer to step `answered` started: won or lost, whichever is new.
    void Fight()
    {
        const bool won = PreferFirst(FightBranch(answered, true), FightBranch(answered, false), false, false);
        taken.insert(FightBranch(answered, won));
        EnemyShip[Ship::InPlay] = won ? 0 : 1;
    }

    StepId answered{0, 0};  // the step whose answer was chosen last
};

class StoryPlaythrough : public StoryDriver {
protected:
    std::set<int32_t> kindsApplied;

    // Whether an answer leads to a branch not yet taken: a fight's outcome or a step after it.
    bool AnswerOpen(StepId id, int answer) const
    {
        if (HasFight(id, answer) && (!Taken(FightBranch(id, true)) || !Taken(FightBranch(id, false)))) return true;
        const StepId next = NextAfter(id, answer);
        return InRange(next) && OpenBelow(next);
    }

    // The step on the story screen, by its title: the pending step or one of its fallbacks, whose
    // conditions failed on the way to it.
    struct ShownStep {
        StepId id{0, 0};
        std::vector<StepId> failed;
    };
    ShownStep FindShown(const std::string& title) const
    {
        ShownStep shown;
        StepId id = Pending();
        for (int depth = 0; depth < 8 && InRange(id); ++depth, id = FallbackOf(id)) {
            if (Texts(id)[StoryStep::TextTitle] == title) {
                shown.id = id;
                return shown;
            }
            shown.failed.push_back(id);
        }
        return {};
    }

    int Choose(const BoxContent& page) override
    {
        const ShownStep shown = FindShown(page.topic);
        const StepId id = shown.id;
        if (!InRange(id)) return 1;  // a page an effect shows: a new skill or ability
        for (const StepId& failed : shown.failed) taken.insert(ConditionBranch(failed, false));
        if (FallbackOf(id) != StepId{0, 0}) taken.insert(ConditionBranch(id, true));
        const std::vector<int> answers = OfferedAnswers(id);
        int answer = answers.front();
        if (answers.size() == 2)
            answer = PreferFirst(AnswerBranch(id, 1), AnswerBranch(id, 2), AnswerOpen(id, 1), AnswerOpen(id, 2)) ? 1 : 2;
        taken.insert(AnswerBranch(id, answer));
        answered = id;
        const StepId next = NextAfter(id, answer);
        if (!InRange(next)) return answer;
        for (int32_t kind : CountingKinds(id, answer)) kindsApplied.insert(kind);
        // A daily step that follows runs at once: what it asks for is brought now, with the
        // price of this answer on top.
        const bool paid = answer == 1 && Data(id)[StoryStep::Answer1Paid] == 1;
        if (Data(next)[StoryStep::Trigger] == StoryStep::TriggerDaily)
            Prepare(next, paid ? std::max(1, Data(id)[StoryStep::Answer1Cost]) : 0);
        return answer;
    }

    // Brings what the step's condition asks for, as a player would, or where the step has a
    // fallback and the driver chooses so, leaves it behind; `spent` credits are still to be paid.
    void Prepare(StepId id, int32_t spent = 0)
    {
        const TDataRow& row = Data(id);
        const int32_t amount = row[StoryStep::ConditionAmount];
        const int32_t good = row[StoryStep::ConditionParameter];
        const bool hasFallback = FallbackOf(id) != StepId{0, 0};
        const bool meet = !hasFallback || PreferFirst(ConditionBranch(id, true), ConditionBranch(id, false),
                                                      OpenBelow(id), OpenBelow(FallbackOf(id)));
        switch (row[StoryStep::Condition]) {
        case Cond::CargoAtLeast:
            if (good >= 1 && good <= 100) PlayerCargo[good] = meet ? std::max(PlayerCargo[good], amount) : 0;
            break;
        case Cond::CargoBelow:
            if (good >= 1 && good <= 100) PlayerCargo[good] = meet ? 0 : std::max(PlayerCargo[good], amount);
            break;
        case Cond::FreeHoldAtMost:
            // Supplies fill the hold, or the hold is emptied.
            if (meet) PlayerCargo[1] += std::max(0, FreeCargoSpace() - amount);
            else std::fill(std::begin(PlayerCargo), std::end(PlayerCargo), 0);
            break;
        case Cond::CreditsAtLeast:
            Player[PlayerF::Credits] = spent + (meet ? std::max(amount, AmpleCredits) : amount - 1);
            break;
        case Cond::FortuneAtLeast: Player[PlayerF::Credits] = spent + (meet ? std::max(amount, AmpleCredits) : 0); break;
        default: break;
        }
    }

    // Goes to the step's place and brings about its moment; a daily step is given a day.
    static void Poll(StepId id)
    {
        const TDataRow& row = Data(id);
        if (row[StoryStep::Trigger] == StoryStep::TriggerDaily) AdvanceDay();
        else BringAbout(row[StoryStep::Trigger], row[StoryStep::System], row[StoryStep::Location]);
    }

    static StepId Pending() { return {Player[PlayerF::PendingChapter1], Player[PlayerF::PendingStep1]}; }

    // One play from a new game; returns what went wrong, or nothing when the end was reached.
    std::string Play(int story, const Captain& captain)
    {
        CaptainChoices choices;
        choices.story = story;
        choices.faction = captain.faction;
        choices.gender = captain.gender;
        if (!StartNewGameHeadless(choices).Ok()) return "no new game";
        Player[PlayerF::Lives] = SpareLives;
        Player[PlayerF::Credits] = AmpleCredits;
        Player[PlayerF::PendingChapter1] = FirstStep.first;
        Player[PlayerF::PendingStep1] = FirstStep.second;
        RunStoryStep(FirstStep.first, FirstStep.second);
        int waited = 0;
        for (int moment = 0; moment < MaxMomentsPerPlay; ++moment) {
            if (GameEnded != 0) return "the game ended after " + Name(answered);
            const StepId id = Pending();
            if (!InRange(id)) return "nothing pending after " + Name(answered);
            if (IsEnd(id)) return {};
            Player[PlayerF::Credits] = std::max(Player[PlayerF::Credits], AmpleCredits);
            Player[PlayerF::Lives] = SpareLives;
            Prepare(id);
            Poll(id);
            if (Pending() != id) continue;
            // Only the calendar may hold a step back.
            const int32_t condition = Data(id)[StoryStep::Condition];
            const bool clockRuns = Player[PlayerF::StoryFlagBase + 10] > 0;
            const bool waitsForDay =
                condition == Cond::GameDayAtLeast || (condition == Cond::DaysSinceFlag10 && clockRuns);
            if (!waitsForDay || ++waited > MaxWaitingDays) return "step " + Name(id) + " waits for ever";
            if (Data(id)[StoryStep::Trigger] != StoryStep::TriggerDaily) AdvanceDay();
        }
        return "no end within " + std::to_string(MaxMomentsPerPlay) + " moments, at " + Name(Pending());
    }
};

TEST_F(StoryPlaythrough, EveryStoryIsPlayedAlongEveryBranchToItsEnd)
{
    SeedRandom(64);
    std::set<int32_t> kindsOfAllStories;
    for (int story = 1; story <= BackgroundStoryCount; ++story) {
        SCOPED_TRACE(BackgroundStoryTitle(story));
        ClearGameState();
        ASSERT_TRUE(LoadBackgroundStoryFile(story, false).Ok());
        Clear();
        MapStory(*this);
        kindsApplied.clear();
        for (const Captain& captain : Captains) {
            SCOPED_TRACE(captain.name);
            int quiet = 0;
            for (int play = 0; play < MaxPlaysPerCaptain && quiet < PlaysWithoutNewBranch; ++play) {
                const size_t before = taken.size();
                boxes.Clear();
                const std::string fault = Play(story, captain);
                ASSERT_EQ(fault, "") << "play " << play;
                quiet = taken.size() > before ? 0 : quiet + 1;
            }
        }
        ExpectAllTaken();
        kindsOfAllStories.insert(kindsApplied.begin(), kindsApplied.end());
    }
    for (int32_t kind = StoryEffect::Cash; kind <= StoryEffect::LastKind; ++kind)
        EXPECT_TRUE(kindsOfAllStories.count(kind)) << "no story answer applies effect kind " << kind;
}

// The planet stories as shipped: at every planet that tells one, a captain of the planet's own
// faction explores, lands, arrives and leaves as its steps ask, bringing the cargo a step asks for
// or not, and chooses the branch not yet taken, until every answer of every step has been given.
// A play ends at a step that no moment plays (the story's end) or when the captain gives an answer
// that leads nowhere and walks away; no step may wait for ever.
constexpr int32_t TaleTier = 1;  // every drawn tier of a planet tells the same story
constexpr int MaxMomentsPerTale = 40;
constexpr int PlaysPerTale = 12;
constexpr int32_t TierNever = 99;
constexpr int32_t TierCargoAtLeast = 1;
constexpr int32_t TierCargoBelow = 2;

class PlanetTalePlaythrough : public StoryDriver {
protected:
    int32_t s = 0, l = 0;
    bool played = false;      // a step of the tale was shown at the moment
    bool walkedAway = false;  // and its answer led nowhere

    // A tier's steps are named (0, step).
    const TDataRow& Row(int32_t r) const { return CampaignData[s][l][TaleTier][r]; }
    const TTableTextRow& Texts(int32_t r) const { return CampaignTexts[s][l][TaleTier][r]; }
    bool HasElse(int32_t r) const
    {
        return Row(r)[StoryStep::Condition] == TierCargoAtLeast && r < LastTierStep &&
               Row(r + 1)[StoryStep::Condition] == TierCargoBelow;
    }
    std::vector<int> Answers(int32_t r) const
    {
        std::vector<int> answers;
        if (Offered(Texts(r)[StoryStep::TierAnswer1])) answers.push_back(1);
        if (Offered(Texts(r)[StoryStep::TierAnswer2])) answers.push_back(2);
        return answers;
    }
    int32_t Next(int32_t r, int answer) const
    {
        return Row(r)[answer == 1 ? StoryStep::Answer1NextStep : StoryStep::Answer2NextStep];
    }
    bool TierFight(int32_t r, int answer) const
    {
        const int first = answer == 1 ? StoryStep::Option1Effect1Kind : StoryStep::Option2Effect1Kind;
        return Row(r)[first] == StoryEffect::Fight || Row(r)[first + 3] == StoryEffect::Fight;
    }

    void MapTale()
    {
        Clear();
        std::set<int32_t> seen{1};
        std::vector<int32_t> open{1};
        while (!open.empty()) {
            const int32_t r = open.back();
            open.pop_back();
            if (Row(r)[StoryStep::Trigger] == TierNever && r != 1) continue;
            std::vector<int32_t> targets;
            for (int answer : Answers(r)) {
                branches.insert(AnswerBranch({0, r}, answer));
                if (TierFight(r, answer)) {
                    branches.insert(FightBranch({0, r}, true));
                    branches.insert(FightBranch({0, r}, false));
                }
                targets.push_back(Next(r, answer));
            }
            if (HasElse(r)) {
                branches.insert(ConditionBranch({0, r}, true));
                branches.insert(ConditionBranch({0, r}, false));
                // The else step plays only in its place, and its answers are the captain's too.
                for (int answer : Answers(r + 1)) branches.insert(AnswerBranch({0, r + 1}, answer));
            }
            for (int32_t next : targets) {
                if (next < 1 || next > LastTierStep) continue;
                leadsTo[{0, r}].push_back({0, next});
                if (seen.insert(next).second) open.push_back(next);
            }
        }
    }

    int Choose(const BoxContent& page) override
    {
        const int32_t pending = LocationStoryState[s][l][LocStory::NextStep];
        int32_t r = 0;
        for (int32_t candidate : {pending, pending + 1})
            if (candidate <= LastTierStep && Texts(candidate)[StoryStep::TierText] == page.text) r = candidate;
        if (r == 0) return 1;  // not a step of the tale
        if (HasElse(pending)) taken.insert(ConditionBranch({0, pending}, r == pending));
        const std::vector<int> answers = Answers(r);
        int answer = answers.front();
        if (answers.size() == 2) {
            auto open = [&](int a) {
                if (TierFight(r, a) && (!Taken(FightBranch({0, r}, true)) || !Taken(FightBranch({0, r}, false))))
                    return true;
                const int32_t next = Next(r, a);
                return next >= 1 && next <= LastTierStep && OpenBelow({0, next});
            };
            answer = PreferFirst(AnswerBranch({0, r}, 1), AnswerBranch({0, r}, 2), open(1), open(2)) ? 1 : 2;
        }
        taken.insert(AnswerBranch({0, r}, answer));
        answered = {0, r};
        played = true;
        walkedAway = Next(r, answer) <= 0;
        return answer;
    }

    std::string PlayTale()
    {
        TDataRow& state = LocationStoryState[s][l];
        state[LocStory::Tier] = TaleTier;
        state[LocStory::AppliedStep] = 0;
        state[LocStory::NextStep] = 1;
        state[LocStory::ChosenOption] = 0;
        for (int moment = 0; moment < MaxMomentsPerTale; ++moment) {
            const int32_t r = state[LocStory::NextStep];
            const TDataRow& row = Row(r);
            if (row[StoryStep::Trigger] == TierNever) return {};
            Player[PlayerF::Credits] = std::max(Player[PlayerF::Credits], AmpleCredits);
            if (HasElse(r)) {
                const int32_t good = row[StoryStep::ConditionParameter];
                const bool meet = PreferFirst(ConditionBranch({0, r}, true), ConditionBranch({0, r}, false),
                                              OpenBelow({0, r}), false);
                if (good >= 1 && good <= 100)
                    PlayerCargo[good] = meet ? std::max(PlayerCargo[good], row[StoryStep::ConditionAmount]) : 0;
            }
            played = walkedAway = false;
            BringAbout(row[StoryStep::Trigger], s, l);
            if (!played) return "step " + std::to_string(r) + " waits for ever";
            if (walkedAway) return {};
        }
        return "no end within " + std::to_string(MaxMomentsPerTale) + " moments";
    }
};

TEST_F(PlanetTalePlaythrough, EveryPlanetStoryIsPlayedAlongEveryBranch)
{
    SeedRandom(64);
    int tales = 0;
    for (const Captain& captain : Captains) {
        SCOPED_TRACE(captain.name);
        CaptainChoices choices;
        choices.faction = captain.faction;
        choices.gender = captain.gender;
        ASSERT_TRUE(StartNewGameHeadless(choices).Ok());
        Player[PlayerF::Lives] = SpareLives;
        for (s = 1; s <= LastSystem; ++s)
            for (l = 1; l <= LastLocation; ++l) {
                if (Texts(0)[StoryStep::TierTitle].empty() || Locations[s][l][Loc::Owner] != captain.faction) continue;
                SCOPED_TRACE(LocationTexts[s][l][Loc::TextName]);
                ++tales;
                MapTale();
                for (int play = 0; play < PlaysPerTale; ++play) {
                    boxes.Clear();
                    ASSERT_EQ(PlayTale(), "") << "play " << play;
                }
                ExpectAllTaken();
            }
    }
    EXPECT_GT(tales, 0);
}

} // namespace
