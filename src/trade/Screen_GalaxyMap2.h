// The galaxy map: a borderless stay-on-top window with the thirty star systems, each a blip of
// its owner (or a battle icon while besieged) with its name and, while a price list is open, the
// known price of the selected good. A ring marks the ship's system, a second one the selected
// system. Its buttons open the galaxy prices window, the galaxy system window (or, for a system of
// the player's own empire, its management) and close the map.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanel.h"
#include "trade/GalaxyFigures.h"

#include <array>
#include <cstdint>

class GalaxyMapRing;
class GalaxyMapSpace;
class Image;
class Label;

// The lit button: 0 none, 1 "Prices", 2 "Info", 3 "Close".
extern int32_t GalaxyMapHoverState;

class TForm7_Expansion : public Form {
public:
    TForm7_Expansion();

    GalaxyMapSpace* Space;  // territory and lanes over the background picture
    // Per system 1..30: blip, name, price and the click area.
    std::array<Image*, GalaxyMapSystems + 1> Pic_System{};
    std::array<Label*, GalaxyMapSystems + 1> Text_System{};
    std::array<Label*, GalaxyMapSystems + 1> Price_System{};
    std::array<Image*, GalaxyMapSystems + 1> SELECTOR{};
    GalaxyMapRing* TopCursor;   // the ship's system; a click selects it
    GalaxyMapRing* SideCursor;  // the selected system; swallows clicks
    Label* Label4;      // "Info" or "Manage"
    Image* Image47;     // legend row 4
    Label* Label14;
    TutorialPanel Tutorial;

    // Price labels of one good under every system (written whether the map shows or not); 0 hides them.
    void ShowPrices(int32_t good);

    void SelectSystem(int32_t system);  // SELECTOR1Click .. SELECTOR30Click, TopCursorClick
    void Interface3Click(Control&);     // "Prices"
    void Interface4Click(Control&);     // "Info" / "Manage"
    void Interface5Click(Control&);     // "Close"
    void FormClose();
    void SetSystemColour(int32_t system, Color colour);

private:
    HoverPictures hover_{GalaxyMapHoverState};

    void AddLegend();
    void AddSystem(int32_t system);
};

// Created once at start-up.
extern TForm7_Expansion* Form7_Expansion;
