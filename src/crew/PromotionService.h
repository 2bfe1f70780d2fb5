// The promotion screen as the war and career rules reach it: an award presented with its
// ceremony beside the player's uniform. A plain service header: the form lives in
// crew/Screen_Promotion.h.
#pragma once

#include <string>

struct Award {
    std::string heading = {};
    std::string nameLine1 = {};  // the award's name, over two lines
    std::string nameLine2 = {};
    std::string background = {};  // picture files
    std::string medal = {};       // drawn over the background; empty shows none
    std::string citation = {};
    bool stretchBackground = false;
};

// Fills the promotion screen with the award and shows it modally.
void PresentAward(const Award& award);
// Composes the player's uniform on the promotion screen, as the status screen shows it.
void ComposePromotionUniform();
