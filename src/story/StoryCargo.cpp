// Story effects on the cargo hold: goods gained, lost and sold at the story's place.
#include "story/StoryEffectKinds.h"

#include "shell/MessageBoxService.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/TradeGoods.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/TravelScreenService.h"

#include <algorithm>

namespace {

// Cargo traded beyond this reads as "more than enough" from then on.
constexpr int32_t CargoTradedCap = 100'000'000;

// Goods are numbered from 1, so 0 and negative scales fail here before they can index the hold,
// the names or the prices.
bool IsGood(int32_t good)
{
    return good >= 1 && good <= LastGood;
}

std::string Units(int32_t units)
{
    return std::to_string(units) + " units";
}

// Goods are sold only at a place that exists.
bool Market(const StoryEffectPlace& place)
{
    // The range tests must stay ahead of the table lookup: && stops at the first false one, so
    // Locations is not read with a number outside the galaxy.
    return place.system >= 1 && place.system <= LastSystem && place.location >= 1 && place.location <= LastLocation &&
           Locations[place.system][place.location][Loc::Exists] > 0;
}

// Moves `units` of the good from the hold into the market of the place; returns their value.
int64_t SellToMarket(const StoryEffectPlace& place, int32_t good, int32_t units)
{
    // The caller must have limited units to what is aboard, as nothing here keeps the hold from
    // going below zero.
    PlayerCargo[good] -= units;
    SatAddTo(LocationStock[place.system][place.location][good], units);
    // Widened before multiplying: 100,000 units at 50,000 each make 5,000,000,000, more than 32
    // bits hold.
    return static_cast<int64_t>(units) * LocationPrices[place.system][place.location][good];
}

void CountTradedCargo(int32_t units)
{
    // A total of 99,999,990 plus 20 units passes the cap and is stored as 100,000,001; exactly
    // 100,000,000 stays as it is. Later sales land on the same 100,000,001.
    Player[PlayerF::CargoTraded] = SatAdd(Player[PlayerF::CargoTraded], units);
    if (Player[PlayerF::CargoTraded] > CargoTradedCap) Player[PlayerF::CargoTraded] = CargoTradedCap + 1;
}

void ReportSale(const StoryEffectPlace& place, const std::string& what, int64_t value)
{
    // The credits paid and the sum in the message both come from this clamped value, so they agree
    // even for a huge sale.
    const int32_t credits = Clamp32(value);
    SatAddTo(Player[PlayerF::Credits], credits);
    DrawSystemView(0, PlayerShip[Ship::System]);
    ShellScreens().ShowLootMessage(place.picture, "You sell " + what + " for $" + FormatMoney(credits) + ".");
}

} // namespace

void GainStoryCargo(EffectValues values, const std::string& picture)
{
    const int32_t good = values.scale;
    if (!IsGood(good)) return;
    // A full hold takes nothing, and says so.
    const int32_t units = std::clamp(values.amount, 0, FreeCargoSpace());
    PlayerCargo[good] += units;
    DrawSystemView(0, PlayerShip[Ship::System]);
    ShellScreens().ShowPictureMessage(picture, GoodNames[good],
                                      "You receive " + Units(units) + " of " + GoodNames[good] + ".");
}

void LoseStoryCargo(EffectValues values, const std::string& picture)
{
    const int32_t good = values.scale;
    if (!IsGood(good)) return;
    // With 30 units asked and 12 aboard, 12 are lost. A negative amount or an empty hold gives no
    // units and ends below without a message.
    const int32_t units = std::min(values.amount, PlayerCargo[good]);
    if (units <= 0) return;
    PlayerCargo[good] -= units;
    DrawSystemView(0, PlayerShip[Ship::System]);
    ShellScreens().ShowPictureMessage(picture, GoodNames[good],
                                      "You lose " + Units(units) + " of " + GoodNames[good] + ".");
}

void LoseAllStoryCargo(const StoryEffectPlace& place)
{
    // Counted before the loop empties the hold, since the message needs the old total.
    const int32_t units = Clamp32(UsedCargoSpace());
    for (int32_t good = 1; good <= LastGood; ++good) PlayerCargo[good] = 0;
    DrawSystemView(0, PlayerShip[Ship::System]);
    if (units > 0)
        ShellScreens().ShowPictureMessage(place.picture, place.title,
                                          "You lose all your cargo (" + Units(units) + ").");
}

void SellStoryGoods(EffectValues values, const StoryEffectPlace& place)
{
    const int32_t good = values.scale;
    if (!Market(place) || !IsGood(good)) return;
    const int32_t units = std::min(values.amount, PlayerCargo[good]);
    if (units <= 0) return;
    const int64_t value = SellToMarket(place, good, units);
    CountTradedCargo(units);
    ReportSale(place, Units(units) + " of " + GoodNames[good], value);
}

void SellAllStoryGoods(const StoryEffectPlace& place)
{
    if (!Market(place)) return;
    int64_t value = 0;
    int32_t units = 0;
    for (int32_t good = 1; good <= LastGood; ++good) {
        // Copied first, because SellToMarket lowers PlayerCargo while the count is still needed
        // for the total.
        const int32_t aboard = PlayerCargo[good];
        if (aboard <= 0) continue;
        value += SellToMarket(place, good, aboard);
        units = SatAdd(units, aboard);
    }
    // With nothing aboard, neither the traded total nor the credits change and no message appears.
    if (units <= 0) return;
    CountTradedCargo(units);
    ReportSale(place, "all goods in your cargo bay (" + Units(units) + ")", value);
}
