/*
 * Reads the galaxy tables and the player's ship and turns them into the pictures and texts of the
 * map, without changing any of them. System and faction numbers are tested before they are used as
 * indexes, and a bad one gives an empty or unknown answer instead of a failed lookup.
 */
#include "trade/GalaxyFigures.h"

#include "state/FactionLogo.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

namespace {

// Blips by owner faction 1..5.
constexpr const char* BlipPictures[] = {"", "GalaxyMapBlip_Fed.jpg", "GalaxyMapBlip_OuterR.jpg",
                                        "GalaxyMapBlip_Coal.jpg", "GalaxyMapBlip_Dedivez.jpg",
                                        "GalaxyMapBlip_PirateEmpire.jpg"};
constexpr const char* SiegePicture = "Battleicon.jpg";

bool ValidSystem(int32_t system)
{
    return system >= 1 && system < SystemSlots;
}

// Unlike systems, factions may have the number 0.
bool ValidFaction(int32_t faction)
{
    return faction >= 0 && faction < FactionSlots;
}

// The range test must come first, as it guards the table lookup behind it.
bool FactionExists(int32_t faction)
{
    return ValidFaction(faction) && Factions[faction][Fac::Exists] > 0;
}

} // namespace

bool IsHostileSystem(int32_t system)
{
    if (!ValidSystem(system)) return false;
    const int32_t owner = StarSystems[system][Sys::Owner];
    const int32_t player = Player[PlayerF::Faction];
    // The war is read from the owner's row, in the column for the player's faction. Both existence
    // tests stand before it because they also prove that row and column are in range.
    return FactionExists(owner) && FactionExists(player) && Factions[owner][Fac::AtWar(player)] > 0;
}

std::string GalaxyBlipPicture(int32_t system)
{
    if (!ValidSystem(system)) return "";
    // The siege is tested before the owner, so a sieged system shows the battle icon even when its
    // owner has no blip.
    if (StarSystems[system][Sys::Sieged] == 1) return SiegePicture;
    const int32_t owner = StarSystems[system][Sys::Owner];
    return owner >= Fac::Federation && owner <= Fac::OwnFaction ? BlipPictures[owner] : "";
}

std::string KnownPriceText(int32_t system, int32_t good)
{
    if (!ValidSystem(system) || good < 1 || good >= GoodSlots || PricesKnownSystems[system] <= 0) return "$ ?";
    return "$ " + std::to_string(KnownPrices[system][good]);
}

// With a capacity of 50 and 38 units aboard the text is "12/50"; with 55 aboard it is "-5/50".
std::string FreeCargoText()
{
    const int32_t capacity = PlayerShip[Ship::CargoCapacity];
    int64_t used = 0;
    for (int32_t good = 1; good < GoodSlots; ++good) used += PlayerCargo[good];
    return std::to_string(capacity - used) + "/" + std::to_string(capacity);
}

TargetText DescribeGalaxySystem(int32_t system)
{
    TargetText text;
    if (!ValidSystem(system)) return text;
    const int32_t owner = StarSystems[system][Sys::Owner];
    const int32_t kind = StarSystems[system][Sys::Type];
    text.name = SystemNames[system][Sys::TextName];
    text.description = SystemNames[system][Sys::TextDescription];
    // An owner out of range leaves the caption without a name and the picture as TargetText sets
    // it up.
    if (ValidFaction(owner)) {
        text.faction = "Faction: " + FactionNames[owner][Fac::TextShortName];
        text.picture = FactionLogoPicture(owner);
    } else {
        text.faction = "Faction: ";
    }
    // System classes share their words with the planets of that class.
    if (kind >= Sys::Agricultural && kind <= Sys::Capital) text.classLine = LocationClassText(kind);
    return text;
}
