// Crew hiring as the spaceport bar and the pirate outpost open it, and the words about each kind
// of crew that the crew combat screen shows too. A plain service header: the form lives in
// crew/Screen_CrewHiring.h.
#pragma once

#include <cstdint>

// The kinds as the hiring screen numbers them (not in the order of the ship record's fields).
namespace CrewKind {
inline constexpr int32_t Crewmen = 1;
inline constexpr int32_t Officers = 2;
inline constexpr int32_t Pirates = 3;
inline constexpr int32_t Marines = 4;
inline constexpr int32_t BattleDroids = 5;
inline constexpr int32_t Count = 5;
} // namespace CrewKind

// Fills the screen and shows it modally; the opener plays its button sound first.
void ShowCrewHiring();
// The information box about a kind of crew.
void ShowCrewKindInfo(int32_t kind);
