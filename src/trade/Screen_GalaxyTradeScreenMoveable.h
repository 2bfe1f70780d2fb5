// The galaxy prices window: a movable stay-on-top window that lists one system's known price of
// each good beside the player's cargo and free space. Here the player picks the selected good, by a
// click on its row or with the arrow keys; the galaxy map then shows that good's price under every
// system. The listed system follows the map's selection and is kept in the window's Tag.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "state/TradeGoods.h"

#include <array>
#include <cstdint>

class Label;
class Panel;

// 1 while the "Close" button is lit.
extern int32_t GalaxyTradeHoverState;

class TForm36 : public Form {
public:
    TForm36();

    // The listed system: 0 after start-up and kept between games; set by every selection on the map.
    int32_t Tag = 0;
    Panel* TradePanel;  // hidden until the window opens
    Label* Label32;     // "Prices in <system>"
    Label* Label71;     // free and total cargo space
    // Per good 1..18: name, known price and the units aboard.
    std::array<Label*, LastTradeGood + 1> GoodLabel{};
    std::array<Label*, LastTradeGood + 1> GoodPrice{};
    std::array<Label*, LastTradeGood + 1> GoodStock{};

    // Writes the rows for the listed system.
    void Refresh();

    void GoodLabelClick(int32_t good);
    void FormKeyDown(int& key, unsigned shift);
    void Label6Click(Control&);  // "Close"
    void FormClose();            // the close box, or a close by the program

private:
    HoverPictures hover_{GalaxyTradeHoverState};

    void AddRow(int32_t good);
};

// Created once at start-up.
extern TForm36* Form36;
