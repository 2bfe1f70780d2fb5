#include "combat/CombatLog.h"

#include "state/Variables.h"

namespace {

constexpr int32_t DaysPerYear = 360;

std::vector<CombatLogLine> lines;

} // namespace

void ClearCombatLog() { lines.clear(); }

void StartCombatLog(const std::string& enemyClassName)
{
    LogWhiteLine("**** Combat log ****");
    LogWhiteLine(" ");
    const std::string year = std::to_string(GameDate / DaysPerYear + BaseYear);
    const std::string day = std::to_string(GameDate % DaysPerYear);
    LogWhiteLine("\"This is the captain´s logbook. Star date " + year + "." + day + ". Enemy encounter. " +
                 enemyClassName + " class. All hands to battle stations! ...\"");
}

void LogPlayerLine(const std::string& text) { lines.push_back({text, LogPlayerColour}); }
void LogEnemyLine(const std::string& text) { lines.push_back({text, LogEnemyColour}); }
void LogWhiteLine(const std::string& text) { lines.push_back({text, LogWhite}); }

const std::vector<CombatLogLine>& CombatLogLines() { return lines; }

std::string CombatLogText()
{
    std::string text;
    for (const CombatLogLine& line : lines) text += line.text + "\n";
    return text;
}
