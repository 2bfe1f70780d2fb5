// The written log of a ship combat: one coloured line per event, from the set-up's header to the
// last shot. It is kept until the next combat starts (the combat log window shows it) and is the
// transcript by which a combat is compared with another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Line colours as the log window takes them (blue in the high byte, red in the low byte).
inline constexpr uint32_t LogWhite = 0xFFFFFF;
inline constexpr uint32_t LogPlayerColour = 0xFF8000;
inline constexpr uint32_t LogEnemyColour = 0x2828FF;

struct CombatLogLine {
    std::string text;
    uint32_t colour = LogWhite;
};

// Empties the log; the combat set-up calls it before StartCombatLog.
void ClearCombatLog();
// The header: title, a blank line and the captain's entry with the star date and the enemy's class.
void StartCombatLog(const std::string& enemyClassName);
void LogPlayerLine(const std::string& text);
void LogEnemyLine(const std::string& text);
// A white line, as the turn routine writes.
void LogWhiteLine(const std::string& text);
// The block that opens each turn: the turn number (CombatTurn) and both sides' shields.
void LogTurnBlock();

const std::vector<CombatLogLine>& CombatLogLines();
// The whole log as text, one line each.
std::string CombatLogText();
