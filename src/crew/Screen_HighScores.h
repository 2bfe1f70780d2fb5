// The high-score screen: the five best retirements with name, score, faction, rank and ship. The
// start menu shows it; retirement will show it after entering a new score.
#pragma once

#include "platform/Form.h"
#include "shell/HoverPictures.h"

#include <array>
#include <cstdint>

class Image;
class Label;

inline constexpr int HighScoreRows = 5;

class TForm23 : public Form {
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

    void Interface34Click(Control&);

private:
    int32_t backHighlighted_ = 0;
    HoverPictures hover_{backHighlighted_};
};

extern TForm23* Form23;

// Fills the five rows from the high-score table. A row without a ship faction takes its own
// faction as the ship's, which is written back into the row.
void RefreshHighscores();
