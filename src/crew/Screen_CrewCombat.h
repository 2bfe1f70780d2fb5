// The crew combat screen: both crews, the wireframe of the boarded ship with its four areas, the
// three orders and the retreat. Its buttons call the crew combat rules (crew/CrewCombat.h); only
// the rules close it, through crew/CrewScreenService.h.
#pragma once

#include "crew/CrewCombat.h"
#include "platform/Form.h"
#include "shell/Screen_CloseLock.h"
#include "shell/Screen_HoverPictures.h"

#include <array>
#include <cstdint>
#include <string>

class Image;
class Label;

class TForm22 : public Form {
public:
    TForm22();
    ~TForm22() override;

    // The enemy's boarding crew: crewmen, marines, droids, with their counts.
    Image* Interface3;
    Image* Interface5;
    Image* Interface7;
    Label* Label2;
    Label* Label11;
    Label* Label12;
    // The player's crew: crewmen, officers, pirates, marines, droids, with their counts.
    Image* Interface25;
    Image* Interface27;
    Image* Interface29;
    Image* Interface31;
    Image* Interface33;
    Label* Label4;
    Label* Label3;
    Label* Label8;
    Label* Label9;
    Label* Label10;
    // The areas air lock, corridors, cargo bay and bridge (index 1..4).
    std::array<Image*, 5> ShipPosition{};
    Image* Interface17;  // standard attack
    Image* Interface12;  // commando assault
    Image* Interface9;   // EMP strike
    Image* Interface40;  // retreat
    // The texts of the mode for the visually impaired, Label2..Label19 by their number.
    std::array<Label*, 20> BlindCompatibility_Label{};

    void OrderMouseDown(CrewOrder order, MouseButton button);
    void ShipPositionMouseDown(int32_t area);
    void Interface40Click();
    // Crews, counts and the areas of the enemy ship from the crew combat state.
    void ShowCrewCombatState();

private:
    CloseLock closeLock_;
    HoverPictures hover_;

    void AddCrewPictures();
    void AddOrders();
    void AddAreas();
    Label* AddBlindLabel(int number, const Rect& bounds, const char* caption, Control& covered);
};

extern TForm22* Form22;

void UpdateShipAreaCaptions();
// The picture of ship area 1..4 (CrewArea::First..Last) in the state HeldByEnemy..Secured.
std::string CrewAreaPicture(int32_t area, int32_t state);
