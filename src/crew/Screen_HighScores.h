// The high-score screen: the five best retirements with name, score, faction, rank and ship. The
// start menu shows it, and a retirement after entering its score.
#pragma once

#include "shell/Screen_MessageBoxBase.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int HighScoreRows = 5;

class TForm23 : public MessageBoxForm {
public:
    TForm23();

    // Row n (1..5) of the table; index 0 is unused.
    std::array<Label*, HighScoreRows + 1> NameSlot{};
    std::array<Label*, HighScoreRows + 1> ScoreSlot{};
    std::array<Image*, HighScoreRows + 1> FactionPicSlot{};
    std::array<Image*, HighScoreRows + 1> RankPicSlot{};
    std::array<Image*, HighScoreRows + 1> ShipPicSlot{};

    Image* Interface34;  // "Back"
    Label* Label8;

    // The used rows, one a line: "1. Name 1,234,567".
    BoxContent Content() const override;
};

extern TForm23* Form23;

// The rank insignia a row shows for a captain of the faction: a blank for the factions without
// insignia, and one for a rank outside the insignia's.
std::string HighScoreRankPicture(int32_t faction, int32_t rank);
// Paints every name and score white, and those of row 1..5 yellow (0: none).
void MarkHighscoreRow(int32_t row);
// Fills the five rows from the high-score table; a row not yet used stays empty. A row without a
// ship faction takes its own faction as the ship's, which is written back into the row.
void RefreshHighscores();
