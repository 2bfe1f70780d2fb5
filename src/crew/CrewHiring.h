// Hiring and dismissing the crew of the player's ship one member at a time: what each kind costs,
// where it is sold, and why a hire is refused. The hiring screen (crew/Screen_CrewHiring.h) calls
// these for its buttons and shows the refusals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The kinds as the hiring screen numbers them (not in the order of the ship record's fields).
namespace CrewKind {
inline constexpr int32_t Crewmen = 1;
inline constexpr int32_t Officers = 2;
inline constexpr int32_t Pirates = 3;
inline constexpr int32_t Marines = 4;
inline constexpr int32_t BattleDroids = 5;
inline constexpr int32_t Count = 5;
} // namespace CrewKind

// Why the player cannot hire or dismiss: the information box the screen shows.
struct CrewHiringRefusal {
    std::string topic;
    std::string text;
};

// The ship record's field that counts the kind's crew, 1..5.
int32_t CrewKindField(int32_t kind);
// The price of one member; battle droids are not sold (they are captured in crew combat).
bool CrewKindSold(int32_t kind);
int32_t CrewKindPrice(int32_t kind);

// Why the kind cannot be hired where the ship lies: battle droids nowhere, pirates only at pirate
// hideouts, the others only at planets. None when it can.
std::optional<CrewHiringRefusal> CrewNotSoldHere(int32_t kind);
// Hires one member of a sold kind when a berth and the money are there: pays the price and redraws
// the status bars. Otherwise nothing changes and the refusal says why.
std::optional<CrewHiringRefusal> HireCrewMember(int32_t kind);
// Dismisses one member of the kind, with nothing refunded and even below the minimum crew;
// refused when there is none.
std::optional<CrewHiringRefusal> DismissCrewMember(int32_t kind);
