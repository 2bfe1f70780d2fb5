// A mission in the running game: the captain lands and leaves, takes a mission from the board by
// the travel screen's missions icon, follows it in the status window, flies to its target and
// completes it.
#include "combat/CombatScreenService.h"
#include "travel/TravelScreenTestSupport.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_Planet.h"
#include "travel/ActOnLocation.h"
#include "travel/Screen_Travel.h"

namespace {

using MissionsInGame = TravelScreenTest;

constexpr int32_t ReportForDuty = 8;
constexpr int32_t MissionsIcon = 4;
constexpr int32_t TravelIcon = 1;

void Press(Control& control)
{
    control.OnMouseDown(control, MouseButton::Left, 1, 1);
}

// Another planet of the ship's system.
int32_t OtherPlanet()
{
    const int32_t system = PlayerShip[Ship::System];
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (l != PlayerShip[Ship::Location] && Locations[system][l][Loc::Exists] > 0 &&
            Locations[system][l][Loc::Kind] >= 1 && Locations[system][l][Loc::AsteroidField] == 0)
            return l;
    return 0;
}

TEST_F(MissionsInGame, LandTakeAMissionFollowItAndCompleteItAtItsTarget)
{
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    const EncounterStandIn noFights([](const EncounterAnnouncement&) {});
    const int32_t system = PlayerShip[Ship::System];
    StarSystems[system][Sys::Owner] = Player[PlayerF::Faction];
    StarSystems[system][Sys::Sieged] = 0;
    for (auto& faction : Factions) faction[Fac::CriminalFlag] = 0;
    const int32_t target = OtherPlanet();
    ASSERT_GT(target, 0);

    // Landing where the ship is and going back to space costs a day.
    SelectedLocation = PlayerShip[Ship::Location];
    Locations[system][SelectedLocation][Loc::Owner] = Player[PlayerF::Faction];
    int32_t date = GameDate;
    script.Click("Form6", "Interface12");
    ActOnSelectedLocation();
    EXPECT_EQ(GameDate, date + 1) << ::testing::PrintToString(boxes.Topics());

    // The board offers a posting at the other planet in its second slot.
    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) MissionBoards[system][slot][Mission::Present] = 1;
    TDataRow& offer = MissionBoards[system][2];
    offer[Mission::Kind] = ReportForDuty;
    offer[Mission::TargetSystem] = offer[Mission::Nav1System] = system;
    offer[Mission::TargetLocation] = offer[Mission::Nav1Location] = target;
    offer[Mission::Reward] = 5'000;
    boxes.Clear();
    script.Click(*Form13->PicMission[2]).Click("Form13", "Interface25");
    Press(*travel.TravelIcon[MissionsIcon]);
    ASSERT_EQ(ActiveMission[Mission::Kind], ReportForDuty) << ::testing::PrintToString(boxes.Topics());
    EXPECT_FALSE(Form13->Visible());

    Press(*travel.TravelIcon[MissionsIcon]);
    EXPECT_TRUE(Form40->Visible());
    EXPECT_EQ(Form40->Label11->Caption(), "Report for duty");

    boxes.Clear();
    SelectedLocation = target;
    date = GameDate;
    Press(*travel.TravelIcon[TravelIcon]);
    EXPECT_EQ(PlayerShip[Ship::Location], target);
    EXPECT_GT(GameDate, date);
    EXPECT_EQ(ActiveMission[Mission::Present], 0) << ::testing::PrintToString(boxes.Topics());
    EXPECT_FALSE(Form40->Visible()) << "a completed mission takes its window away";
    EXPECT_TRUE(script.Finished());
}

} // namespace
