// The offer rule of the equipment screen: which items of an equipment category a shipyard offers
// for the player's ship, by its size class. The first offer of each category is also the standard
// equipment that every new ship is fitted with.
#pragma once

#include <array>
#include <cstdint>

namespace EquipmentCategory {
inline constexpr int32_t Guns = 1;
inline constexpr int32_t Missiles = 2;
inline constexpr int32_t Engine = 3;
inline constexpr int32_t CargoUpgrade = 4;
inline constexpr int32_t Targeting = 5;
inline constexpr int32_t Ecm = 6;
inline constexpr int32_t First = Guns;
inline constexpr int32_t Last = Ecm;
} // namespace EquipmentCategory

inline constexpr int32_t UpgradeOptionCount = 5;
inline constexpr int32_t NoUpgradeOption = -1;  // only the fifth option is ever empty

using UpgradeOptions = std::array<int32_t, UpgradeOptionCount>;

// The items offered as options 1..5 in a category for the player's ship (PlayerShip field 2). A
// ship outside size classes 1..5 gets 0, 1, 2, 3 and no fifth item; so does a category outside
// 1..6. The hyperspace engine is the fifth engine only where the Dedivez rule the ship's system.
UpgradeOptions GetUpgradeOptions(int32_t category);
// The same for a ship of that size class, in a system where the Dedivez rule or not.
UpgradeOptions GetUpgradeOptionsForSize(int32_t category, int32_t sizeClass, bool dedivezRule);

// The ship field that holds the fitted item of a category; 0 outside 1..6.
int32_t EquipmentField(int32_t category);

// Fits the player's ship with the first offered item of every category.
void FitStandardEquipment();
