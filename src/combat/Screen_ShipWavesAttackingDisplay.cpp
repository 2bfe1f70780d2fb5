// What the fleet-battle screen shows: the blips of both fleets, the panels of the selected ships,
// the player's status strip, and the screen's part in every battle's preparation.
#include "combat/Screen_CombatScreensView.h"
#include "combat/CombatPictureNames.h"
#include "combat/FleetBattle.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/StatusFigures.h"

#include <string>

namespace {

constexpr Point EnemyPanelPlace{7, 6};
constexpr Point EscortPanelPlace{558, 6};
// Ten pixels above the first entry of EnemyBattleshipPlaces (top 185 instead of 195), with the
// same left edge.
constexpr Point RaisedEnemyFlagship{89, 185};
constexpr int ShipTextIndent = 4;
constexpr int BlipTextRise = 7;

// Entry 0 is filler in each place table, so that place n belongs to blip n, matching the form's
// arrays, which count from 1. Blips are handed out in this order, so the first large enemy ship
// takes the middle place and the next two sit 50 pixels above and below it, further right.
constexpr Point EnemyBattleshipPlaces[TForm28::EnemyBattleships + 1] = {{}, {89, 195}, {160, 145}, {160, 245}};
constexpr Point EnemyShipPlaces[TForm28::EnemyShips + 1] = {{},         {252, 202}, {252, 155}, {252, 250},
                                                            {252, 115}, {252, 290}, {160, 95},  {160, 305}};
constexpr Point PlayerBattleshipPlace{577, 195};
constexpr Point PlayerShipPlaces[TForm28::PlayerShips + 1] = {{}, {495, 202}, {473, 250}, {473, 155}, {495, 95},
                                                              {495, 305}};

// A blip with its text, and whether the text sits a little left of it (the small blips).
struct Blip {
    Image* picture;
    Label* text;
    bool small;
};

// Picture and text must move together. A small blip at 252, 202 gets its text at 248, 195; a large
// one at 89, 195 gets it at 89, 188.
void MoveBlip(const Blip& blip, Point place)
{
    blip.picture->SetLeft(place.x);
    blip.picture->SetTop(place.y);
    blip.text->SetLeft(place.x - (blip.small ? ShipTextIndent : 0));
    blip.text->SetTop(place.y - BlipTextRise);
}

// Passes each blip of both sides to the visitor with its home place, whether or not a ship is
// using it. The loops start at 1 because element 0 of the form's arrays stays null.
template <class Visit>
void ForEachBlip(TForm28& f, Visit visit)
{
    for (int n = 1; n <= TForm28::EnemyBattleships; ++n) visit(Blip{f.Enemy_Battleship[n], f.Enemy_Battleship_Text[n], false}, EnemyBattleshipPlaces[n]);
    for (int n = 1; n <= TForm28::EnemyShips; ++n) visit(Blip{f.Enemy_Ship[n], f.Enemy_Ship_Text[n], true}, EnemyShipPlaces[n]);
    visit(Blip{f.Player_Battleship1, f.Player_Battleship1_Text, false}, PlayerBattleshipPlace);
    for (int n = 1; n <= TForm28::PlayerShips; ++n) visit(Blip{f.Player_Ship[n], f.Player_Ship_Text[n], true}, PlayerShipPlaces[n]);
}

// Rows of roles 3 and 4 take the small blips in turn, the others the large ones; rows beyond the
// blips get none.
template <size_t Large, size_t Small>
void ShowFleet(const TDataRow* fleet, int32_t selected, bool own, const std::array<Image*, Large>& large,
               const std::array<Label*, Large>& largeText, const std::array<Image*, Small>& small,
               const std::array<Label*, Small>& smallText)
{
    // Element 0 is skipped, so an array of size Large offers Large - 1 blips. With enemy rows of
    // roles 1, 3, 3 the first takes large blip 1 and the others small blips 1 and 2.
    size_t nextLarge = 1, nextSmall = 1;
    for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row) {
        const TDataRow& ship = fleet[row];
        // An absent row uses up no blip, so later ships move up into earlier blips as ships
        // disappear. That is why picture and Tag are both written again on every call.
        if (ship[FleetShip::Present] == 0) continue;
        Image* blip = nullptr;
        Label* text = nullptr;
        if (ship[FleetShip::Role] >= FleetRole::Cruiser) {
            // The counter advances only after picture and text have both been taken with the same
            // index.
            if (nextSmall < Small) blip = small[nextSmall], text = smallText[nextSmall++];
        } else if (nextLarge < Large) {
            blip = large[nextLarge], text = largeText[nextLarge++];
        }
        if (blip == nullptr) continue;
        blip->SetPicture(FleetBlipPicture(ship, own, row == selected));
        blip->Show();
        blip->Tag = row;
        text->SetVisible(BlindMode == 1);
    }
}

// Scales shields to a picture step, multiplying in 64 bits so that a large shield value cannot
// overflow before the division. The division rounds down, so a ship with few shields left is
// lifted from 0 to step 1 and does not look empty. A class without a positive maximum gives step
// 1, and a result outside 0 to ShieldBarSteps gives 0.
int32_t ShieldBarStepOfRow(const TDataRow& row)
{
    const int32_t shields = row[FleetShip::Shields];
    const int32_t max = GetShipClassValue(row[FleetShip::ShipClass], ShipAttr::MaxShields);
    int32_t step = max <= 0 ? 1 : static_cast<int32_t>(static_cast<int64_t>(shields) * ShieldBarSteps / max);
    if (shields > 0 && step == 0) step = 1;
    return step >= 0 && step <= ShieldBarSteps ? step : 0;
}

void ShowShieldBar(const TDataRow& row, Image& bar, Label& text, const std::string& lead)
{
    const int32_t step = ShieldBarStepOfRow(row);
    bar.SetPicture(ShieldBarPicture(step));
    const int32_t max = GetShipClassValue(row[FleetShip::ShipClass], ShipAttr::MaxShields);
    text.SetCaption(lead + std::to_string(PercentOfWhole(row[FleetShip::Shields], max)) + "%");
}

void ShowSelectedEnemy(TForm28& f)
{
    f.Panel11->SetVisible(SelectedEnemyShip >= 1);
    // With nothing selected the panel is only hidden; its old picture and captions stay until the
    // next selection replaces them.
    if (SelectedEnemyShip < 1) return;
    const TDataRow& row = EnemyFleet[SelectedEnemyShip];
    const int32_t shipClass = row[FleetShip::ShipClass];
    f.EInterface3->SetPicture(GetShipScenePicture(shipClass, row[FleetShip::Faction]));
    std::string name = "\"" + GetShipClassName(shipClass) + "\" class";
    std::string role = FleetRoleText(row[FleetShip::Role]);
    // These two classes replace both texts after the general ones have been built, since they are
    // not shown as a named class with a fleet role.
    if (shipClass == FleetClass::CruiseMissile) name = "Interplanetary missile", role = "*Danger*";
    if (shipClass == FleetClass::OrbitalTurrets) name = "Orbital turret", role = "-";
    f.Label14->SetCaption(name);
    f.Label15->SetCaption(role);
}

void ShowSelectedEscort(TForm28& f)
{
    f.Panel12->SetVisible(SelectedOwnShip >= 1);
    if (SelectedOwnShip < 1) return;
    const TDataRow& row = PlayerFleet[SelectedOwnShip];
    const int32_t shipClass = row[FleetShip::ShipClass];
    const bool flagship = row[FleetShip::Role] == FleetRole::Flagship;
    // The flagship's picture comes from the player's own ship record, not from its fleet row,
    // while the class name below still comes from the row.
    f.PInterface3->SetPicture(flagship ? GetShipScenePicture(PlayerShip[Ship::ShipClass], PlayerShip[Ship::Faction])
                                       : GetShipScenePicture(shipClass, row[FleetShip::Faction]));
    f.Label5->SetCaption("\"" + GetShipClassName(shipClass) + "\" class");
    f.Label6->SetCaption(FleetRoleText(row[FleetShip::Role]));
}

void ShowStatusStrip(TForm28& f)
{
    const StatusFigures figures = ReadStatusFigures();
    const TravelBlindValues blind = ReadTravelBlindValues();
    f.Interface14->SetPicture(figures.shieldBar);
    f.Interface19->SetPicture(figures.experienceBar);
    f.Interface3->SetPicture(figures.shipIcon);
    f.Interface7->SetPicture(figures.portrait);
    f.BlindCompatibility_Label[2]->SetCaption(blind.shields);
    f.BlindCompatibility_Label[3]->SetCaption(blind.experience);
}

} // namespace

void CombatScreensView::RefreshFleetBattle()
{
    TForm28& f = *Form28;
    // Everything is hidden first because ShowFleet only ever shows blips; a ship that has gone
    // would otherwise leave its blip on the map.
    ForEachBlip(f, [](const Blip& blip, Point) {
        blip.picture->Hide();
        blip.text->Hide();
    });
    // The single player battleship is wrapped in two-element arrays with a null in front, so it
    // fits the counting from 1 and ShowFleet has exactly one large blip to give.
    ShowFleet(PlayerFleet, SelectedOwnShip, true, std::array<Image*, 2>{nullptr, f.Player_Battleship1},
              std::array<Label*, 2>{nullptr, f.Player_Battleship1_Text}, f.Player_Ship, f.Player_Ship_Text);
    ShowFleet(EnemyFleet, SelectedEnemyShip, false, f.Enemy_Battleship, f.Enemy_Battleship_Text, f.Enemy_Ship,
              f.Enemy_Ship_Text);
    ShowSelectedEnemy(f);
    ShowSelectedEscort(f);
    UpdateFleetShieldBars();
    ShowStatusStrip(f);
}

// Redraws only the two panels' bars and percentages, leaving blips and names alone. Both
// selections serve directly as row numbers, even when the panels are hidden, so they must be valid
// indexes into the fleets.
void CombatScreensView::UpdateFleetShieldBars()
{
    TForm28& f = *Form28;
    ShowShieldBar(EnemyFleet[SelectedEnemyShip], *f.EInterface7, *f.BlindCompatibility_Label[4],
                  "Enemy ships shields: ");
    ShowShieldBar(PlayerFleet[SelectedOwnShip], *f.PInterface7, *f.BlindCompatibility_Label[5],
                  "Friendly ships shields: ");
}

void CombatScreensView::ShowFleetBattleScreen()
{
    // ShowModal returns only once the screen has closed, so the hover state left from an earlier
    // showing is cleared before it.
    Form28->Hover().Reset();
    Form28->ShowModal();
}

// Returns panels and blips to their home places and leaves all blips hidden until
// RefreshFleetBattle shows those in use.
void CombatScreensView::ResetFleetBattleScreen()
{
    TForm28& f = *Form28;
    f.Panel11->SetLeft(EnemyPanelPlace.x);
    f.Panel11->SetTop(EnemyPanelPlace.y);
    f.Panel12->SetLeft(EscortPanelPlace.x);
    f.Panel12->SetTop(EscortPanelPlace.y);
    ForEachBlip(f, [](const Blip& blip, Point place) {
        blip.picture->Hide();
        blip.text->Hide();
        MoveBlip(blip, place);
    });
}

// Must follow ResetFleetBattleScreen, which would put the blip back. RefreshFleetBattle moves
// nothing, so the raised place lasts through redraws.
void CombatScreensView::RaiseEnemyFlagshipBlip()
{
    TForm28& f = *Form28;
    MoveBlip({f.Enemy_Battleship[1], f.Enemy_Battleship_Text[1], false}, RaisedEnemyFlagship);
}

void CombatScreensView::UpdateFleetBattleBlindLabels()
{
    TForm28& f = *Form28;
    const bool on = BlindMode == 1;
    for (int n = 2; n <= 9; ++n) f.BlindCompatibility_Label[n]->SetVisible(on);
    // Turning the mode off hides the blip texts at once. Turning it on does not show them here,
    // because only ShowFleet knows which blips have a ship; they appear with the next
    // RefreshFleetBattle.
    if (!on) ForEachBlip(f, [](const Blip& blip, Point) { blip.text->Hide(); });
}

void CombatScreensView::CloseFleetBattleScreen()
{
    // The timer stops first so that no further duel exchange is started, and the permission is set
    // before Close so that it already holds when the form handles the closing.
    Form28->Timer1->SetEnabled(false);
    FleetBattleCloseAllowed = 1;
    Form28->Close();
}
