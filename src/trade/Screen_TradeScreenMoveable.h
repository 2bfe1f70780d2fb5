// The trade window: a movable stay-on-top window beside the travel screen where the player picks
// one of the eighteen goods and a quantity step and buys or sells at the market where the ship is.
// What it shows comes from RefreshTradeWindow; what its buttons do, from the trade rules.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanelRegistry.h"
#include "state/TradeGoods.h"

#include <array>
#include <cstdint>

class Image;
class Label;
class Panel;
class Timer;

// The button shown lit (1 "Buy all" .. 5 "Close", 6..9 the quantity steps); 0 none.
extern int32_t TradeHoverState;

class TForm33 : public Form {
public:
    static constexpr int StepCount = 4;

    TForm33();
    ~TForm33() override;

    Panel* TradePanel;
    // Per good 1..18: name, price, stock and the units aboard.
    std::array<Label*, LastTradeGood + 1> GoodLabel{};
    std::array<Label*, LastTradeGood + 1> GoodPrice{};
    std::array<Label*, LastTradeGood + 1> GoodStock{};
    std::array<Label*, LastTradeGood + 1> GoodCargo{};
    Label* Label23;  // used and maximum cargo space
    // The quantity steps x 1, x 10, x 25, x 100: pictures Popup_Trade_Interface5..8 and their captions.
    std::array<Image*, StepCount> StepPicture{};
    std::array<Label*, StepCount> StepCaption{};
    // The tutorial's click marker; its instructions show on the travel screen's panel.
    Image* TutorialClick_Panel;
    Timer* TutorialTimer1;

    // Copies what the trade display describes onto the labels and pictures.
    void Refresh();

    void GoodLabelClick(int32_t good);
    void QuantityClick(int step);
    void Popup_Trade_Interface11Click(Control&);  // Buy
    void Popup_Trade_Interface9Click(Control&);   // Buy all
    void Popup_Trade_Interface12Click(Control&);  // Sell
    void Popup_Trade_Interface10Click(Control&);  // Sell all
    void Popup_Trade_Interface13Click(Control&);  // Close
    void FormKeyDown(int& key, unsigned shift);
    // Refused while the tutorial runs: its markers point into the window where it stands.
    static bool FormDragQuery();
    void FormClose();

private:
    HoverPictures hover_{TradeHoverState};
    // The picture each quantity step shows while not lit: its plain one, or the marked one of the
    // current step.
    std::array<std::string, StepCount> stepPictures_;

    void AddRow(int32_t good, int top);
    void AddButtons();
    void AfterTrade(void (*action)());
    void AddTutorialMarker();

    TutorialPanelRegistration tutorialRegistration_;
};

// Created once at start-up.
extern TForm33* Form33;
