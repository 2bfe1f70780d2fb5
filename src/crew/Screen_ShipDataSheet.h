// The ship data sheet: everything about the player's ship or the enemy in combat, from class and
// equipment to the crew and the effect of its mix. A click on an item's name tells about the item.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanel.h"

#include <array>
#include <cstdint>
#include <vector>

class Image;
class Label;
class Timer;

// Which ship the sheet shows (ShipSheetSide).
inline constexpr int32_t PlayerShipSheet = 1;
inline constexpr int32_t EnemyShipSheet = 2;

// The six kinds of equipment, in the order of the sheet's rows.
enum class SheetItem { Gun, Missile, Ecm, Targeting, Engine, CargoUpgrade };
inline constexpr int SheetItems = 6;

class TForm39 : public Form {
public:
    TForm39();

    Label* Label2;       // ship name
    Label* Label4;       // size class
    Label* Label5;       // description
    Image* ShipPicture;
    Image* Image1;       // the special ability's picture
    Label* Label27;      // its name
    Label* Label26;      // its description

    // Per item kind: the name label (a click tells about the item, whose id is its Tag) and the
    // values under the row's column headings. Names: guns Label53, missiles Label52, ECM Label16,
    // targeting Label67, engine Label68, cargo upgrade Label64.
    struct ItemRow {
        Label* name = nullptr;
        std::vector<Label*> values;
    };
    std::array<ItemRow, SheetItems> Items;
    Label* CargoSpace;
    Label* MaxActionPoints;
    Label* ShipValue;

    // The crew: minimum / maximum, total, then crewmen, officers, marines, pirates and droids.
    Label* CrewLimits;
    Label* CrewTotalLabel;
    static constexpr int CrewKinds = 5;
    std::array<Label*, CrewKinds> CrewCount{};
    Label* CrewEffectName;
    Label* CrewEffectDamage;
    Label* CrewEffectHit;
    Label* CrewEffectTravel;

    Image* Interface1;   // the blinking corner pictures
    Image* Interface3;
    Image* Interface7;   // "Show equipment"
    Label* Label25;
    Image* Interface8;   // "Close"
    Label* Label37;
    Image* Interface9;   // the unused third button
    Timer* Timer1;       // the corners' blink, only on the enemy's sheet
    TutorialPanel Tutorial;

    int32_t ShipSheetSide = PlayerShipSheet;
    bool CornersLit = false;

    void Interface7Click();  // "Show equipment"
    void Interface8Click();  // "Close"
    void ItemNameClick(SheetItem item);
    void Timer1Timer(Timer&);

private:
    int32_t hoverState_ = 0;
    HoverPictures hover_{hoverState_};

    void AddItemRows();
    void AddCrewColumn();
};

extern TForm39* Form39;

// Fill the sheet for PlayerShip (corners still, "Show equipment" enabled) or EnemyShip (corners
// blinking, "Show equipment" disabled).
void RefreshPlayerShipSheet();
void RefreshEnemyShipSheet();

// The sheet as the other screens open it: filled for the player's ship, with the window sound, and
// shown modally (the travel screen's ship picture, the fleet battle and the combat screen's own
// ship).
void ShowPlayerShipSheet();
// The same for the enemy ship of the running combat.
void ShowEnemyShipSheet();
