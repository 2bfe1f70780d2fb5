/*
 * Builds the two fleets of a battle and sets its shared state to the start. PrepareFleetBattle
 * empties both fleets, resets selections and result, and puts the player's ship in row 1.
 * StartFleetBattle then draws a composition for each side from its strength and lets FillFleet
 * turn the planned rows into ships through SetFleetRow. For attacks on a starbase or carrier the
 * enemy's row 1 is replaced afterwards, and last of all some smaller enemies are converted. The
 * order counts, since each step works on the rows left by the one before.
 */
#include "combat/FleetBattle.h"

#include "combat/CombatScreenService.h"
#include "simulation/Encounters.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/records/FactionRecord.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <array>
#include <iterator>

uint8_t FleetBattleWon = 0;
uint8_t FleetBattleOver = 0;
int32_t FleetBattleScore = 0;
int32_t FleetBattleLosses = 0;
int32_t SelectedOwnShip = 0;
int32_t SelectedEnemyShip = 0;

namespace {

using namespace FleetRole;

constexpr int32_t HighestRoleValue = 5;
constexpr int32_t FleetPickSituation = 3;
constexpr int32_t FleetPickTries = 100;
constexpr int32_t LargestSizeClass = 5;
constexpr int32_t CompositionSpread = 8;   // Random(8) - 4 around twice the strength
constexpr int32_t LastComposition = 10;
constexpr int32_t LastEnemyCompositionBelowStrength4 = 8;
constexpr int32_t StrengthWithoutCap = 4;
constexpr int32_t ConversionChance = 30;

// One row of a composition: a ship of a size class picked for the faction, a fixed class, the
// composition's cruiser class, or a row left empty.
struct RowPlan {
    // 0 when the row is not picked by size. A value above 0 wins over fixedClass.
    int32_t sizeClass;
    int32_t role;
    int32_t fixedClass;
};
// A marker, not a class: FillFleet must swap it for the real cruiser class before the row is
// written. It has to stay clear of the real class numbers.
constexpr int32_t CompositionCruiserClass = 1000;  // the fixed class that stands for class X
constexpr RowPlan EmptyRow{0, 0, 0};
constexpr RowPlan Missile{0, Escort, FleetClass::CruiseMissile};
constexpr RowPlan CruiserX{0, Cruiser, CompositionCruiserClass};
constexpr RowPlan B5{5, Battleship, 0};
constexpr RowPlan C4{4, Cruiser, 0};
constexpr RowPlan E3{3, Escort, 0};
constexpr RowPlan E2{2, Escort, 0};

// Seven rows fit from row 1 (1 to 7) as well as from row 2 (2 to 8). With a fleet ending at row
// 10, more than nine would run past the end for the player's side.
constexpr int MaxPlannedRows = 7;
// `rows` counts the leading plan entries to use, including those left empty on purpose; entries
// after them are zero and are not read.
struct Composition {
    int rows;
    std::array<RowPlan, MaxPlannedRows> plan;
};

// The player's escorts after the flagship, by composition.
constexpr Composition OwnCompositions[LastComposition + 1] = {
    {3, {C4, E2, E2}},         {3, {E3, E2, E2}},         {3, {E3, E3, E3}},         {4, {C4, C4, E3, E3}},
    {4, {C4, C4, E3, E3}},     {3, {B5, C4, E3}},         {5, {B5, E3, E3, E3, E3}}, {5, {C4, C4, C4, C4, C4}},
    {5, {B5, C4, C4, C4, C4}}, {4, {B5, B5, C4, C4}},     {3, {B5, B5, B5}},
};

// The enemy's rows from row 1, by composition.
constexpr Composition EnemyCompositions[LastComposition + 1] = {
    {6, {B5, EmptyRow, EmptyRow, CruiserX, CruiserX, CruiserX}},
    {4, {B5, C4, E3, E3}},
    {3, {B5, B5, E3}},
    {4, {B5, B5, Missile, Missile}},
    {3, {B5, B5, B5}},
    {5, {B5, B5, B5, Missile, Missile}},
    {7, {B5, Missile, Missile, Missile, Missile, Missile, Missile}},
    {7, {B5, B5, Missile, Missile, Missile, Missile, Missile}},
    {7, {B5, B5, Missile, Missile, Missile, Missile, Missile}},
    {7, {B5, B5, B5, Missile, Missile, Missile, Missile}},
    {7, {B5, B5, B5, Missile, Missile, Missile, Missile}},
};

// Rows and fields count from 1, so row 0 and field 0 are not cleared.
void ClearFleet(TDataRow* fleet)
{
    for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row)
        for (int field = 1; field <= LastDataField; ++field) fleet[row][field] = 0;
}

// Strength 3 gives 2 to 9. The ends are clamped: strength 0 draws -4 to 3 and lands on 0 to 3,
// strength 5 draws 6 to 13 and lands on 6 to 10, the last composition being the likeliest.
int32_t CompositionFor(int32_t strength)
{
    return std::clamp(Random(CompositionSpread) - CompositionSpread / 2 + 2 * strength, 0, LastComposition);
}

// Fills the fleet's rows from `firstRow` on as the composition plans them.
void FillFleet(TDataRow* fleet, int32_t firstRow, const Composition& composition, int32_t faction, int32_t cruiserClass)
{
    for (int i = 0; i < composition.rows; ++i) {
        const RowPlan& plan = composition.plan[i];
        // An empty plan still uses up its row number. Enemy composition 0 therefore stands in rows
        // 1, 4, 5 and 6, with a gap at 2 and 3.
        if (plan.sizeClass == 0 && plan.fixedClass == 0) continue;
        int32_t shipClass = plan.fixedClass;
        if (shipClass == CompositionCruiserClass) shipClass = cruiserClass;
        if (plan.sizeClass > 0) shipClass = PickFleetShipType(plan.sizeClass, faction);
        SetFleetRow(fleet[firstRow + i], faction, shipClass, plan.role);
    }
}

// The enemy's station or carrier in row 1.
void PlaceEnemyFlagship(int32_t faction, int32_t kind)
{
    // Overwrites the battleship that each enemy composition plans for row 1, so FillFleet must
    // have run before.
    TDataRow& row = EnemyFleet[FirstFleetRow];
    if (kind == FleetBattleKind::StarbaseAttack) {
        SetFleetRow(row, faction, FleetClass::Starbase, SpaceStation);
    } else {
        // Factions without a carrier class of their own here keep the class drawn for row 1.
        int32_t shipClass = row[FleetShip::ShipClass];
        if (faction == Fac::Federation) shipClass = FleetClass::ExcaliburCarrier;
        if (faction == Fac::Dedivez) shipClass = FleetClass::EmperorCarrier;
        SetFleetRow(row, faction, shipClass, Battleship);
    }
    CombatScreens().RaiseEnemyFlagshipBlip();
}

// Cruisers and escorts may turn out to be cruise missiles, then orbital turrets.
void ConvertSmallEnemies()
{
    // Two passes over the same rows: a ship turned into a missile in the first can become a turret
    // in the second. Out of 100 cruisers and escorts about 30 end as turrets, 21 as missiles, and
    // 49 stay as they were.
    for (int32_t shipClass : {FleetClass::CruiseMissile, FleetClass::OrbitalTurrets})
        for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row) {
            TDataRow& ship = EnemyFleet[row];
            // Empty rows must be skipped or they would turn into ships. The role test spares
            // stations, carriers and battleships.
            if (ship[FleetShip::Present] == 0 || ship[FleetShip::Role] <= Battleship) continue;
            if (Random(100) < ConversionChance) SetFleetRow(ship, ship[FleetShip::Faction], shipClass, Escort);
        }
}

} // namespace

int32_t OwnSideFaction()
{
    const int32_t faction = Player[PlayerF::Faction];
    return faction == Fac::OwnFaction ? Factions[Fac::OwnFaction][Fac::OwnSide] : faction;
}

int32_t FleetRoleValue(int32_t role)
{
    return HighestRoleValue - role;
}

std::string FleetRoleText(int32_t role)
{
    // Indexed by FleetRole, so the order must follow its numbers 0 to 4.
    static const char* const texts[] = {"Your flagship", "Space station", "Battleship", "Cruiser", "Escort"};
    return role >= 0 && role < static_cast<int32_t>(std::size(texts)) ? texts[role] : "";
}

void SetFleetRow(TDataRow& row, int32_t faction, int32_t shipClass, int32_t role)
{
    row[FleetShip::Present] = 1;
    row[FleetShip::Faction] = faction;
    row[FleetShip::ShipClass] = shipClass;
    row[FleetShip::Shields] = GetShipClassValue(shipClass, ShipAttr::MaxShields);
    row[FleetShip::Role] = role;
}

void PrepareFleetBattle()
{
    CombatScreens().UpdateFleetBattleBlindLabels();
    SelectedOwnShip = 0;
    SelectedEnemyShip = 0;
    ClearFleet(PlayerFleet);
    ClearFleet(EnemyFleet);
    CombatScreens().ResetFleetBattleScreen();
    FleetBattleWon = 0;
    FleetBattleOver = 0;
    PlayerShip[Ship::EmergencyRechargeUsed] = 0;

    // The flagship's shields live in PlayerShip during the battle; its row keeps the starting value.
    TDataRow& flagship = PlayerFleet[FirstFleetRow];
    // Filled by hand because SetFleetRow would enter the full shields of the class, while the
    // player may arrive damaged.
    flagship[FleetShip::Present] = 1;
    flagship[FleetShip::Faction] = OwnSideFaction();
    flagship[FleetShip::ShipClass] = PlayerShip[Ship::ShipClass];
    flagship[FleetShip::Shields] = PlayerShip[Ship::Shields];
    flagship[FleetShip::Role] = Flagship;
}

void StartFleetBattle(int32_t ownStrength, int32_t enemyFaction, int32_t enemyStrength, int32_t kind)
{
    FleetBattleScore = 0;
    FleetBattleLosses = 0;
    PrepareFleetBattle();

    const int32_t cruiserClass = enemyFaction == Fac::Dedivez ? FleetClass::Ussnar : FleetClass::Galaxy;
    // The escorts start at row 2, behind the flagship. The cruiser class can be 0 because no own
    // composition uses CruiserX.
    FillFleet(PlayerFleet, FirstFleetRow + 1, OwnCompositions[CompositionFor(ownStrength)], OwnSideFaction(), 0);

    int32_t enemyComposition = CompositionFor(enemyStrength);
    // Overrides the draw, which could have given 0 to 3.
    if (enemyStrength == 0) enemyComposition = 0;
    // Takes effect at strength 3, where a draw of 9 becomes 8; lower strengths do not reach 9.
    if (enemyComposition > LastEnemyCompositionBelowStrength4 && enemyStrength < StrengthWithoutCap)
        enemyComposition = LastEnemyCompositionBelowStrength4;
    FillFleet(EnemyFleet, FirstFleetRow, EnemyCompositions[enemyComposition], enemyFaction, cruiserClass);

    if (kind == FleetBattleKind::StarbaseAttack || kind == FleetBattleKind::CarrierAttack)
        PlaceEnemyFlagship(enemyFaction, kind);
    ConvertSmallEnemies();
}

int32_t PickFleetShipType(int32_t sizeClass, int32_t faction)
{
    int32_t drawn = 0;
    for (int32_t draw = 0; draw < FleetPickTries; ++draw) {
        drawn = PickEncounterShipClass(FleetPickSituation, PlayerShip[Ship::System], sizeClass, 0, faction);
        // The class drawn is checked again for size and military role, and a mismatch costs one of
        // the 100 tries.
        if (GetShipClassValue(drawn, ShipAttr::SizeClass) == sizeClass &&
            GetShipClassValue(drawn, ShipAttr::Role) == MilitaryRole)
            return drawn;
    }
    // The classes each side can always field.
    if (sizeClass > LargestSizeClass) return drawn;
    // Fixed ship class numbers. Sizes 1 to 3 share one class, so here the result need not have the
    // size asked for.
    if (faction == Fac::Dedivez) return sizeClass < 4 ? 22 : sizeClass == 4 ? 18 : 20;
    return sizeClass < 4 ? 9 : sizeClass == 4 ? 27 : 16;
}
