// What a new captain starts with, by profession and race: the combat skills that go on the skill
// bar, the non-combat abilities, and the start ship of the profession in each faction.
#pragma once

#include <array>
#include <cstdint>

namespace Profession {
inline constexpr int32_t FleetTrader = 1;
inline constexpr int32_t FreeTrader = 2;
inline constexpr int32_t FleetOfficer = 3;
inline constexpr int32_t BountyHunter = 4;
inline constexpr int32_t Drosker = 5;
inline constexpr int32_t Pirate = 6;
inline constexpr int32_t First = FleetTrader;
inline constexpr int32_t Last = Pirate;
} // namespace Profession

// Lists end at the first 0.
struct ProfessionStart {
    std::array<int32_t, 4> barSkills;  // in the order they go on the bar
    std::array<int32_t, 3> abilities;
};

// The start skills and abilities of a profession for a human captain or a captain of the alien
// race; all 0 for a profession outside 1..6.
const ProfessionStart& GetProfessionStart(int32_t profession, bool alienRace);

// The combat skills every new captain learns; they are not put on the bar.
const std::array<int32_t, 15>& CommonStartSkills();

// The class of the start ship that the profession screen shows for a profession and a faction
// 1..4; 0 outside.
int32_t GetStartShipClass(int32_t profession, int32_t faction);
