/*
 * Writes a short combat log line by line, then checks the line count, colours and joined text, and
 * that clearing leaves nothing behind.
 */
#include "combat/CombatLog.h"
#include "state/Variables.h"

#include <gtest/gtest.h>

TEST(CombatLog, HeaderNamesTheStarDateAndEachLineKeepsItsColour)
{
    // Date 725 on base year 2495 must read as star date 2497.5 in the opening.
    GameDate = 725;
    BaseYear = 2495;
    ClearCombatLog();
    StartCombatLog("Corvette");
    LogPlayerLine("Firing guns - hit");
    LogEnemyLine("");
    LogWhiteLine("Turn");

    const std::vector<CombatLogLine>& lines = CombatLogLines();
    // Three opening lines, then one line per call, the empty one included.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "**** Combat log ****");
    EXPECT_EQ(lines[2].text, "\"This is the captain´s logbook. Star date 2497.5. Enemy encounter. Corvette class. "
                             "All hands to battle stations! ...\"");
    EXPECT_EQ(lines[3].colour, LogPlayerColour);
    EXPECT_EQ(lines[4].colour, LogEnemyColour);
    EXPECT_EQ(lines[5].colour, LogWhite);
    EXPECT_NE(CombatLogText().find("Firing guns - hit\n\nTurn\n"), std::string::npos);

    ClearCombatLog();
    EXPECT_TRUE(CombatLogLines().empty());
}
