/*
 * Calls CheckMissionProgress with the ship at or away from a mission's target and checks what
 * changes: the message boxes, the ActiveMission row, the player's credits and experience, and the
 * siege counters. A test accepts a mission, adjusts its row, calls the check once per arrival and
 * moves the ship between calls. Accept, MoveShipTo, the recorded boxes and the status window come
 * from the base fixture. Boxes pile up in order across calls, so their indexes follow the sequence
 * of events until a test clears them.
 */
#include "simulation/MissionProgressFixture.h"

#include "simulation/MissionKinds.h"
#include "state/Abilities.h"
#include "state/records/SystemRecord.h"

namespace {

using namespace MissionKind;

// Second box of a completed mission, the same for all kinds.
constexpr const char* ExperienceText =
    "You receive some experience points. The more you have the more likely you will be promoted.";

class MissionProgress : public MissionProgressTest {
protected:
    // Sets the second and third stops, both in the Home system; the first stop is the target given
    // to Accept. Reaching a stop copies the next one into the target, so the tests call this after
    // Accept and before the first check.
    static void SetNavPoints(int32_t second, int32_t third)
    {
        ActiveMission[Mission::Nav2Location] = second;
        ActiveMission[Mission::Nav2System] = Home;
        ActiveMission[Mission::Nav3Location] = third;
        ActiveMission[Mission::Nav3System] = Home;
    }

    // The two boxes of a completed mission, from `first` on.
    void ExpectCompletion(size_t first, const std::string& text) const
    {
        // Demands exactly two boxes from `first` on, so a surplus box fails as well. The assertion
        // also protects the indexing below; when it fails it leaves this helper, not the calling
        // test.
        ASSERT_EQ(boxes.Count(), first + 2);
        EXPECT_EQ(boxes[first].box, "FMessage1");
        EXPECT_EQ(boxes[first].picture, "GeneralMissionPic.jpg");
        EXPECT_EQ(boxes[first].topic, "Mission completed!");
        EXPECT_EQ(boxes[first].text, text);
        EXPECT_EQ(boxes[first + 1].box, "FMessage6");
        EXPECT_EQ(boxes[first + 1].picture, "FederationLogo.jpg");
        EXPECT_EQ(boxes[first + 1].text, ExperienceText);
        // Completion must free the mission slot, not just show the messages.
        EXPECT_EQ(ActiveMission[Mission::Present], 0);
    }
};

TEST_F(MissionProgress, NothingHappensAwayFromTheTargetOrWithoutAMissionOrShip)
{
    for (int32_t kind : {SearchAndDestroy, Patrol, Bounty, SpecialForces, Infiltrate, MarineLanding, Abduction, Battle}) {
        Accept(kind, Elsewhere);
        // Comparing the whole row catches a change in any field, not just in the stage.
        const TDataRow before = ActiveMission;
        CheckMissionProgress();
        EXPECT_EQ(ActiveMission, before) << "kind " << kind;
    }
    // This mission would be completed at place 1. First the missing mission alone has to stop it,
    // then the missing ship alone; Present still being 1 at the end shows that neither call went
    // through.
    Accept(SpecialForces, 1);
    ActiveMission[Mission::Present] = 0;
    CheckMissionProgress();
    ActiveMission[Mission::Present] = 1;
    PlayerShip[Ship::InPlay] = 0;
    CheckMissionProgress();
    EXPECT_EQ(ActiveMission[Mission::Present], 1);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(fightsShown, 0);
}

TEST_F(MissionProgress, KindsFinishedElsewhereOrUnknownDoNothingAtTheTarget)
{
    // The ship stands at the target this time. Named kinds that are not finished by arriving and
    // the bare numbers 0, 40 and -3 must all leave the row as it was.
    for (int32_t kind : {0, Transport, Supply, CombatTransport, Flagship, 40, -3}) {
        Accept(kind, 1);
        const TDataRow before = ActiveMission;
        CheckMissionProgress();
        EXPECT_EQ(ActiveMission, before) << "kind " << kind;
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(MissionProgress, APatrolAdvancesOneNavPointPerArrivalEvenWhenTwoAreTheSamePlace)
{
    Accept(Patrol, 1);
    SetNavPoints(1, 4);  // the second nav point is where the first one was
    // After this call the new target is the place where the ship already is. The call must still
    // stop after one stage, or the first message would be followed at once by the second.
    CheckMissionProgress();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Navpoint # 1");
    EXPECT_EQ(boxes[0].picture, "GeneralMissionPic.jpg");
    EXPECT_EQ(boxes[0].text,
              "You have reached the first Nav point on your patrol. Now head to the next nav point at Place1.");
    EXPECT_EQ(ActiveMission[Mission::Stage], 2);

    // The ship has not moved: the second stop counts because it is the same place, and it takes a
    // call of its own.
    CheckMissionProgress();
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[1].topic, "Navpoint # 2");
    EXPECT_EQ(boxes[1].text,
              "You have reached the second Nav point on your patrol. Now head to the last nav point at Place4.");
    EXPECT_EQ(ActiveMission[Mission::Stage], 3);
    EXPECT_EQ(ActiveMission[Mission::TargetLocation], 4);

    CheckMissionProgress();  // not there yet
    EXPECT_EQ(boxes.Count(), 2u);

    // Taken just before the last stop, so the differences below belong to the completion alone.
    const int32_t credits = Player[PlayerF::Credits];
    const int32_t experience = Player[PlayerF::ExperiencePoints];
    MoveShipTo(4);
    CheckMissionProgress();
    ExpectCompletion(2, "You have completed your patrol and receive a reward of $12,345");
    EXPECT_EQ(Player[PlayerF::Credits], credits + Reward);
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], experience + 400);
    EXPECT_EQ(Player[PlayerF::MissionsCompleted], 1);
}

TEST_F(MissionProgress, NavPointTextsAndStagesByKind)
{
    struct Case {
        int32_t kind;
        int32_t stage;
        const char* topic;
        const char* text;
    };
    // Texts are compared character by character, so spelling and punctuation are part of what is
    // expected, down to the accent in "Let´s" and the missing full stop after the last "Place5".
    const Case cases[] = {
        {CombatPatrol, 2, "Navpoint # 2",
         "You have reached the second Nav point on your patrol. Now head to the last nav point at Place6."},
        {Escort, 1, "Navpoint # 1",
         "You have safely escorted the transporter to the first Nav point. Now head to the next nav point at Place5."},
        {Escort, 2, "Navpoint # 2",
         "You have safely escorted the transporter to the second Nav point. Now head to the last nav point at Place6."},
        {MarineLanding, 1, "Navpoint # 1",
         "You pick up the Marine landing vehicles. They are eager for combat and you can hear them cheer in the cargo "
         "space. Now head to the next nav point at Place5."},
        {Evacuation, 1, "Navpoint # 1",
         "You pick up some shuttles with civilians. Let´s get them out of here fast! Head to the next nav point at "
         "Place5"},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        Accept(c.kind, 1, c.stage);
        SetNavPoints(5, 6);
        CheckMissionProgress();
        ASSERT_EQ(boxes.Count(), 1u) << "kind " << c.kind;
        EXPECT_EQ(boxes[0].topic, c.topic);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(ActiveMission[Mission::Stage], c.stage + 1);
        // Finishing stage 1 heads for the second stop, place 5; finishing stage 2 heads for the
        // third, place 6.
        EXPECT_EQ(ActiveMission[Mission::TargetLocation], c.stage == 1 ? 5 : 6);
    }
}

TEST_F(MissionProgress, EachKindEndsAtItsLastStageWithItsTextAndExperience)
{
    struct Case {
        int32_t kind;
        int32_t stage;
        int32_t experience;
        const char* text;
    };
    // The stage is the one at which arrival ends the mission: 3 for the patrol, escort and recon
    // routes, 2 for Marines and evacuation, and 0 for kinds with a single destination. The Report
    // for Duty text mentions no reward.
    const Case cases[] = {
        {CombatPatrol, 3, 800, "You have completed your patrol and receive a reward of $12,345"},
        {Escort, 3, 800, "You have completed your escort and receive a reward of $12,345"},
        {Recon, 3, 1300, "You have completed your recon patrol and receive a reward of $12,345"},
        {MarineLanding, 2, 2000,
         "You drop the Marines and leave fast as they begin their landing operations. You have completed your mission "
         "and receive a reward of $12,345"},
        {Evacuation, 2, 2000,
         "You drop the civilian shuttles at their destination. They are safe now. You have completed your mission and "
         "receive a reward of $12,345"},
        {SpecialForces, 0, 1500,
         "You have transported the Special Forces team to it´s target location and receive a reward of $12,345"},
        {ReportForDuty, 0, 1000,
         "You have reported to the battlegroup commander and can receive new missions to influence the outcome of the "
         "battle."},
        {Infiltrate, 0, 1500,
         "You have been able to infiltrate the system and gather the secret data. You receive a reward of $12,345"},
    };
    // Recon and Infiltrate are in the list and would only show a reminder without these sensors.
    PlayerShip[Ship::TargetingComputer] = TargetingComputers::SpySensors;
    for (const Case& c : cases) {
        boxes.Clear();
        Accept(c.kind, 1, c.stage);
        // Experience adds up over the cases, so it is read anew in each round.
        const int32_t experience = Player[PlayerF::ExperiencePoints];
        CheckMissionProgress();
        ExpectCompletion(0, c.text);
        EXPECT_EQ(Player[PlayerF::ExperiencePoints], experience + c.experience) << "kind " << c.kind;
    }
}

TEST_F(MissionProgress, AStageOutsideTheRouteChangesNothing)
{
    // A patrol runs through stages 1 to 3, so these lie just outside on both sides, with one
    // negative value. The ship is at the target, so only the stage can hold the mission back.
    for (int32_t stage : {0, 4, -1}) {
        Accept(Patrol, 1, stage);
        CheckMissionProgress();
        EXPECT_EQ(ActiveMission[Mission::Present], 1);
        EXPECT_EQ(ActiveMission[Mission::Stage], stage);
    }
    // Stage 3 is valid for a patrol but not here, where the route already ends at stage 2.
    Accept(MarineLanding, 1, 3);
    CheckMissionProgress();
    EXPECT_EQ(ActiveMission[Mission::Present], 1);
    // Covers the patrol rounds above too, as the boxes were not cleared in between.
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(MissionProgress, TheOpenStatusWindowStaysOpenAtANavPointAndClosesOnCompletion)
{
    Accept(Escort, 1);
    SetNavPoints(5, 6);
    // The window is open on arrival at the first stop, closed at the second and open again at the
    // last. So the test sees it left open, left closed and finally shut by the completion.
    statusWindow.Show();
    CheckMissionProgress();
    EXPECT_TRUE(statusWindow.Visible());

    MoveShipTo(5);
    statusWindow.Hide();
    CheckMissionProgress();
    EXPECT_FALSE(statusWindow.Visible()) << "a closed window is not opened";

    statusWindow.Show();
    MoveShipTo(6);
    CheckMissionProgress();
    EXPECT_FALSE(statusWindow.Visible());
    EXPECT_EQ(ActiveMission[Mission::Present], 0);
}

TEST_F(MissionProgress, TheMessageShowsTheOfferedRewardWhileTheAbilitiesRaiseThePay)
{
    PlayerAbilities[Ability::AdvancedRewards] = 1;
    Accept(SpecialForces, 1);
    const int32_t credits = Player[PlayerF::Credits];
    CheckMissionProgress();
    ExpectCompletion(0, "You have transported the Special Forces team to it´s target location and receive a reward "
                        "of $12,345");
    // The ability adds a quarter, rounded down: 12,345 + 3,086 = 15,431 credits, while the message
    // keeps to the 12,345 offered.
    EXPECT_EQ(Player[PlayerF::Credits], credits + Reward + Reward / 4);
}

TEST_F(MissionProgress, ASiegeMissionCountsForItsSiege)
{
    constexpr int32_t Besieged = 7;
    StarSystems[Besieged][Sys::Sieged] = 1;
    // The player's faction is the attacker, so the success must count for the attacker's days and
    // leave the defender's at 0.
    StarSystems[Besieged][Sys::SiegeAttacker] = Player[PlayerF::Faction];
    Accept(ReportForDuty, 1);
    // The credit goes to the system named in this field, not to the place where the mission ends.
    // It is set after Accept, on the row that the check will read.
    ActiveMission[Mission::SiegeSystem] = Besieged;
    CheckMissionProgress();
    EXPECT_EQ(StarSystems[Besieged][Sys::PlayerSiegeContributions], 1);
    // Just more than zero: how much a mission adds is left open here.
    EXPECT_GT(StarSystems[Besieged][Sys::SiegeDaysWonAttacker], 0);
    EXPECT_EQ(StarSystems[Besieged][Sys::SiegeDaysWonDefender], 0);
}

TEST_F(MissionProgress, SpyMissionsWaitForTheSpySensors)
{
    struct Case {
        int32_t kind;
        const char* topic;
        const char* doneTopic;
    };
    // With the sensors fitted, Infiltrate ends at once while Recon goes on to its next stop, hence
    // the different topics.
    const Case cases[] = {{Infiltrate, "Infiltrate mission...", "Mission completed!"},
                          {Recon, "Recon mission...", "Navpoint # 1"}};
    for (const Case& c : cases) {
        boxes.Clear();
        PlayerShip[Ship::TargetingComputer] = 0;
        Accept(c.kind, 1);
        SetNavPoints(5, 6);
        // Taken after the nav points are set, so that they are part of the comparison.
        const TDataRow before = ActiveMission;
        CheckMissionProgress();
        // A second call shows the reminder again: waiting neither uses up the mission nor silences
        // the message.
        CheckMissionProgress();
        EXPECT_EQ(ActiveMission, before) << c.topic;
        ASSERT_EQ(boxes.Count(), 2u);
        EXPECT_EQ(boxes[0].box, "FMessage3");
        EXPECT_EQ(boxes[0].topic, c.topic);
        EXPECT_EQ(boxes[0].text, "You have reached the correct position, however you need to have the ship upgrade: "
                                 "\"Spy equipment\". You can upgrade your ship at every friendly port.");

        PlayerShip[Ship::TargetingComputer] = TargetingComputers::SpySensors;
        CheckMissionProgress();
        // Infiltrate adds two boxes on completion and Recon one for its nav point, so the count is
        // at least 3. Index 2 is the first box after the two reminders.
        ASSERT_GE(boxes.Count(), 3u);
        EXPECT_EQ(boxes[2].topic, c.doneTopic);
    }
    // Reads what the Recon round left behind, since boxes are cleared at the start of a round.
    // Recon has to stay the last case for this to hold.
    EXPECT_EQ(boxes[2].text, "You have collected the recon data at this first Nav point. Now head to the next nav "
                             "point at Place5.");
}

TEST_F(MissionProgress, ReconNeedsTheSensorsAtEveryNavPoint)
{
    // Starts at stage 2 to show that the sensors are asked for beyond the first stop as well.
    Accept(Recon, 1, 2);
    SetNavPoints(5, 6);
    CheckMissionProgress();
    EXPECT_EQ(ActiveMission[Mission::Stage], 2);
    PlayerShip[Ship::TargetingComputer] = TargetingComputers::SpySensors;
    CheckMissionProgress();
    EXPECT_EQ(boxes[1].text, "You have ollected the recon data at the second Nav point on your patrol. Now head to "
                             "the last nav point at Place6.");
    // Taking the sensors out again before the last stop shows that having had them earlier is not
    // enough: the reminder returns and the mission stays open.
    PlayerShip[Ship::TargetingComputer] = 0;
    MoveShipTo(6);
    CheckMissionProgress();
    EXPECT_EQ(boxes[2].topic, "Recon mission...");
    EXPECT_EQ(ActiveMission[Mission::Present], 1);
}

TEST_F(MissionProgress, HuntingMissionsOnlyPointToTheLastSighting)
{
    struct Case {
        int32_t kind;
        const char* topic;
        const char* text;
    };
    const Case cases[] = {
        {Bounty, "Bounty mission...",
         "This is the position where the criminal you are looking for has been seen the last time. Look for him on "
         "your radar here and in neighboring systems..."},
        {Abduction, "Abduction mission...",
         "This is the position where your target has been seen the last time. Look for him on your radar here and in "
         "neighboring systems..."},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        // The 7 lies outside the stages 1 to 3 of a patrol route, yet the reminder still comes:
        // these kinds do not move from stop to stop.
        Accept(c.kind, 1, 7);
        CheckMissionProgress();
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].box, "FMessage3");
        EXPECT_EQ(boxes[0].topic, c.topic);
        EXPECT_EQ(boxes[0].text, c.text);
        // Arrival does not finish the hunt, and as checked after the loop it opens no fight
        // either.
        EXPECT_EQ(ActiveMission[Mission::Present], 1);
    }
    EXPECT_EQ(fightsShown, 0);
}

class AnalysisMission : public MissionProgress {
protected:
    void SetUp() override
    {
        // The base setup has to run first; the places and the mission below are laid over the
        // state it prepares.
        MissionProgress::SetUp();
        const int32_t kinds[] = {3, 3, -2, -1, -3, 0};  // planets at 1 and 2, then a sun, wormhole, hideout, no class
        for (int32_t l = 1; l <= 6; ++l) {
            Locations[Home][l][Loc::Exists] = 1;
            Locations[Home][l][Loc::Kind] = kinds[l - 1];
            Locations[Home][l][Loc::Analysed] = 0;
        }
        // The target is away from the ship on purpose, as the analysis does not depend on it. For
        // this kind the last argument is the number of planets still to visit, 2 here.
        Accept(MissionKind::Analysis, Elsewhere, 2);
    }
};

TEST_F(AnalysisMission, EachPlanetCountsOnceWhereverTheTargetIs)
{
    // The ship starts at planet 1, so the first call already counts it: two planets left become
    // one.
    CheckMissionProgress();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Analysis mission...");
    EXPECT_EQ(boxes[0].text,
              "You download the current economical data of this planet to your computer. Only 1 planets left!");
    EXPECT_EQ(Locations[Home][1][Loc::Analysed], 1);
    EXPECT_EQ(ActiveMission[Mission::PlanetsLeft], 1);

    CheckMissionProgress();  // the same planet again
    // Places 3 to 6 exist but are no planets, and -1 is no place in the system at all. None of
    // them may lower the count or show a box.
    for (int32_t place : {3, 4, 5, 6, -1}) {
        MoveShipTo(place);
        CheckMissionProgress();
    }
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(ActiveMission[Mission::PlanetsLeft], 1);

    const int32_t experience = Player[PlayerF::ExperiencePoints];
    MoveShipTo(2);
    CheckMissionProgress();
    EXPECT_EQ(boxes[1].text,
              "You download the current economical data of this planet to your computer. Only 0 planets left!");
    // The last planet gives three boxes in one call: its own download message at index 1, then the
    // two of the completion from index 2.
    ExpectCompletion(2, "You have collected all the requested economical data! You have completed your mission and "
                        "receive a reward of $12,345");
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], experience + 15000);
}

TEST_F(AnalysisMission, ACountAlreadyDownToNothingCompletesOnTheNextCall)
{
    ActiveMission[Mission::PlanetsLeft] = 0;
    MoveShipTo(3);  // the sun: nothing to analyse here
    // The count is looked at even when this call analyses nothing. Without that, a mission already
    // at 0 would stay open until another planet was reached. No download box comes first, so the
    // completion starts at index 0.
    CheckMissionProgress();
    ExpectCompletion(0, "You have collected all the requested economical data! You have completed your mission and "
                        "receive a reward of $12,345");
}

} // namespace
