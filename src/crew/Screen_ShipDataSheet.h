// The ship data sheet: everything about the player's ship or the enemy in combat, from class and
// equipment to the crew and the effect of its mix.
#pragma once

#include "platform/Form.h"
#include "shell/HoverPictures.h"

#include <cstdint>

class Image;
class Label;

// Which ship the sheet shows.
inline constexpr int32_t PlayerShipSheet = 1;
inline constexpr int32_t EnemyShipSheet = 2;

class TForm39 : public Form {
public:
    TForm39();

    Label* Label2;     // ship name
    Image* Interface8; // "Close"
    Label* Label37;

    int32_t ShipSheetSide = PlayerShipSheet;

    void Interface8Click();  // "Close"

private:
    int32_t hoverState_ = 0;
    HoverPictures hover_{hoverState_};
};

extern TForm39* Form39;

void RefreshPlayerShipSheet();
void RefreshEnemyShipSheet();
