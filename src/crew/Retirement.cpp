/*
 * Runs the end of a career on screen and keeps the high-score table. EvaluateRetirement feeds the
 * score of each step into the next, shows every page as it is worked out, then the title, then the
 * table. InsertHighscore changes the table before it is drawn, because the row it returns tells
 * the view which line to light. The score rows and the name rows are separate arrays and have to
 * be moved together.
 */
#include "crew/Retirement.h"

#include "crew/CrewScreenService.h"
#include "crew/RetirementSteps.h"
#include "shell/MessageBoxService.h"
#include "state/Variables.h"
#include "state/records/HighScoreRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

namespace {
constexpr int FirstRow = 1;
constexpr int LastRow = 5;
constexpr int PromotionStep = 3;

// Every step but the promotion is a news box with its score line.
void ShowStep(int step, const RetirementStep& shown)
{
    if (step == PromotionStep) {
        CrewScreens().ShowRetirementPromotion(shown.heading, shown.text, shown.scoreLine);
        return;
    }
    ShellScreens().FillNewsBox(shown.picture, shown.topic, shown.heading, shown.text);
    ShellScreens().ShowNewsBoxWithScore(shown.scoreLine);
}
} // namespace

int32_t InsertHighscore(int32_t score)
{
    for (int row = FirstRow; row <= LastRow; ++row) {
        // With scores 900, 700, 700, 400, 100 a new 700 passes the first three rows and takes row
        // 4.
        if (HighScoreData[row][HighScore::Score] >= score) continue;
        // Moves from the bottom up, so that each row is copied before it is overwritten; the old
        // row 5 is lost.
        for (int below = LastRow; below > row; --below) {
            HighScoreData[below] = HighScoreData[below - 1];
            HighScoreNames[below] = HighScoreNames[below - 1];
        }
        TDataRow& entry = HighScoreData[row];
        // The row still holds the entry just moved down, so it is cleared before the new fields
        // are set.
        entry = {};
        entry[HighScore::Used] = 1;
        entry[HighScore::Score] = score;
        entry[HighScore::Faction] = Player[PlayerF::Faction];
        entry[HighScore::Rank] = Player[PlayerF::Rank];
        entry[HighScore::ShipClass] = PlayerShip[Ship::ShipClass];
        entry[HighScore::ShipFaction] = PlayerShip[Ship::Faction];
        HighScoreNames[row] = PlayerName;
        return row;
    }
    return 0;
}

void EvaluateRetirement()
{
    GameEnded = 1;
    int32_t score = 0;
    for (int step = 1; step <= RetirementStepCount; ++step) {
        const RetirementStep shown = ScoreRetirementStep(step, score);
        ShowStep(step, shown);
        score = shown.score;
    }
    const PostCareerTitle title = GetPostCareerTitle(score);
    CrewScreens().ShowRetirementTitle(title.position, title.title, title.description);
    CrewScreens().ShowHighscoresAfterRetirement(InsertHighscore(score));
    // The game is over: the planet visit ends and the travel screen's run returns to the start menu.
    GameEnded = 1;
    TradeScreens().ClosePlanetScreen();
    TravelScreens().Close();
}
