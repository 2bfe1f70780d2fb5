// The promotion screen as the war and career rules reach it: an award presented with its
// ceremony. A plain service header: the form lives in crew/Screen_Promotion.h.
#pragma once

#include <string>

struct Award {
    std::string heading;
    std::string nameLine1;  // the award's name, over two lines
    std::string nameLine2;
    std::string background;  // picture files
    std::string medal;
    std::string citation;
};

// Fills the promotion screen with the award and shows it modally.
void PresentAward(const Award& award);
// Composes the player's uniform picture on the promotion screen; the uniform pictures come with
// the status screen.
void ComposePromotionUniform();
