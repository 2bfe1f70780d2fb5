// The hidden cheat screen: extra credits, the next promotion, three ready-made starts (rank, ship
// and credits), a switch that stops the captain's ageing and the destruction of the enemy ship in
// a running combat. No menu leads here: a double click on an empty corner of the travel or the
// combat screen opens it (OpenCheatScreen).
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <array>
#include <cstdint>

class Image;
class Label;

// The item under the mouse: 0 none, 1..8 from top to bottom. It outlives the screen.
extern int32_t CheatHoverState;

class TForm30 : public Form {
public:
    static constexpr int ItemCount = 8;

    TForm30();

    Image* Image1;  // the background; pointing at it takes the highlight away
    // The items from top to bottom: a picture with its caption on it.
    std::array<Image*, ItemCount> ItemPicture{};

    void Interface2Click(Control&);    // receive 1,000,000 credits
    void Interface4Click(Control&);    // the next promotion
    void SpeedButton4Click(Control&);  // start as a 1st Lt. with a corvette
    void SpeedButton5Click(Control&);  // start as a Commander with a cruiser
    void SpeedButton6Click(Control&);  // start as a Captain with a battleship
    void Interface10Click(Control&);   // ageing on or off
    void SpeedButton7Click(Control&);  // destroy the enemy ship
    void Interface13Click(Control&);   // close

private:
    HoverPictures hover_{CheatHoverState};

    void AddItem(size_t index);
};

extern TForm30* Form30;

// Shows item 6 as the ageing switch stands.
void RefreshCheatScreen();
// What the hidden corner of the travel and the combat screen do on a double click: the button
// sound, RefreshCheatScreen and the cheat screen shown modally.
void OpenCheatScreen();
