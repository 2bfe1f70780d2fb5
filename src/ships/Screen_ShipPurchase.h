// The shipyard: a grid of twelve slots with the ship types the ruling faction sells, the details
// of the chosen ship with its price, the trade-in of the player's ship and the balance, and "Buy".
#pragma once

#include "platform/Form.h"
#include "ships/ShipPurchase.h"
#include "shell/Screen_HoverPictures.h"

#include <array>
#include <cstdint>

class Image;
class Label;

class TForm19 : public Form {
public:
    TForm19();

    std::array<Image*, ShipyardSlots + 1> Pic_Ship{};  // [1..12], each Tag a ship type or 0
    Label* Label20;  // the fourth row's caption
    Label* Label21;  // and its text
    Label* Label16;  // credits

    // The details of the selected ship.
    Image* Interface3;
    Label* Label2;   // name
    Label* Label26;  // description
    Label* Label6;   // size class
    Label* Label5;   // base damage
    Label* Label9;   // base shields
    Label* Label11;  // cargo space
    Label* Label27;  // speciality; a click explains it
    Label* Label29;  // price
    Label* Label31;  // trade-in of the old ship
    Label* Label33;  // balance

    Image* Interface31;  // "Buy"
    Label* Label35;
    Image* Interface35;  // "Close"
    Label* Label36;

    // [1] switches the mode off, [2..13] name the slots 1..12.
    std::array<Label*, ShipyardSlots + 2> BlindCompatibility_Label{};

    int32_t SelectedShipSlot = 1;

    void Pic_ShipClick(int32_t slot);
    void SpeedButton3Click();  // "Buy"
    void SpeedButton1Click();  // "Close"
    void Label27Click();
    void BlindCompatibility_Label1Click();

private:
    int32_t hoverState_ = 0;
    HoverPictures hover_{hoverState_};

    void AddGrid();
    void AddDetails();
};

extern TForm19* Form19;

// Fills the grid with the offers of the ship's location, the credits and the labels for the
// visually impaired.
void RefreshShipPurchaseScreen();
// Selects the slot and shows its ship; an empty slot leaves the details as they were.
void ShowShipForSale(int32_t slot);
