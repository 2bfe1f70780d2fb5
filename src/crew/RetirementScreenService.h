// The retirement's screens as the retirement rules reach them. A plain service header: the forms
// live in crew/Screen_Message9.h, crew/Screen_Retire2.h and crew/Screen_HighScores.h.
#pragma once

#include <cstdint>
#include <string>

// The promotion step beside the player's uniform, shown until "Continue".
void ShowRetirementPromotion(const std::string& heading, const std::string& text, const std::string& scoreLine);
// The title ladder with the reached position (1..10) lit and named, and the title's description.
void ShowRetirementTitle(int32_t position, const std::string& title, const std::string& description);
// The high-score table with the new row (1..5, 0 for none) in yellow.
void ShowHighscoresAfterRetirement(int32_t newRow);
