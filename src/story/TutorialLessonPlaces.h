// Where the tutorial's trade and mission lessons happen in the start system: the place that buys
// the lesson's Supplies dear and the sun that the prepared mission leads to. The lessons' screens
// ask, and so does a flight's arrival, which ends the lesson's flights.
#pragma once

#include <cstdint>

inline constexpr int32_t LessonSupplies = 1;  // the good the trade lesson buys and sells
inline constexpr int32_t LessonDearSuppliesPrice = 150;
inline constexpr int32_t LessonSunLocation = 1;

// The place of each start system where the lesson's Supplies sell dear, 0 in any other system.
int32_t LessonSellingLocation(int32_t system);
// Where the lesson sells its Supplies in the ship's system; a system it does not know sells at its
// third place, but the arrival there does not end the step.
int32_t LessonSellingPlace();
