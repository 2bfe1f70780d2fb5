#include "combat/CombatScreenService.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/TravelEncounter.h"
#include "state/GalaxyData.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/Screen_CreateTravelScreens.h"
#include "travel/Screen_Travel.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int32_t FlightSystem = 5;
// Encounters depend on random draws, so the day count is an upper bound, large enough for the
// seeded runs to meet one; several loops stop earlier.
constexpr int Days = 20000;

class TravelEncounter : public ::testing::Test {
protected:
    ScriptedEventSource script;
    BoxRecorder boxes{script};

    void SetUp() override
    {
        CreateMessageBoxes();
        ClearGameState();
        WriteGalaxyData();
        for (int f = 1; f <= 4; ++f) Factions[f][Fac::Exists] = 1;
        FactionNames[0][Fac::TextShortName] = "Pirate";
        PlayerShip[Ship::InPlay] = 1;
        PlayerShip[Ship::ShipClass] = 1;
        PlayerShip[Ship::System] = FlightSystem;
        Player[PlayerF::Faction] = 1;
        Factions[1][Fac::CriminalFlag] = 10;  // faction 1 ships are met as enemies too
        SeedRandom(77);
    }

    void TearDown() override
    {
        // The callback captures this fixture, so it is dropped before the fixture goes away.
        // GameEnded is cleared because a lost ship sets it.
        encounters.reset();
        GameEnded = 0;
    }

    // Every shown encounter is a fight that the player's ship does not survive.
    int fights = 0;
    std::optional<EncounterStandIn> encounters;
    void LoseEveryFight()
    {
        encounters.emplace([this](const EncounterAnnouncement&) {
            ++fights;
            PlayerShip[Ship::InPlay] = 0;
        });
    }
};

TEST_F(TravelEncounter, OneEncounterPerFlightButNeverTheSameEnemyTwice)
{
    // Zeros match the cleared player record, so the first prepared enemy already counts as a
    // change.
    int32_t lastClass = 0, lastFaction = 0, prepared = 0;
    for (int day = 0; day < Days; ++day) {
        CheckTravelEncounter();
        int32_t k = Player[PlayerF::LastEncounterClass];
        // A change in either field means a new enemy was prepared. Both must then differ from the
        // previous one, so a new ship class of the same faction would fail as well.
        if (k != lastClass || Player[PlayerF::LastEncounterFaction] != lastFaction) {
            EXPECT_NE(k, lastClass);
            EXPECT_NE(Player[PlayerF::LastEncounterFaction], lastFaction);
            EXPECT_EQ(GetShipClassValue(k, ShipAttr::Role), MilitaryRole);
            EXPECT_LE(GetShipSizeClass(k), 2);
            lastClass = k;
            lastFaction = Player[PlayerF::LastEncounterFaction];
            ++prepared;
        }
    }
    // Enemies go on being prepared after the flight's one encounter has been shown, hence more
    // than three changes but a single box.
    EXPECT_GT(prepared, 3);
    EXPECT_EQ(Player[PlayerF::FlightEncounters], 1);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].box, "FMessage5");
    EXPECT_EQ(boxes[0].topic, "Hostile encounter!");
    EXPECT_EQ(boxes[0].text,
              "\"Alert! All hands to battle-stations. Hostile spaceship ahead and closing in. Ready to engage...\"");
}

TEST_F(TravelEncounter, NoneInTheTutorialsFirstDays)
{
    TutorialActive = 1;
    // The loop does not advance the date, so all the calls fall on day 49 of the tutorial.
    GameDate = 49;
    for (int day = 0; day < Days; ++day) CheckTravelEncounter();
    EXPECT_EQ(Player[PlayerF::LastEncounterClass], 0);
    EXPECT_EQ(boxes.Count(), 0u);
    TutorialActive = 0;
}

TEST_F(TravelEncounter, IndependentPlayerMeetsOnlyPirates)
{
    Player[PlayerF::Faction] = 0;
    // With no faction of his own and faction 1's flag cleared, pirates are the enemies left to
    // meet. This callback leaves the ship in play, so the fight itself ends nothing.
    Factions[1][Fac::CriminalFlag] = 0;
    encounters.emplace([this](const EncounterAnnouncement&) { ++fights; });
    for (int day = 0; day < Days && fights == 0; ++day) CheckTravelEncounter();
    ASSERT_EQ(fights, 1);
    EXPECT_EQ(Player[PlayerF::LastEncounterFaction], Fac::Pirates);
    EXPECT_EQ(EnemyShip[Ship::Faction], Fac::Pirates);
}

TEST_F(TravelEncounter, LostShipEndsTheGame)
{
    CreateTravelScreens();
    TForm2& travel = *Form2;
    travel.Show();
    LoseEveryFight();
    // No lives are granted here, so the lost ship gets no new chance. The loop watches GameEnded
    // rather than the fight count, and one fight must be enough to set it.
    for (int day = 0; day < Days && GameEnded == 0; ++day) CheckTravelEncounter();
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(GameEnded, 1);
    EXPECT_FALSE(travel.Visible()) << "the travel screen closes";
}

TEST_F(TravelEncounter, LostShipWithALifeLeftFliesOn)
{
    // One of the two lives pays for the new chance, which puts the ship back in play before the
    // end of the game is decided.
    Player[PlayerF::Lives] = 2;
    LoseEveryFight();
    for (int day = 0; day < Days && fights == 0; ++day) CheckTravelEncounter();
    ASSERT_EQ(fights, 1);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"New chance"});
    EXPECT_EQ(GameEnded, 0);
    EXPECT_EQ(Player[PlayerF::Lives], 1);
    EXPECT_NE(PlayerShip[Ship::InPlay], 0);
}

} // namespace
