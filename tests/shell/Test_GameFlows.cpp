// The start menu's three game flows played headless: the new captain's screens, the set-up, the
// introduction, the game on the travel screen and the way back to the start menu.
#include "shell/ShellTestSupport.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "headless/BoxRecorder.h"
#include "shell/SavedGameDialogs.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "shell/Screen_SelectStory.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Screen_SelectRace.h"
#include "simulation/DayStep.h"
#include "simulation/NewCaptain.h"
#include "state/GeneralData.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/Screen_Travel.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace {
constexpr int TargetLock = 6;
constexpr int EarthSystem = 1;              // the Federation's capital
constexpr int StoredHighScoreRow1Used = 5;  // the settings file's value for row 1's "used" mark

struct Captain {
    const char* flag;  // the faction screen's flag
    int profession;    // 1..6
    int story;         // the row of the story list, 0 none
};

class GameFlows : public ShellTest {
protected:
    BoxRecorder boxes{script};
    int gamesRun = 0;

    // The faction, name, profession and story screens as the player goes through them.
    void ScriptCaptain(const Captain& captain)
    {
        script.Click("Form11", captain.flag)
            .Click("Form11", "Image4")
            .Click("Form5", "Label2")
            .Click("Form10", "Interface" + std::to_string(14 + captain.profession))
            .Click("Form10", "Interface23")
            .Call([story = captain.story] { Form47->ListBox1->SetItemIndex(story); })
            .Click("Form47", "Button");
    }

    // Runs `inGame` once the travel screen is shown for the game, then quits with a yes to the
    // question.
    void PlayThenQuit(std::function<void()> inGame)
    {
        boxes.Answer("FMessage4", 1);
        TForm2* travel = &TravelScreenInUse();
        travel->OnShow = [this, travel, inGame] {
            if (!travel->Modal()) return;
            ++gamesRun;
            script.Call(inGame).CloseWindow();
        };
    }

    // The first box with this topic, after the boxes that the world's run-in may have shown.
    const ShownBox& Box(const std::string& topic) const
    {
        const auto& all = boxes.Boxes();
        auto it = std::find_if(all.begin(), all.end(), [&](const ShownBox& b) { return b.topic == topic; });
        if (it == all.end()) throw std::runtime_error("no box \"" + topic + "\"");
        return *it;
    }

    // The topics from the first box of the introduction on.
    std::vector<std::string> TopicsFrom(const std::string& first) const
    {
        std::vector<std::string> topics = boxes.Topics();
        topics.erase(topics.begin(), std::find(topics.begin(), topics.end(), first));
        return topics;
    }

    // A game of the default captain, saved under `name` with the ship in play or not.
    void SaveAGame(const std::string& name, bool shipInPlay)
    {
        if (shipInPlay)
            ASSERT_TRUE(StartNewGameHeadless({}).Ok());
        else
            ClearGameState();
        GameDate = 321;
        script.Type(name).Key(Keys::Return);
        SaveGame();
        ClearGameState();
    }
};
} // namespace

TEST_F(GameFlows, TheIntroductionSpeaksOfTheCaptainsShipRaceProfessionAndStory)
{
    struct Case {
        Captain captain;
        const char* shipText;        // the start of "Early beginnings"
        const char* professionText;  // a phrase of "Who are you?" only that column has
        const char* newsPicture;
        bool story;
    };
    const Case cases[] = {
        // A trader of the Federation starts with a corvette (size class 2).
        {{"Interface4", 1, 0}, "You are an experienced captain", "investing in war bonds", "news.jpg", false},
        // A Dedivez pirate starts with a fighter and reads the empire's side.
        {{"Interface11", 6, 0}, "You start off as an unknown pilot", "the most notorious Dedivez pirates",
         "Dedivez_news.jpg", false},
        // A free trader leaves the Federation at the set-up; "Solomons Treasure" asks nothing.
        {{"Interface4", 2, 3}, "You start off as an unknown pilot", "self-made men (or women)", "news.jpg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.professionText);
        boxes.Clear();
        int32_t pendingAtLastBox = -1;
        ScriptCaptain(c.captain);
        PlayThenQuit([&] {
            EXPECT_TRUE(TravelScreenInUse().Visible());
            EXPECT_EQ(SelectedSystem, PlayerShip[Ship::System]);
            EXPECT_EQ(SelectedLocation, PlayerShip[Ship::Location]);
            // The story's first step has passed a day and made its second step pending.
            EXPECT_EQ(GameDate, c.story ? 2 : 1);
            EXPECT_EQ(Player[PlayerF::PendingChapter1], c.story ? 1 : 0);
            EXPECT_EQ(Player[PlayerF::PendingStep1], c.story ? 2 : 0);
        });
        // The story's first step waits for the introduction.
        const std::function<void()> counted = FMessage8->OnShow;
        FMessage8->OnShow = [&] {
            counted();
            if (FMessage8->Topic->Caption() == "Breaking News") pendingAtLastBox = Player[PlayerF::PendingChapter1];
        };
        Form1->Interface6Click(*Form1->Interface6);
        FMessage8->OnShow = counted;

        std::vector<std::string> topics = {"Early beginnings", "Who are you?", "Breaking News", "Quit game?"};
        if (c.story) topics.insert(topics.begin() + 3, "Solomons Treasure");
        // The day the story's first step passes may bring the galaxy's own war news, by the draw.
        std::vector<std::string> shown = TopicsFrom("Early beginnings");
        shown.erase(std::remove(shown.begin(), shown.end(), "War news!!"), shown.end());
        EXPECT_EQ(shown, topics);
        const ShownBox& ship = Box("Early beginnings");
        EXPECT_EQ(ship.text.rfind(c.shipText, 0), 0u) << ship.text;
        EXPECT_EQ(ship.picture, GetFactionShipPicture(PlayerShip[Ship::ShipClass], PlayerShip[Ship::ShipyardFaction]) +
                                    "_scene.jpg");
        const ShownBox& who = Box("Who are you?");
        EXPECT_EQ(who.topic2, "Who are you?");
        EXPECT_NE(who.text.find(c.professionText), std::string::npos) << who.text;
        EXPECT_EQ(who.picture, GetHeroPortraitFile());
        const ShownBox& news = Box("Breaking News");
        EXPECT_EQ(news.topic2, "Declaration of War");
        EXPECT_EQ(news.picture, c.newsPicture);
        EXPECT_EQ(pendingAtLastBox, 0);

        EXPECT_FALSE(TravelScreenInUse().Visible()) << "quitting returns to the start menu";
        EXPECT_EQ(GameEnded, 0) << "a yes to \"Quit game?\" does not end the game by itself";
    }
    EXPECT_EQ(gamesRun, 3);
    EXPECT_TRUE(script.Finished());
}

TEST_F(GameFlows, TheTutorialGuidesTheCaptainsScreensAndOpensTheGameOnTheTravelScreen)
{
    Form1->TutorialMessage_Panel->Show();
    script.Call([] {
        EXPECT_EQ(TutorialActive, 1);
        EXPECT_EQ(TutorialStep, 1);
        EXPECT_TRUE(Form11->Tutorial.TutorialMessage_Panel->Visible());
        EXPECT_FALSE(Form1->TutorialMessage_Panel->Visible());
    });
    ScriptCaptain({"Interface4", 1, 0});
    TForm2* travel = &TravelScreenInUse();
    PlayThenQuit([travel] {
        EXPECT_EQ(TutorialStep, 4);
        EXPECT_EQ(PlayerCombatSkills[TargetLock], 1) << "lent to a trader for the tutorial";
        EXPECT_TRUE(travel->Tutorial.TutorialMessage_Panel->Visible());
        EXPECT_EQ(travel->Tutorial.Label10->Caption(),
                  "Click on the \"TRADE\" icon displayed in the control panel at the bottom.");
        EXPECT_TRUE(travel->TutorialClick_Panel->Visible());
        EXPECT_TRUE(travel->TutorialTimer1->Enabled());
    });
    Form1->Interface5Click(*Form1->Interface5);

    EXPECT_EQ(TopicsFrom("Early beginnings..."), (std::vector<std::string>{"Early beginnings...", "Who are you?",
                                                                           "Breaking News", "Tutorial", "Quit game?"}));
    EXPECT_EQ(gamesRun, 1);
    // The tutorial ends with its game: the next game starts without its panel, marker and locks.
    EXPECT_EQ(TutorialActive, 0);
    EXPECT_FALSE(travel->Tutorial.TutorialMessage_Panel->Visible());
    EXPECT_FALSE(travel->TutorialClick_Panel->Visible());
    EXPECT_FALSE(travel->TutorialTimer1->Enabled());
}

TEST_F(GameFlows, AGameWhoseShipIsNotInPlayOrNoGameAtAllLeavesTheStartMenuShown)
{
    SaveAGame("wreck", false);
    PlayThenQuit([] { ADD_FAILURE() << "the travel screen was shown"; });
    Form1->Show();

    script.Type("wreck").Key(Keys::Return);
    Form1->Interface7Click(*Form1->Interface7);
    EXPECT_EQ(Box("Game loaded!").box, "FMessage3");
    EXPECT_EQ(GameDate, 321) << "no day passes";

    boxes.Clear();
    script.Key(Keys::Escape);  // the open dialog cancelled
    Form1->Interface7Click(*Form1->Interface7);
    EXPECT_EQ(boxes.Count(), 0u);

    EXPECT_EQ(gamesRun, 0);
    EXPECT_TRUE(Form1->Visible());
}

TEST_F(GameFlows, LoadingPassesOneDayAndPlaysOnWhereTheShipIs)
{
    SaveAGame("voyage", true);
    script.Type("voyage").Key(Keys::Return);
    PlayThenQuit([] {
        EXPECT_EQ(GameDate, 322);
        EXPECT_EQ(SelectedSystem, PlayerShip[Ship::System]);
        EXPECT_EQ(SelectedLocation, PlayerShip[Ship::Location]);
        EXPECT_GT(SelectedSystem, 0);
    });
    Form1->Interface7Click(*Form1->Interface7);
    EXPECT_EQ(gamesRun, 1);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Game loaded!", "Quit game?"}));
}

TEST_F(GameFlows, AMissingCampaignFileIsReportedAndNoGameBegins)
{
    const char* data = std::getenv("VIZIZIDE_DATA");
    const std::string keep = data ? data : "";
    setenv("VIZIZIDE_DATA", user.Path().c_str(), 1);
    ScriptCaptain({"Interface4", 1, 0});
    PlayThenQuit([] { ADD_FAILURE() << "a game began without its galaxy"; });
    Form1->Interface6Click(*Form1->Interface6);
    setenv("VIZIZIDE_DATA", keep.c_str(), 1);

    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Error");
    EXPECT_NE(boxes[0].text.find("TheOstrand.vgx"), std::string::npos) << boxes[0].text;
    EXPECT_FALSE(TravelScreenInUse().Visible());
    EXPECT_EQ(gamesRun, 0);
}

// Earth falls while a Federation captain plays: the lost war retires the captain, whose score
// goes into the high-score table, and the game ends on the start menu. The table is written with
// the settings, so the next start shows the row.
TEST_F(GameFlows, TheWarsEndRetiresTheCaptainIntoTheHighScoresAndEndsTheGame)
{
    SaveAGame("veteran", true);
    script.Type("veteran").Key(Keys::Return);
    TForm2* travel = &TravelScreenInUse();
    travel->OnShow = [this, travel] {
        if (!travel->Modal()) return;
        ++gamesRun;
        script.Call([] {
            Player[PlayerF::Faction] = 1;
            StarSystems[EarthSystem][Sys::Owner] = 4;
            AdvanceDay();
        });
    };
    Form1->Show();
    Form1->Interface7Click(*Form1->Interface7);

    EXPECT_EQ(gamesRun, 1);
    EXPECT_FALSE(travel->Visible());
    EXPECT_TRUE(Form1->Visible());
    const std::vector<std::string> topics = TopicsFrom("Defeat!");
    ASSERT_EQ(topics.size(), 9u) << "the news, six steps, the title and the high scores";
    EXPECT_EQ(topics.back(), "Highscore");
    EXPECT_EQ(Box("Highscore").text.rfind("1. " + PlayerName + " ", 0), 0u) << Box("Highscore").text;

    ASSERT_EQ(SaveGeneralData(), "");
    EXPECT_EQ(StoredNumber(StoredHighScoreRow1Used), 1);
}

// A load whose one day already ends the game goes back to the start menu without the travel screen.
TEST_F(GameFlows, AGameThatEndsOnTheDayOfItsLoadReturnsToTheStartMenu)
{
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    Player[PlayerF::Faction] = 1;
    StarSystems[EarthSystem][Sys::Owner] = 4;
    script.Type("doomed").Key(Keys::Return);
    SaveGame();
    ClearGameState();

    script.Type("doomed").Key(Keys::Return);
    PlayThenQuit([] { ADD_FAILURE() << "the travel screen was shown"; });
    Form1->Show();
    Form1->Interface7Click(*Form1->Interface7);
    EXPECT_EQ(gamesRun, 0);
    EXPECT_EQ(boxes.Topics().back(), "Highscore");
    EXPECT_TRUE(Form1->Visible());
}
