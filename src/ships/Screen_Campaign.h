// The campaign (siege) screen of the ship's system, from the side of the player's faction: both
// sides' strengths as rows of ship icons, the siege's days, the narrated situation, the player's part
// in it, and three actions: ask for a mission, strike in a fleet battle, close.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <cstdint>
#include <string>

class Image;
class Label;

// The button shown lit (1 mission, 2 strike, 3 close); 0 none.
extern int32_t CampaignHoverState;

class TForm25 : public Form {
public:
    TForm25();
    Label* Topic;   // "System defense" or "Ostrand"
    Label* Label1;  // the player's involvement
    Label* Label2;  // the situation
    Label* Label4;  // the siege's duration
    Label* Label6;  // the strike's caption
    Label* Label8;  // attacker's strength of the day, written by the daily siege resolution
    Label* Label9;  // defender's strength of the day
    // Hidden: their tags carry the two strength levels to the strike, their captions the won days.
    Label* AttackerStrengthTag;
    Label* DefenderStrengthTag;
    Image* Symbol_AShip[9];        // 1..8
    Image* Symbol_ABattleship[4];  // 1..3
    Image* Symbol_DShip[9];
    Image* Symbol_DBattleship[4];
    Image* Symbol_Starbase;
    Image* Symbol_System;

    void Interface6Click(Control&);    // "Ask for a mission", also Label41
    void Interface7Click(Control&);    // the strike, also Label6
    void SpeedButton1Click(Control&);  // "Close": Interface8 and Label7

private:
    HoverPictures hover_{CampaignHoverState};

    void AddSymbols();
    void AddButtons();
};

extern TForm25* Form25;

// Fills the screen for the siege of the ship's system.
void RefreshCampaignScreen();
// A ship icon of the siege: the player's side blue, the other red; the attackers face right.
std::string CampaignShipIcon(bool playerSide, bool battleship, bool attacker);
