// The system view of the travel screen: the locations of the shown system at their stored places,
// the spawns of the ship's system, the three cursors, in both layouts; and a new game's travel
// screen as the player first sees it.
#include "shell/ShellTestSupport.h"

#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScreenSize.h"
#include "platform/Screenshot.h"
#include "platform/Shape.h"
#include "shell/Screen_Startup.h"
#include "simulation/NewCaptain.h"
#include "state/GalaxyData.h"
#include "state/ProfessionStart.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "support/PrintedTexts.h"
#include "support/Screenshots.h"
#include "travel/LocationPictures.h"
#include "travel/Screen_SystemView.h"
#include "travel/Screen_TradePriceLabels.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int Sol = 1;    // eight locations
constexpr int32_t LastStarSystem = 30;  // the systems past it have no places of their own
constexpr int Carse = 2;  // nine locations

struct Layout {
    const char* name;
    int width;
    int height;
    int percent;
};
constexpr Layout Layouts[] = {{"normal", 1024, 768, 100}, {"large", 1600, 1000, 150}};

class SystemView : public ShellTest {
protected:
    TForm2& StartOn(const Layout& layout)
    {
        OverrideScreenSize(layout.width, layout.height);
        StartUp();
        WriteGalaxyData();
        return TravelScreenInUse();
    }
};

using Place = std::pair<int, int>;

Place At(const Control& control)
{
    return {control.Left(), control.Top()};
}
} // namespace

TEST(LocationPictures, NamesByIdWithTheSunForAnyOther)
{
    const std::pair<int32_t, const char*> locations[] = {
        {0, "Sun"},      {1, "Sun"},      {2, "Earth"},    {7, "wormhole"}, {18, "dark6"}, {36, "dark6"},
        {31, "desert3"}, {34, "desert3"}, {25, "PirateBase"}, {51, "jungle6"}, {52, "Sun"}, {-3, "Sun"},
    };
    for (const auto& [id, stem] : locations) EXPECT_EQ(GetLocationPictureName(id), stem) << id;
    const std::pair<int32_t, const char*> cities[] = {
        {9, "city_earth"}, {17, "city_tir"}, {18, "Sun"}, {19, "Sun"}, {20, "city_rasguul"}, {23, "city_hrrasnath"},
        {0, "Sun"},        {24, "Sun"},
    };
    for (const auto& [id, stem] : cities) EXPECT_EQ(GetCityPictureName(id), stem) << id;
}

TEST_F(SystemView, ShowsEachLocationOfTheShownSystemAtItsPlaceWithNameAndPriceBelow)
{
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.name);
        TForm2& screen = StartOn(layout);
        for (int system : {Carse, Sol}) {
            SCOPED_TRACE(system);
            DrawSystemView(1, system);
            EXPECT_EQ(SelectedSystem, system);
            for (int n = 1; n <= TravelPlanetControls; ++n) {
                const TDataRow& row = Locations[system][n <= LastLocation ? n : 0];
                const bool exists = n <= LastLocation && row[Loc::Exists] > 0;
                ASSERT_EQ(screen.Pic_Planet[n]->Visible(), exists) << n;
                ASSERT_EQ(screen.Text_Planet[n]->Visible(), exists) << n;
                if (!exists) continue;
                const Place place{row[Loc::X] * layout.percent / 100, row[Loc::Y] * layout.percent / 100};
                EXPECT_EQ(At(*screen.Pic_Planet[n]), place) << n;
                EXPECT_EQ(screen.Pic_Planet[n]->PictureName(), GetLocationPictureName(row[Loc::Picture]) + ".jpg");
                EXPECT_EQ(screen.Text_Planet[n]->Caption(), LocationTexts[system][n][Loc::TextName]);
                EXPECT_EQ(At(*screen.Text_Planet[n]), (Place{place.first - 47, place.second + 38})) << "offsets never scale";
                // The price 14 pixels under the name, or under the name's last line when it wraps.
                const FittedText& name = screen.Text_Planet[n]->Fitted();
                const int lines = int(name.lines.size());
                const int priceBelow = lines > 1 ? lines * MeasureText("", name.pixelSize, name.style).height : 14;
                EXPECT_EQ(At(*screen.Price_Planet[n]), (Place{place.first - 47, place.second + 38 + priceBelow}));
            }
        }
        // Sol: the Sun at (344, 260), Earth with its own picture, and no ninth location left over.
        EXPECT_EQ(screen.Text_Planet[2]->Caption(), "Earth");
        EXPECT_EQ(screen.Pic_Planet[2]->PictureName(), "Earth.jpg");
        EXPECT_FALSE(screen.Pic_Planet[9]->Visible()) << "Carse's ninth location is gone";
    }
}

TEST_F(SystemView, TheLargeLayoutScalesStoredPlacesButNotTheOffsets)
{
    TForm2& screen = StartOn(Layouts[1]);
    Locations[Sol][4][Loc::X] = 200;
    Locations[Sol][4][Loc::Y] = 100;
    Locations[Sol][4][Loc::Picture] = 0;
    Locations[Sol][5][Loc::X] = 201;  // 301.5 truncates
    DrawSystemView(1, Sol);
    EXPECT_EQ(At(*screen.Pic_Planet[4]), (Place{300, 150}));
    EXPECT_EQ(At(*screen.Text_Planet[4]), (Place{253, 188}));
    EXPECT_EQ(screen.Pic_Planet[4]->PictureName(), "Sun.jpg") << "picture id 0";
    EXPECT_EQ(screen.Pic_Planet[5]->Left(), 301);
}

TEST_F(SystemView, ARedrawWithoutRedrawAllKeepsThePicturesButMovesTheCursor)
{
    TForm2& screen = StartOn(Layouts[0]);
    DrawSystemView(1, Sol);
    SelectedLocation = 3;
    Locations[Sol][2][Loc::Picture] = 9;
    DrawSystemView(0, Sol);
    EXPECT_EQ(screen.Pic_Planet[2]->PictureName(), "Earth.jpg");
    EXPECT_EQ(At(*screen.SideCursor), (Place{Locations[Sol][3][Loc::X] - 13, Locations[Sol][3][Loc::Y] - 14}));
    DrawSystemView(1, Sol);
    EXPECT_EQ(screen.Pic_Planet[2]->PictureName(), "earth3.jpg");
}

TEST_F(SystemView, WithTheLargeLayoutInUseOnlyItsWindowChanges)
{
    StartOn(Layouts[1]);
    SelectedLocation = 2;
    DrawSystemView(1, Sol);
    EXPECT_TRUE(Form2_Big->Pic_Planet[1]->Visible());
    EXPECT_TRUE(Form2_Big->SideCursor->Visible());
    EXPECT_FALSE(Form2->Pic_Planet[1]->Visible());
    EXPECT_FALSE(Form2->SideCursor->Visible());
    EXPECT_EQ(Form2->Text_Planet[1]->Caption(), "");
}

TEST_F(SystemView, ShowsTheSpawnsOfTheShipsSystemThatArePresentByType)
{
    struct Case {
        int32_t present;
        int32_t type;
        const char* picture;  // empty: not drawn
        const char* name;
    };
    const Case cases[] = {
        {1, Spawn::Lifepod, "lifepod.jpg", "Lifepod"},
        {1, Spawn::Treasure, "treasure.jpg", "Treasure"},
        {1, Spawn::GhostShip, "ghostship.jpg", "Ghost ship"},
        {1, Spawn::AlienArtifact, "alienartifact.jpg", "Artifact"},
        {1, Spawn::OwnFleet, "ghostship.jpg", "Your fleet"},
        {1, Spawn::SpyData, "secretdata.jpg", "Secret data"},
        {1, Spawn::TraitorData, "secretdata.jpg", "Secret data"},
        {1, 7, "lifepod.jpg", "?"},
        {2, Spawn::Treasure, "", ""},
        {0, Spawn::Treasure, "", ""},
    };
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.name);
        TForm2& screen = StartOn(layout);
        PlayerShip[Ship::System] = Carse;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TDataRow& row = Spawns[Carse][3];
            row[Spawn::Present] = c.present;
            row[Spawn::Type] = c.type;
            row[Spawn::X] = 400;
            row[Spawn::Y] = 201;
            Spawns[Sol][1][Spawn::Present] = 1;  // not the ship's system
            DrawSystemView(1, Sol);
            const bool drawn = *c.picture != '\0';
            ASSERT_EQ(screen.Spawn[3]->Visible(), drawn);
            ASSERT_EQ(screen.SpawnText[3]->Visible(), drawn);
            for (int k : {1, 2, 4}) EXPECT_FALSE(screen.Spawn[k]->Visible()) << k;
            if (!drawn) continue;
            EXPECT_EQ(screen.Spawn[3]->PictureName(), c.picture);
            EXPECT_EQ(screen.SpawnText[3]->Caption(), c.name);
            const Place place{400 * layout.percent / 100, 201 * layout.percent / 100};
            EXPECT_EQ(At(*screen.Spawn[3]), place);
            EXPECT_EQ(At(*screen.SpawnText[3]), (Place{place.first - 15, place.second + 34}));
        }
    }
}

// Every place of every system found, a price under each and something in every spawn slot of the
// ship's system: no text prints over another, in either layout.
TEST_F(SystemView, NoTextPrintsOverAnotherWithEveryPlaceAndSpawnShown)
{
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.name);
        TForm2& screen = StartOn(layout);
        screen.Show();
        for (int32_t system = 1; system <= LastStarSystem; ++system) {
            LocationPriceTexts prices;
            for (int32_t n = 1; n <= LastLocation; ++n) {
                if (LocationTexts[system][n][Loc::TextName].empty()) continue;
                Locations[system][n][Loc::Exists] = 1;  // hideouts too, as once they are found
                prices[size_t(n)] = "$ 12,345";
            }
            PlayerShip[Ship::System] = system;
            for (int32_t k = 1; k <= LastSpawn; ++k) {
                Spawns[system][k][Spawn::Present] = 1;
                Spawns[system][k][Spawn::Type] = Spawn::SpyData;  // "Secret data", the longest name
            }
            DrawSystemView(1, system);
            ShowLocationPrices(screen, prices);
            std::string clashes;
            for (const std::string& clash : TextsPrintedOverOthers(screen)) clashes += "\n  " + clash;
            EXPECT_TRUE(clashes.empty()) << "system " << system << ":" << clashes;
            if (system == Sol) SaveScreenshot(screen, std::string("system_view_every_place_") + layout.name);
        }
        screen.Hide();
    }
}

TEST_F(SystemView, TheCursorsSitOnTheSelectionThePositionAndTheMissionTarget)
{
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.name);
        TForm2& screen = StartOn(layout);
        const auto scaled = [&layout](int32_t v) { return v * layout.percent / 100; };
        const TDataRow& moon = Locations[Sol][3];
        const TDataRow& mars = Locations[Sol][4];
        TDataRow& spawn = Spawns[Sol][2];
        spawn[Spawn::Present] = 1;
        spawn[Spawn::X] = 600;
        spawn[Spawn::Y] = 420;
        PlayerShip[Ship::System] = Sol;
        PlayerShip[Ship::Location] = 3;
        ActiveMission[Mission::Present] = 1;
        ActiveMission[Mission::TargetLocation] = 4;
        ActiveMission[Mission::TargetSystem] = Sol;

        SelectedLocation = 0;
        TravelScreens().PlaceSelectionCursor();
        EXPECT_FALSE(screen.SideCursor->Visible()) << "nothing selected";
        DrawSystemView(1, Sol);
        const TDataRow& sun = Locations[Sol][1];
        EXPECT_EQ(SelectedLocation, 1) << "the target description of the chain selects the first location";
        EXPECT_EQ(At(*screen.SideCursor), (Place{scaled(sun[Loc::X]) - 13, scaled(sun[Loc::Y]) - 14}));
        EXPECT_TRUE(screen.SideCursor->Visible());
        EXPECT_TRUE(screen.TopCursor->Visible());
        EXPECT_EQ(At(*screen.TopCursor), (Place{scaled(moon[Loc::X]) - 13, scaled(moon[Loc::Y]) - 13}));
        EXPECT_TRUE(screen.MissionCursor->Visible());
        EXPECT_EQ(At(*screen.MissionCursor), (Place{scaled(mars[Loc::X]) - 13, scaled(mars[Loc::Y]) - 15}));

        SelectedLocation = 4;
        DrawSystemView(0, Sol);
        EXPECT_TRUE(screen.SideCursor->Visible());
        EXPECT_EQ(At(*screen.SideCursor), (Place{scaled(mars[Loc::X]) - 13, scaled(mars[Loc::Y]) - 14}));

        SelectedLocation = -2;
        PlayerShip[Ship::Location] = -2;
        DrawSystemView(0, Sol);
        EXPECT_EQ(At(*screen.SideCursor), (Place{scaled(600) - 14, scaled(420) - 13}));
        EXPECT_EQ(At(*screen.TopCursor), (Place{scaled(600) - 13, scaled(420) - 14}));

        // The mission cursor: hidden at the target, in another system, or without a mission.
        PlayerShip[Ship::Location] = 4;
        TravelScreens().PlaceMissionCursor();
        EXPECT_FALSE(screen.MissionCursor->Visible()) << "the ship is at the target";
        PlayerShip[Ship::Location] = 2;
        TravelScreens().PlaceMissionCursor();
        EXPECT_TRUE(screen.MissionCursor->Visible()) << "it left";
        ActiveMission[Mission::TargetSystem] = Carse;
        TravelScreens().PlaceMissionCursor();
        EXPECT_FALSE(screen.MissionCursor->Visible()) << "another system";
        ActiveMission[Mission::TargetSystem] = Sol;
        ActiveMission[Mission::TargetLocation] = 0;
        TravelScreens().PlaceMissionCursor();
        EXPECT_FALSE(screen.MissionCursor->Visible()) << "no target location";
        ActiveMission[Mission::TargetLocation] = 4;
        ActiveMission[Mission::Present] = 0;
        TravelScreens().PlaceMissionCursor();
        EXPECT_FALSE(screen.MissionCursor->Visible()) << "no mission";
    }
}

TEST_F(SystemView, OutsideCallersPlaceTheCursorsOnBothWindows)
{
    StartOn(Layouts[0]);
    Locations[Sol][2][Loc::X] = 100;
    Locations[Sol][2][Loc::Y] = 60;
    SelectedSystem = Sol;
    SelectedLocation = 2;
    TravelScreens().PlaceSelectionCursor();
    EXPECT_EQ(At(*Form2->SideCursor), (Place{87, 46}));
    EXPECT_EQ(At(*Form2_Big->SideCursor), (Place{137, 76}));
}

TEST_F(SystemView, ScreenshotsOfANewGameInBothLayouts)
{
    struct Captain {
        const char* name;
        CaptainChoices choices;
    };
    const Captain captains[] = {
        {"federation", {.faction = 1, .name = "Hanna Vos", .profession = Profession::FleetOfficer}},
        {"pirate", {.faction = 1, .name = "Rook", .portrait = 5, .profession = Profession::Pirate}},
    };
    for (const Layout& layout : Layouts) {
        for (const Captain& captain : captains) {
            SCOPED_TRACE(std::string(layout.name) + " " + captain.name);
            TForm2& screen = StartOn(layout);
            ASSERT_TRUE(StartNewGameHeadless(captain.choices).Ok());
            screen.Show();
            DrawSystemView(1, SelectedSystem);
            EXPECT_TRUE(screen.Pic_Planet[1]->Visible());
            EXPECT_TRUE(screen.TopCursor->Visible());
            PicturePtr shot = CaptureForm(screen);
            ASSERT_TRUE(shot);
            SaveScreenshot(shot, std::string("travel_new_game_") + captain.name + "_" + layout.name);
            screen.Hide();
        }
    }
}

// Every place of every system found, with and without prices shown: a name leaves its place under
// its picture only where it would print over another text there.
TEST_F(SystemView, ANameLeavesItsPlaceOnlyWhereItWouldPrintOverAnother)
{
    LocationPriceTexts prices;
    prices.fill("$ 12345");
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.name);
        TForm2& screen = StartOn(layout);
        screen.Show();
        for (const bool priced : {false, true})
            for (int32_t system = 1; system <= LastStarSystem; ++system) {
                for (int32_t n = 1; n <= LastLocation; ++n)
                    if (!LocationTexts[system][n][Loc::TextName].empty()) Locations[system][n][Loc::Exists] = 1;
                ShowLocationPrices(screen, priced ? prices : LocationPriceTexts{});
                DrawSystemView(1, system);
                for (int n = 1; n <= LastLocation; ++n) {
                    Label& name = *screen.Text_Planet[n];
                    if (!name.Visible()) continue;
                    const TDataRow& row = Locations[system][n];
                    const Place place{row[Loc::X] * layout.percent / 100 - 47, row[Loc::Y] * layout.percent / 100 + 38};
                    const Place moved = At(name);
                    if (moved == place) continue;
                    name.SetLeft(place.first);
                    name.SetTop(place.second);
                    bool over = false;
                    for (const std::string& clash : TextsPrintedOverOthers(screen))
                        over = over || clash.find("(" + name.Name + ")") != std::string::npos;
                    EXPECT_TRUE(over) << "system " << system << ": " << name.Caption() << " moved for nothing";
                    name.SetLeft(moved.first);
                    name.SetTop(moved.second);
                }
            }
        screen.Hide();
    }
}
