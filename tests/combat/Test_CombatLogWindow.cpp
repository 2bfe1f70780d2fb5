// The combat log window shows the log as the rules write it, each line in its side's colour.
#include "combat/CombatTurnFixture.h"
#include "combat/CombatScreenService.h"
#include "combat/Screen_CombatLog.h"
#include "platform/Memo.h"
#include "platform/ScreenPixels.h"
#include "platform/Screenshot.h"
#include "support/Screenshots.h"


namespace {

using CombatLogWindow = CombatTurnTest;

constexpr Color White{255, 255, 255};
constexpr Color PlayerBlue{0, 128, 255};
constexpr Color EnemyRed{255, 40, 40};

TEST_F(CombatLogWindow, FollowsTheLogInTheColoursOfTheSides)
{
    GameDate = 725;
    BaseYear = 2495;
    StartCombatLog("Patton");
    // Six turn blocks help to make the log longer than the view, which the scroll check near the
    // end needs.
    for (int turn = 1; turn <= 6; ++turn) {
        CombatTurn = turn;
        LogTurnBlock();
    }
    // The window opens between the turn blocks and the shots, so the memo must take over lines
    // already written as well as follow new ones.
    CombatScreens().ShowCombatLogWindow();
    LogPlayerLine("Firing guns - Your guns hit the enemy ship and cause 24 pts. of damage.");
    LogEnemyLine("Firing guns - Enemy fires his guns and causes 12 pts. of damage.");
    LogEnemyLine("");

    Memo& memo = *Form34->Memo1;
    EXPECT_TRUE(Form34->Visible());
    EXPECT_EQ(Form34->Caption(), "Vizizide 5 - Combat log");
    const std::vector<std::string>& lines = memo.Lines();
    // Wrapping can split one log line into several memo lines, so the memo holds at least as many
    // lines as the log.
    ASSERT_GE(lines.size(), CombatLogLines().size());
    EXPECT_EQ(lines[0], "**** Combat log ****");
    EXPECT_EQ(memo.LineColor(0), White);
    EXPECT_EQ(memo.LineColor(lines.size() - 1), EnemyRed) << "an empty line keeps its colour";
    EXPECT_EQ(lines.back(), "");
    // Long lines wrap, and every piece keeps the colour of its side.
    size_t line = 0;
    while (line < lines.size() && lines[line].rfind("Firing guns - Your", 0) != 0) ++line;
    ASSERT_LT(line, lines.size());
    EXPECT_EQ(memo.LineColor(line - 1), White);
    // This loop has no bound of its own and relies on the enemy's line following the player's.
    for (; lines[line].rfind("Firing guns - Enemy", 0) != 0; ++line) EXPECT_EQ(memo.LineColor(line), PlayerBlue);
    for (; line < lines.size(); ++line) EXPECT_EQ(memo.LineColor(line), EnemyRed) << lines[line];
    ASSERT_GT(int(lines.size()), memo.VisibleLines());
    // With 40 lines and 12 visible, for example, the top line would be 28.
    EXPECT_EQ(memo.TopLine(), int(lines.size()) - memo.VisibleLines()) << "the latest line in view";

    PicturePtr shot = CaptureForm(*Form34);
    ASSERT_TRUE(shot);
    SaveScreenshot(shot, "combat_log_Form34");
    const Rect all{0, 0, shot->Width(), shot->Height()};
    EXPECT_GT(CountPixels(*shot, all, PlayerBlue, 8), 0);
    EXPECT_GT(CountPixels(*shot, all, EnemyRed, 8), 0);

    // The window is still open here, so the memo has to follow the clearing too.
    ClearCombatLog();
    EXPECT_TRUE(memo.Lines().empty()) << "the next combat's set-up empties the window";
    CombatScreens().CloseCombatLogWindow();
    EXPECT_FALSE(Form34->Visible());
}

} // namespace
