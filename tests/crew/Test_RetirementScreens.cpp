/*
 * Checks the layout of the screens that end a career, the high score table, the promotion step and
 * the ladder of titles, and saves pictures of them. The tests fill the records and captions by
 * hand instead of retiring a captain, so a screen can be shown with chosen or especially long
 * texts. Records have to be set before the call that builds the picture from them, and a form is
 * hidden again once its pictures are saved.
 */
#include "simulation/GalaxyFixture.h"

#include "crew/CrewScreenService.h"
#include "crew/Screen_HighScores.h"
#include "crew/Screen_Message9.h"
#include "crew/Screen_Retire2.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "state/records/HighScoreRecord.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RetirementScreens : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    void SetUp() override
    {
        // The checks below work with pixel positions, so the desktop gets a fixed size first.
        Application::Instance().SetDesktopSize(1024, 768);
        SetUpTestGalaxy(3);
    }

    // Writes a row directly, without the ordering of InsertHighscore. It does not mark the row as
    // new either; the test does that itself.
    static void Enter(int row, const std::string& name, int32_t score, int32_t faction, int32_t rank, int32_t ship)
    {
        TDataRow& entry = HighScoreData[row];
        entry[HighScore::Used] = 1;
        entry[HighScore::Score] = score;
        entry[HighScore::Faction] = faction;
        entry[HighScore::Rank] = rank;
        entry[HighScore::ShipClass] = ship;
        HighScoreNames[row] = name;
    }
};

// The table before any retirement, and with two rows, the second new: an unused row shows
// neither a score of 0 nor pictures, and "Back" keeps clear of the last row.
TEST_F(RetirementScreens, HighScoreTableEmptyAndPartFull)
{
    RefreshHighscores();
    Form23->Show();
    for (int row = 1; row <= HighScoreRows; ++row) {
        const size_t r = size_t(row);
        EXPECT_EQ(Form23->ScoreSlot[r]->Caption(), "") << row;
        EXPECT_FALSE(Form23->FactionPicSlot[r]->Visible() || Form23->RankPicSlot[r]->Visible() ||
                     Form23->ShipPicSlot[r]->Visible())
            << row;
    }
    const Rect lastShip = Form23->ShipPicSlot[HighScoreRows]->Bounds();
    // The button starts at least 8 pixels below the last ship picture and, by the next check,
    // still ends inside the window.
    EXPECT_GE(Form23->Interface34->Top(), lastShip.y + lastShip.h + 8);
    EXPECT_LE(Form23->Interface34->Top() + Form23->Interface34->Bounds().h, Form23->ClientHeight());
    SaveScreenshot(*Form23, "crew_highscores_empty");

    Enter(1, "Ada Kestrel", 2'345'678, 1, 8, 7);
    Enter(2, "Jonas Brack", 368'386, 4, 5, 12);
    // Marked before the refresh, which draws the rows.
    MarkHighscoreRow(2);
    RefreshHighscores();
    EXPECT_EQ(Form23->ScoreSlot[2]->Caption(), "368,386");
    EXPECT_TRUE(Form23->ShipPicSlot[2]->Visible());
    EXPECT_EQ(Form23->ScoreSlot[3]->Caption(), "");
    SaveScreenshot(*Form23, "crew_highscores_part_full");
    Form23->Hide();
}

TEST_F(RetirementScreens, PromotionStepAndTitleLadder)
{
    FMessage9->Topic2->SetCaption("Step 3: Promotion");
    FMessage9->LabelText->SetCaption("You reached the rank of Admiral and were awarded: 11 campaign ribbon(s), the "
                                     "Silver Star, the Gold Star, the Medal of Honor.");
    FMessage9->RetirementScreen_ScoreText->SetCaption("Score + 59% = 239,219");
    Player[PlayerF::Faction] = 1;
    Player[PlayerF::Rank] = 8;
    Player[PlayerF::Ribbons] = 11;
    Player[PlayerF::SilverMedal] = Player[PlayerF::GoldMedal] = Player[PlayerF::WarVictoryMedal] = 1;
    // Builds the uniform from the faction, rank, ribbons and medals set above, so it has to come
    // after them.
    FMessage9->Uniform.Compose();
    EXPECT_EQ(FMessage9->Uniform.Image33->PictureName(), "Uni-Fed-blank-com.jpg");
    FMessage9->Show();
    SaveScreenshot(*FMessage9, "crew_retirement_promotion");
    FMessage9->Hide();

    // The longest title and description.
    ShowRetirementStep(6, "Professor at Fleet Academy");
    // Replaces the description set by ShowRetirementStep with a longer one that belongs to another
    // title, to see whether the room is enough.
    FRetire2->Label1->SetCaption("The small fortune you gathered helps you to become a respected and well known "
                                 "lawyer at the capital and later even a judge at the court of the galaxy.");
    // The reached step shows its label and a picture without "ON" in the name; the other steps are
    // the reverse. File numbers run one ahead of the steps: step 8 uses 09 and step 9 uses 10, so
    // the leading zero ends at step 9.
    for (int step = 1; step <= RetirementLadderSteps; ++step) {
        const size_t s = size_t(step);
        EXPECT_EQ(FRetire2->LabelStep[s]->Visible(), step == 6) << step;
        EXPECT_EQ(FRetire2->LadderStep[s]->PictureName(),
                  std::string(step == 6 ? "RetireScreen_" : "RetireScreenON_") + (step < 9 ? "0" : "") +
                      std::to_string(step + 1) + ".jpg")
            << step;
    }
    EXPECT_EQ(FRetire2->LabelStep[6]->Caption(), "Professor at Fleet Academy");
    // The lower edge of the last row stands for the height of the whole ladder.
    const Rect bottom = FRetire2->LadderStep[RetirementLadderSteps]->Bounds();
    EXPECT_EQ(bottom.y + bottom.h, 522) << "ten rows from 134 to 522";
    FRetire2->Show();
    SaveScreenshot(*FRetire2, "crew_retirement_title");
    FRetire2->Hide();
}

} // namespace
