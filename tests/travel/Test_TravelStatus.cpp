// The travel screen's captain status, option captions, labels for the visually impaired, ship's
// log and the info windows' target description, drawn on the windows of both layouts.
#include "shell/ShellTestSupport.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ScreenSize.h"
#include "platform/Screenshot.h"
#include "shell/Screen_BlindModeLabels.h"
#include "shell/Screen_Startup.h"
#include "simulation/NewsList.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"
#include "support/PrintedTexts.h"
#include "support/Screenshots.h"
#include "trade/Screen_GalaxyInfoScreenMoveable.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_Travel.h"
#include "travel/Screen_TravelStatusRedraws.h"
#include "travel/ShipLogText.h"
#include "travel/TargetDescription.h"
#include "travel/TravelScreenService.h"

#include <string>

namespace {

constexpr int32_t System = 4;
constexpr int32_t ShipClass = 1;

class TravelStatus : public ShellTest {
protected:
    TForm2& StartOn(int width, int height)
    {
        OverrideScreenSize(width, height);
        StartUp();
        PlayerShip[Ship::ShipClass] = ShipClass;
        PlayerShip[Ship::System] = System;
        PlayerShip[Ship::Faction] = 1;
        Player[PlayerF::Level] = 1;
        Player[PlayerF::Faction] = 1;
        Player[PlayerF::Rank] = 1;
        return TravelScreenInUse();
    }
    TForm2& StartNormal() { return StartOn(1024, 768); }
    TForm2& StartLarge() { return StartOn(1600, 1000); }

    static void PushNews(int32_t day, const std::string& headline)
    {
        const int32_t n = PushNewsItem();
        NewsItems[n][News::Present] = 1;
        NewsItems[n][News::Day] = day;
        NewsHeadlines[n] = headline;
    }
};

TEST_F(TravelStatus, StatusBarsOfEachLayoutWithItsPictureNames)
{
    TForm2& normal = StartNormal();
    const int32_t maxShields = GetShipMaxShields(ShipClass, PlayerSide);
    Player[PlayerF::Credits] = -1500;
    PlayerShip[Ship::Shields] = maxShields;
    Player[PlayerF::ExperiencePoints] = 2000;
    TravelScreens().RefreshStatusBars();
    const std::string ship = GetShipClassPicture(ShipClass, 1);
    EXPECT_EQ(normal.Label12->Caption(), "$ -1,500");
    EXPECT_EQ(normal.Interface18->PictureName(), "Travelscreen_ShieldBar_25.jpg");
    EXPECT_EQ(normal.Interface19->PictureName(), "TravelScreen_ExpBar_9.jpg");
    EXPECT_EQ(normal.Interface6->PictureName(), ship + "_topwire.jpg");
    EXPECT_EQ(normal.Interface3->PictureName(), GetHeroPortraitFile());
    EXPECT_EQ(Form2_Big->Interface18->PictureName(), "") << "only the layout in use is drawn";

    TForm2& large = StartLarge();
    Player[PlayerF::Credits] = 0;
    PlayerShip[Ship::Shields] = 0;
    Player[PlayerF::ExperiencePoints] = 0;
    TravelScreens().RefreshStatusBars();
    EXPECT_EQ(&large, Form2_Big);
    EXPECT_EQ(large.Label12->Caption(), "$ 0");
    EXPECT_EQ(large.Interface18->PictureName(), "BG_Travelscreen_ShieldBar_0.jpg");
    EXPECT_EQ(large.Interface19->PictureName(), "BG_TravelScreen_ExpBar_0.jpg");
    EXPECT_EQ(large.Interface6->PictureName(), ship + "_topwireBG.jpg");
}

TEST_F(TravelStatus, OptionCaptionsAndTheSiegeAlert)
{
    TForm2& travel = StartNormal();
    Locations[System][3][Loc::Kind] = Loc::KindWormhole;
    SelectedLocation = 3;
    PlayerShip[Ship::Location] = 3;
    TravelScreens().UpdateOptionButtonCaptions();
    const char* expected[] = {"", "Jump", "Info", "Prices", "Missions", "Pirating", "Galaxy", "Options"};
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(travel.OptionButton[n]->Caption(), expected[n]) << n;
    EXPECT_EQ(Form2_Big->OptionButton[1]->Caption(), "Jump") << "callers that do not know the layout get both";
    EXPECT_FALSE(travel.OstrandAlert_Panel->Visible());

    PlayerShip[Ship::Location] = 1;
    StarSystems[System][Sys::Sieged] = 1;
    TravelScreens().UpdateOptionButtonCaptions();
    EXPECT_EQ(travel.OptionButton[1]->Caption(), "Fly to");
    EXPECT_EQ(travel.OptionButton[2]->Caption(), "Info");
    EXPECT_TRUE(travel.OstrandAlert_Panel->Visible());
    // The alert's words are read in full beside its button, in both layouts.
    for (TForm2* screen : {static_cast<TForm2*>(Form2), static_cast<TForm2*>(Form2_Big)}) {
        screen->Show();
        bool alertPrinted = false;
        for (const PrintedText& printed : PrintedTexts(*screen)) {
            if (printed.text != "System under siege!") continue;
            alertPrinted = true;
            for (const Rect& line : printed.lines)
                EXPECT_TRUE(line.Intersect(screen->OstrandButton->ScreenRect()).Empty()) << screen->Name;
        }
        EXPECT_TRUE(alertPrinted) << screen->Name;
        screen->Hide();
    }
    StarSystems[System][Sys::Sieged] = 0;
    TravelScreens().UpdateOptionButtonCaptions();
    EXPECT_FALSE(travel.OstrandAlert_Panel->Visible());
}

TEST_F(TravelStatus, BlindLabelsFollowTheModeSwitch)
{
    TForm2& travel = StartNormal();
    PlayerName = "Nova";
    Player[PlayerF::ExperiencePoints] = 2000;
    PlayerShip[Ship::Shields] = GetShipMaxShields(ShipClass, PlayerSide);
    BlindMode = 1;
    ApplyBlindModeChange();
    for (int n = 1; n <= 13; ++n) EXPECT_TRUE(travel.BlindCompatibility_Label[n]->Visible()) << n;
    EXPECT_EQ(travel.BlindCompatibility_Label[1]->Caption(),
              "Compatibility mode for the visually impaired (Click to turn off!)");
    EXPECT_EQ(travel.BlindCompatibility_Label[8]->Caption(), "Options, save, load");
    EXPECT_EQ(travel.BlindCompatibility_Label[9]->Caption(),
              "Your ship: " + GetShipClassName(ShipClass) + " (Click for ship status screen)");
    EXPECT_EQ(travel.BlindCompatibility_Label[10]->Caption(), "Your shields: 100%");
    EXPECT_EQ(travel.BlindCompatibility_Label[11]->Caption(),
              "Your name is: " + GetRankShortName(1, 1) + " Nova (Click for personal status)");
    EXPECT_EQ(travel.BlindCompatibility_Label[12]->Caption(), "Experience 50% until level up.");
    EXPECT_EQ(travel.BlindCompatibility_Label[13]->Caption(), "Story info");

    // The labels follow the bars whenever the bars are redrawn.
    PlayerShip[Ship::Shields] = 0;
    Player[PlayerF::ExperiencePoints] = 0;
    TravelScreens().RefreshStatusBars();
    EXPECT_EQ(travel.BlindCompatibility_Label[10]->Caption(), "Your shields: 0%");
    EXPECT_EQ(travel.BlindCompatibility_Label[12]->Caption(), "Experience 0% until level up.");

    BlindMode = 0;
    ApplyBlindModeChange();
    for (int n = 1; n <= 13; ++n) EXPECT_FALSE(travel.BlindCompatibility_Label[n]->Visible()) << n;
}

TEST_F(TravelStatus, TheShipsLogShowsTheNewestNewsAsFarAsEachLayoutHasLines)
{
    StartNormal();
    GameDate = 725;
    for (int32_t day = 1; day <= 25; ++day) PushNews(day, "news of day " + std::to_string(day));
    NewsItems[3][News::Present] = 0;
    UpdateShipsLog(*Form2);
    UpdateShipsLog(*Form2_Big);
    for (TForm2* travel : {static_cast<TForm2*>(Form2), static_cast<TForm2*>(Form2_Big)}) {
        EXPECT_EQ(travel->Label16->Caption(), "Ship´s log - Star date: 2497.5");
        EXPECT_EQ(travel->NewsLabel[1]->Caption(), "2495.25 - news of day 25");
        EXPECT_EQ(travel->NewsLabel[2]->Caption(), "2495.24 - news of day 24");
        EXPECT_EQ(travel->NewsLabel[3]->Caption(), " ") << "an inactive item";
        EXPECT_EQ(travel->NewsLabel[5]->Caption(), "2495.21 - news of day 21");
    }
    EXPECT_EQ(Form2_Big->NewsLabel[7]->Caption(), "2495.19 - news of day 19");
    EXPECT_EQ(ShipLogLine(LastNewsItem), "2495.6 - news of day 6") << "the list keeps twenty, newest first";
    EXPECT_EQ(ShipLogLine(LastNewsItem + 1), " ");

    ASSERT_EQ(BaseYear, 2495);
    EXPECT_EQ(StarDate(0), "2495.0");
    EXPECT_EQ(StarDate(365), "2496.5") << "no padding of the day";
    EXPECT_EQ(StarDate(720), "2497.0");
}

class TargetDescriptionWindows : public TravelStatus {
protected:
    void SetUp() override
    {
        TravelStatus::SetUp();
        StartNormal();
        SelectedSystem = System;
        FactionNames[1][Fac::TextShortName] = "Federation";
        for (int n : {1, 2}) {
            Locations[System][n][Loc::Exists] = 1;
            Locations[System][n][Loc::Owner] = 1;
            LocationTexts[System][n][Loc::TextName] = "Place " + std::to_string(n);
        }
        Locations[System][1][Loc::Kind] = Loc::KindSun;
        Locations[System][2][Loc::Kind] = Sys::LocalCapital;
        Spawns[System][3][Spawn::Present] = 1;
        Spawns[System][3][Spawn::Type] = Spawn::Treasure;
    }
};

TEST_F(TargetDescriptionWindows, NothingSelectedSelectsTheFirstLocation)
{
    const std::pair<Control*, const char*> named[] = {
        {Form35->Title, "Label45"},       {Form35->Picture, "Image2"},     {Form35->FactionLine, "Label46"},
        {Form35->PlaceName, "Label47"},   {Form35->ClassLine, "Label48"},  {Form35->Description, "Label52"},
        {Form37->Title, "Label1"},        {Form37->Picture, "Image5"},     {Form37->FactionLine, "Label2"},
    };
    for (const auto& [control, name] : named) EXPECT_EQ(control->Name, name);

    SelectedLocation = 0;
    TradeScreens().ShowTargetDescription();
    EXPECT_EQ(SelectedLocation, 1);
    EXPECT_EQ(Form35->Title->Caption(), "Target description:");
    EXPECT_EQ(Form35->PlaceName->Caption(), "Place 1");
    EXPECT_EQ(Form35->FactionLine->Caption(), "Faction: Federation");
    EXPECT_EQ(Form35->ClassLine->Caption(), "Class: Sun");
    EXPECT_EQ(Form37->PlaceName->Caption(), "") << "the galaxy system window is closed";

    SelectedLocation = -3;
    TradeScreens().ShowTargetDescription();
    EXPECT_EQ(Form35->PlaceName->Caption(), "Treasure");
    EXPECT_EQ(Form35->Picture->PictureName(), "treasurer.jpg");
    EXPECT_EQ(Form35->ClassLine->Caption(), "Class: Unknown object");
}

TEST_F(TargetDescriptionWindows, TheGalaxySystemWindowFollowsOnlyWhileOpenAlone)
{
    SelectedLocation = 2;
    Form37->Show();
    TradeScreens().ShowTargetDescription();
    EXPECT_EQ(Form37->PlaceName->Caption(), "Place 2");
    EXPECT_EQ(Form37->FactionLine->Caption(), "Faction: Federation");
    EXPECT_EQ(Form37->ClassLine->Caption(), "Class: Local capital");
    EXPECT_EQ(Form37->Title->Caption(), "Target description:") << "its title is never changed";

    Form35->Show();
    SelectedLocation = 1;
    TradeScreens().ShowTargetDescription();
    EXPECT_EQ(Form35->PlaceName->Caption(), "Place 1");
    EXPECT_EQ(Form37->PlaceName->Caption(), "Place 2") << "with both open only the info window";
}

TEST_F(TargetDescriptionWindows, TheStoryStaysUntilTheTargetIsAskedFor)
{
    BackgroundStoryTexts[0][0][1] = "The Heir";
    BackgroundStoryTexts[0][0][0] = " ";
    SelectedLocation = 2;
    InfoWindowShowsStory = 1;
    for (int redraw = 0; redraw < 2; ++redraw) {
        TradeScreens().ShowTargetDescription();
        EXPECT_EQ(Form35->Title->Caption(), "Background story");
        EXPECT_EQ(Form35->PlaceName->Caption(), "The Heir");
        EXPECT_EQ(Form35->Description->Caption(), "-");
        EXPECT_EQ(Form35->Picture->PictureName(), GetHeroPortraitFile());
    }
    InfoWindowShowsStory = 0;
    TradeScreens().ShowTargetDescription();
    EXPECT_EQ(Form35->Title->Caption(), "Target description:");
    EXPECT_EQ(Form35->PlaceName->Caption(), "Place 2");
}

} // namespace

TEST_F(TargetDescriptionWindows, ScreenshotOfTheStatusLogAndInfoWindow)
{
    Player[PlayerF::Credits] = 25000;
    PlayerShip[Ship::Shields] = GetShipMaxShields(ShipClass, PlayerSide) / 2;
    Player[PlayerF::ExperiencePoints] = 3000;
    for (int32_t day = 1; day <= 6; ++day) PushNews(day * 7, "Place 2 : Need for Food");
    LocationTexts[System][2][Loc::TextDescription] =
        "The local capital, seat of the governor and busiest market of the system.";
    SelectedLocation = 2;
    Form2->Show();
    TravelScreens().RefreshStatusBars();
    TravelScreens().UpdateShipsLog();
    TradeScreens().ShowTargetDescription();
    Form35->TargetDescriptionPanel->Show();
    Form35->Show();
    SaveScreenshot(CaptureScreen(), "travel_status_and_info_window");
}
