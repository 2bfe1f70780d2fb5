// A flight of the player's ship inside its system as the rules decide it: whether it starts and how
// many days it takes, and what each of its days brings. The flight window (travel/Screen_FlyTo.h)
// paces the days on its timer, counts them down and runs the arrival (travel/Arrival.h) at the end.
#pragma once

#include <cstdint>
#include <optional>

// A flight to location SelectedLocation, refused during the tutorial's first steps, or with
// `toSpawn` to the hidden location slot -SelectedLocation. An under-crewed ship flies (slower) only
// when the player says so. Returns the flight's days, with no encounter counted in it yet; none
// when there is no flight.
std::optional<int32_t> PlanInSystemFlight(bool toSpawn);

// One day of a flight: the galaxy's day step, the day's hostile encounter and, with the ship still
// in play, a patrol's routine scan for prohibited goods.
void PassFlightDay();
// The ship was lost during the day: the flight ends at once, at its target.
bool FlightCutShort();

// What a tick of the flight window's day timer brought. The window counts the days itself: the day's
// events may start a flight anew, which sets its count again.
struct FlightDay {
    bool gameEnded = false;  // the game was over before it: no day passed, the window closes
    bool shipLost = false;   // the flight ends at once, at its target, as when its days run out
};
// The flight's next day, unless the game is over.
FlightDay FlyOneDay();
