// The fleet-battle screen: the enemy's red blips on the left of the battle map, the player's blue
// ones on the right, a panel for the selected ship of each side, the player's status strip and the
// four actions. Shown modally for one battle after StartFleetBattle (or a raid) and
// RefreshFleetBattle (combat/CombatScreenService.h); the battle closes it, its close box only asks
// "Quit game?". When it has closed, FleetBattleWon holds the outcome.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_CloseLock.h"
#include "shell/Screen_HoverPictures.h"

#include <array>
#include <cstdint>

class Image;
class Label;
class Panel;
class Shape;
class Timer;

// The action picture under the mouse: 0 none, 1..6 the actions and the two panels' "Close".
extern int32_t FleetBattleHoverState;

class TForm28 : public Form {
public:
    static constexpr int EnemyBattleships = 3;
    static constexpr int EnemyShips = 7;
    static constexpr int PlayerShips = 5;

    TForm28();

    // Blips indexed from 1; each blip's Tag is the fleet row it shows. The text labels stand in
    // for the blips in the mode for the visually impaired.
    std::array<Image*, EnemyBattleships + 1> Enemy_Battleship{};
    std::array<Image*, EnemyShips + 1> Enemy_Ship{};
    Image* Player_Battleship1;
    std::array<Image*, PlayerShips + 1> Player_Ship{};
    std::array<Label*, EnemyBattleships + 1> Enemy_Battleship_Text{};
    std::array<Label*, EnemyShips + 1> Enemy_Ship_Text{};
    Label* Player_Battleship1_Text;
    std::array<Label*, PlayerShips + 1> Player_Ship_Text{};

    Label* Topic;
    Image* Image1;  // the battle map
    Image* Image3;  // the enemy's half of the map: a click clears the enemy selection
    Image* Image5;  // the player's half: clears the own selection
    Image* Image6;  // the status strip's background
    Image* Image8;  // the actions' background
    Shape* Shape1;  // the line between the map and the strip

    // The selected hostile ship.
    Panel* Panel11;
    Label* Label13;
    Image* EInterface3;
    Label* Label14;
    Label* Label15;
    Image* EInterface7;
    Image* EInterface9;
    Label* Label17;
    // The selected escort ship.
    Panel* Panel12;
    Label* Label4;
    Image* PInterface3;
    Label* Label5;
    Label* Label6;
    Image* PInterface7;
    Image* PInterface9;
    Label* Label18;

    // The status strip: shield bar, experience bar, ship wire-frame, portrait.
    Image* Interface14;
    Image* Interface19;
    Image* Interface3;
    Image* Interface7;
    // Labels 2..9 of the mode for the visually impaired; 4..7 lie on the panels.
    std::array<Label*, 10> BlindCompatibility_Label{};

    // The actions.
    Image* Interface5;   // "Attack target yourself"
    Label* Label1;
    Image* Interface6;   // "Order selected ship to attack"
    Label* Label3;
    Image* Interface10;  // "Emergency shield recharge"
    Label* Label16;
    Image* Interface16;  // "Retreat"
    Label* Label2;

    Timer* Timer1;  // the duel: one exchange a second while it runs

    bool DuelRunning() const;

    void EnemyBlipClick(Control& blip);
    void PlayerBlipClick(Control& blip);
    void Image3Click();
    void Image5Click();
    void Interface3Click();
    void Interface7Click();
    void SpeedButton1Click();  // emergency shield recharge
    void SpeedButton2Click();  // retreat
    void SpeedButton3Click();  // attack target yourself
    void SpeedButton4Click();  // order selected ship to attack
    void Timer1Timer();

    HoverPictures& Hover() { return hover_; }

private:
    CloseLock closeLock_;
    HoverPictures hover_{FleetBattleHoverState};

    void BuildMap();
    void BuildPanels();
    void BuildStatusStrip();
    void BuildActions();
    bool FormCloseQuery();
    void FormClose();
};

// Created once at start-up; null before.
extern TForm28* Form28;
