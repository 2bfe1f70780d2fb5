/*
 * Keeps the combat log in one list and mirrors it to the log window. The logging functions all end
 * in AddLine, which stores a line and shows it, so list and window stay in step; ClearCombatLog
 * empties both.
 */
#include "combat/CombatLog.h"

#include "combat/CombatScreenService.h"

#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

namespace {

constexpr int32_t DaysPerYear = 360;

std::vector<CombatLogLine> lines;

// "p/100% (s pts. /m pts.": the shields as a share of the side's maximum.
std::string ShieldsLine(const TDataRow& ship, int32_t side)
{
    const int32_t shields = ship[Ship::Shields];
    // At least 1, so that a maximum of 0 cannot cause a division by zero below. With 150 of 400
    // points the share is 15000 / 400 = 37, rounded down.
    const int32_t maximum = std::max(1, GetShipMaxShields(ship[Ship::ShipClass], side));
    return std::to_string(shields * 100 / maximum) + "/100% (" + std::to_string(shields) + " pts. /" +
           std::to_string(maximum) + " pts.";
}

void AddLine(const std::string& text, uint32_t colour)
{
    lines.push_back({text, colour});
    CombatScreens().ShowCombatLogLine(text, colour);
}

} // namespace

void ClearCombatLog()
{
    lines.clear();
    CombatScreens().ClearCombatLogWindow();
}

void StartCombatLog(const std::string& enemyClassName)
{
    LogWhiteLine("**** Combat log ****");
    LogWhiteLine(" ");
    // Date 725 gives year BaseYear + 2 and day 5; days run from 0 to 359.
    const std::string year = std::to_string(GameDate / DaysPerYear + BaseYear);
    const std::string day = std::to_string(GameDate % DaysPerYear);
    LogWhiteLine("\"This is the captain´s logbook. Star date " + year + "." + day + ". Enemy encounter. " +
                 enemyClassName + " class. All hands to battle stations! ...\"");
}

void LogPlayerLine(const std::string& text) { AddLine(text, LogPlayerColour); }
void LogEnemyLine(const std::string& text) { AddLine(text, LogEnemyColour); }
void LogWhiteLine(const std::string& text) { AddLine(text, LogWhite); }

void LogTurnBlock()
{
    LogWhiteLine(" ");
    LogWhiteLine("******");
    LogWhiteLine("Turn No. " + std::to_string(CombatTurn));
    LogPlayerLine("Your shields: " + ShieldsLine(PlayerShip, PlayerSide));
    LogEnemyLine("Enemy shields shields: " + ShieldsLine(EnemyShip, EnemySide));
    LogWhiteLine("******");
    LogWhiteLine(" ");
}

// Refers to the live list: later lines appear in it, and ClearCombatLog empties it.
const std::vector<CombatLogLine>& CombatLogLines() { return lines; }

// Every line ends in a newline, the last one too; an empty log gives an empty string.
std::string CombatLogText()
{
    std::string text;
    for (const CombatLogLine& line : lines) text += line.text + "\n";
    return text;
}
