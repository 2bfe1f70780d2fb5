/*
 * Puts the global tables into one known state and then runs the planet screen on it. SetUp goes
 * through the shell's own set-up before SetUpPlanet, which a test can call again for a fresh case,
 * and VisitPlanet comes after both.
 */
#include "trade/PlanetTestSupport.h"

#include "shell/Screen_Startup.h"
#include "simulation/GalaxyFixture.h"
#include "state/records/LocationRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/Screen_Planet.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

void PlanetTest::SetUp()
{
    ShellTest::SetUp();
    SetUpPlanet();
}

void PlanetTest::SetUpPlanet()
{
    StartUp();
    SetUpTestGalaxy(11);
    PlaySoundEffects = 0;
    TutorialActive = 0;
    // Written after SetUpTestGalaxy so that these values stand over whatever the galaxy set-up
    // left in the same rows.
    StarSystems[Home][Sys::Owner] = OwnRace;
    for (int32_t place : {Seat, Other}) {
        TDataRow& location = Locations[Home][place];
        location[Loc::Exists] = 1;
        location[Loc::Owner] = OwnRace;
        location[Loc::Kind] = place == Seat ? 6 : 2;
        location[Loc::AsteroidField] = 0;
        location[Loc::PropertyOwned] = 0;
    }
    LocationTexts[Home][Seat][Loc::TextName] = "Earth";
    LocationTexts[Home][Seat][Loc::TextDescription] = "The capital of the Federation, a blue world of old cities.";
    LocationTexts[Home][Other][Loc::TextName] = "Mars";
    SystemNames[Home][Sys::TextName] = "Sol";
    PlayerShip[Ship::System] = Home;
    PlayerShip[Ship::Location] = Seat;
    SelectedSystem = Home;
    SelectedLocation = Seat;
    DrawSystemView(1, Home);
}

void PlanetTest::VisitPlanet()
{
    TradeScreens().RefreshPlanetScreen();
    // ShowModal returns only once the form closes, so a test has to prepare its script before
    // calling this.
    Form6->ShowModal();
}
