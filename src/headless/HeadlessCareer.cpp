#include "headless/HeadlessCareer.h"

#include "combat/CombatState.h"
#include "headless/HeadlessCombat.h"
#include "combat/PlayerTurn.h"
#include "headless/CareerPolicy.h"
#include "headless/HeadlessBoarding.h"
#include "crew/Screen_CrewCombat.h"
#include "crew/Retirement.h"
#include "crew/RetirementSteps.h"
#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_Startup.h"
#include "simulation/NewCaptain.h"
#include "state/GameData_Skills.h"
#include "state/ProfessionStart.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/FlightDays.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"
#include "travel/TravelRule.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

constexpr int32_t CombatTurnLimit = 200;
// Places visited one after another without a day passing before the run calls the career stuck.
constexpr int StallLimit = 20;
constexpr int32_t Factions = 4;
constexpr int32_t Professions = 6;

// The first words of a text, for a box without a topic.
std::string Opening(const std::string& text)
{
    constexpr size_t Shown = 60;
    if (text.size() <= Shown) return text;
    return text.substr(0, text.rfind(' ', Shown)) + " ...";
}

// Pirates and bounty hunters board a ship whose shields are down when the bar offers the boarding,
// then take the prize's bridge; every captain fires the guns while the points last.
void BoardOrFire()
{
    const int32_t profession = Player[PlayerF::Profession];
    if (profession == Profession::Pirate || profession == Profession::BountyHunter)
        for (int32_t slot = BarSlot::FirstRandom; slot <= BarSlot::LastRandom; ++slot)
            if (SkillBar[slot] == Skill::BoardingShip && EnemyShieldsDownForBoarding()) {
                UseAbilityInSlot(slot);
                break;
            }
    FireGunsWhileAffordable();
}

bool ShipAt(const CareerDestination& place)
{
    return place.location != 0 && place.system == PlayerShip[Ship::System] && place.location == PlayerShip[Ship::Location];
}

class CareerRun {
public:
    explicit CareerRun(const HeadlessCareerSetup& setup) : setup_(setup)
    {
        script_.SetIdleLimit(std::numeric_limits<uint64_t>::max() / 2);  // the day limit guards the run
        const ScriptedEventSource::IdlePolicy answerBoxes = script_.GetIdlePolicy();
        script_.SetIdlePolicy([this, answerBoxes](ScriptedEventSource& s) {
            if (answerBoxes(s)) return true;
            if (Application::Instance().TopModalForm() == &TravelScreenInUse()) {
                s.Call([this] { Turn(); });
                return true;
            }
            if (Application::Instance().TopModalForm() == Form22) {
                s.Call([] { TakeCrewCombatStep(BoardingPlan::Capture, CrewOrder::StandardAttack); });
                return true;
            }
            return LeaveSkillChoiceForLater(s);
        });
    }

    HeadlessCareerResult Run()
    {
        try {
            if (NewCaptain()) Play();
        } catch (const ScriptError& e) {
            Stuck(e.what());
            // The screens that the failed step left up stay out of the next career's way.
            TravelScreens().EndRunningFlight();
            TravelScreenInUse().Hide();
        }
        TellBoxes();
        result_.days = GameDate;
        result_.credits = Player[PlayerF::Credits];
        result_.rank = Player[PlayerF::Rank];
        result_.missionsCompleted = Player[PlayerF::MissionsCompleted];
        result_.combats = encounters_.Fights();
        if (result_.outcome != CareerOutcome::LivesGone && result_.score == 0) result_.score = ScoreRetirement();
        return result_;
    }

private:
    const HeadlessCareerSetup& setup_;
    ScriptedEventSource script_;
    BoxRecorder boxes_{script_};
    EncountersFoughtByRules encounters_{BoardOrFire, CombatTurnLimit};
    HeadlessCareerResult result_;
    std::optional<CareerOutcome> decided_;
    CareerDestination plan_;
    int stalls_ = 0;
    size_t boxesTold_ = 0;

    void Tell(const std::string& event) const
    {
        if (setup_.report) setup_.report("day " + std::to_string(GameDate) + ": " + event);
    }

    void TellBoxes()
    {
        for (; boxesTold_ < boxes_.Count(); ++boxesTold_) {
            const ShownBox& box = boxes_[boxesTold_];
            Tell(box.box + ": " + (box.topic.empty() ? Opening(box.text) : box.topic));
        }
    }

    void Stuck(const std::string& why)
    {
        decided_ = CareerOutcome::Stuck;
        result_.outcome = CareerOutcome::Stuck;
        result_.stuckReason = why;
        Tell("stuck: " + why);
    }

    bool NewCaptain()
    {
        ReadyGameRules();
        SeedRandom(setup_.seed);
        CaptainChoices choices;
        choices.faction = 1 + Random(Factions);
        choices.profession = 1 + Random(Professions);
        choices.name = "Captain " + std::to_string(setup_.seed);
        result_.faction = choices.faction;
        result_.profession = choices.profession;
        if (const DataFileStatus status = StartNewGameHeadless(choices); !status.Ok()) {
            Stuck(status.error);
            return false;
        }
        if (setup_.afterNewGame) setup_.afterNewGame();
        Tell("a new captain in system " + std::to_string(PlayerShip[Ship::System]) + " with $ " +
             std::to_string(Player[PlayerF::Credits]));
        return true;
    }

    // The captain's turns on the travel screen, which is modal as in the game, until the game ends
    // and closes it or the run ends the career.
    void Play()
    {
        TForm2& travel = TravelScreenInUse();
        DrawSystemView(1, SelectedSystem);
        if (GameEnded == 0) travel.ShowModal();
        if (decided_) {
            result_.outcome = *decided_;
        } else if (GameEnded == 0) {
            Stuck("the travel screen closed while the game went on");
        } else {
            const bool shipLost = Player[PlayerF::Lives] <= 0 || PlayerShip[Ship::InPlay] <= 0;
            result_.outcome = shipLost ? CareerOutcome::LivesGone : CareerOutcome::WarOver;
        }
    }

    void Decide(CareerOutcome outcome, const std::string& why = {})
    {
        decided_ = outcome;
        if (outcome == CareerOutcome::Stuck) Stuck(why);
    }

    // Quits the game on the travel screen, as a player does: "Quit game?" answered yes.
    void Quit(CareerOutcome outcome, const std::string& why = {})
    {
        Decide(outcome, why);
        boxes_.Answer("FMessage4", 1);
        TravelScreens().Close();
    }

    void Turn()
    {
        TellBoxes();
        if (GameDate >= setup_.dayLimit) {
            Quit(CareerOutcome::DayLimit);
            return;
        }
        if (TimeToRetire()) {
            Retire();
            return;
        }
        if (plan_.location == 0 || ShipAt(plan_)) {
            plan_ = {};
            if (TradeWelcome(PlayerShip[Ship::System], PlayerShip[Ship::Location])) plan_ = Trade();
        }
        const int32_t dayBefore = GameDate;
        Travel(NextStop(plan_));
        TellBoxes();
        stalls_ = GameDate == dayBefore ? stalls_ + 1 : 0;
        if (stalls_ > StallLimit && GameEnded == 0)
            Quit(CareerOutcome::Stuck, "no day passed in " + std::to_string(StallLimit) + " flights");
    }

    CareerDestination Trade()
    {
        const std::array<int32_t, GoodSlots> before = Cargo();
        const int32_t credits = Player[PlayerF::Credits];
        SellCargo();
        if (TakeTransportMission()) Tell("mission accepted: " + std::to_string(ActiveMission[Mission::Quantity]) + " " +
                                         GoodNames[ActiveMission[Mission::Good]] + " to location " +
                                         std::to_string(ActiveMission[Mission::TargetLocation]));
        const CareerDestination sale = BuyCargo();
        TellBoxes();
        for (const bool sales : {true, false})
            for (int32_t good = FirstTradeGood; good <= LastTradeGood; ++good) {
                const int32_t change = PlayerCargo[good] - before[size_t(good)];
                if (change != 0 && (change < 0) == sales)
                    Tell((sales ? "sold " : "bought ") + std::to_string(std::abs(change)) + " " + GoodNames[good]);
            }
        if (credits != Player[PlayerF::Credits]) Tell("credits now $ " + std::to_string(Player[PlayerF::Credits]));
        return sale;
    }

    static std::array<int32_t, GoodSlots> Cargo()
    {
        std::array<int32_t, GoodSlots> cargo{};
        for (int32_t good = FirstTradeGood; good <= LastTradeGood; ++good) cargo[size_t(good)] = PlayerCargo[good];
        return cargo;
    }

    // A flight to the place, or the jump when the ship is at the wormhole that starts the way.
    void Travel(const CareerDestination& stop)
    {
        if (stop.location == 0) return;
        SelectedSystem = PlayerShip[Ship::System];
        SelectedLocation = stop.location;
        const bool there = stop.location == PlayerShip[Ship::Location];
        const bool jump = there && Locations[SelectedSystem][stop.location][Loc::Kind] == Loc::KindWormhole;
        if (there && !jump) return;
        // The crew question of an under-crewed ship: the captain flies all the same.
        if (!jump && ShipUnderCrewed()) boxes_.Answer("FMessage4", 1);
        Tell(jump ? "jump to system " + std::to_string(Locations[SelectedSystem][stop.location][Loc::Destination])
                  : "flight to location " + std::to_string(stop.location) + " of system " +
                        std::to_string(SelectedSystem));
        FollowTravelRule();
    }

    // As the bar's "Retire" does once the player says yes; the retirement closes the travel screen.
    void Retire()
    {
        Tell("retires");
        Decide(CareerOutcome::Retired);
        result_.score = ScoreRetirement();
        EvaluateRetirement();
    }
};

} // namespace

HeadlessCareerResult RunHeadlessCareer(const HeadlessCareerSetup& setup)
{
    const StartMenuLightsHeld still;
    CareerRun run(setup);
    return run.Run();
}

const char* DescribeCareerOutcome(CareerOutcome outcome)
{
    switch (outcome) {
    case CareerOutcome::Retired: return "retired";
    case CareerOutcome::WarOver: return "war over";
    case CareerOutcome::LivesGone: return "lives gone";
    case CareerOutcome::DayLimit: return "day limit";
    case CareerOutcome::Stuck: return "stuck";
    }
    return "";
}
