// The ship's log of the travel screen: the newest news headlines with the day each began, newest
// first, under a heading with today's star date. Each layout shows as many of the twenty news
// items as it has lines.
#pragma once

#include <cstdint>
#include <string>

// The year, a point and the day of the year, as "2496.5".
std::string StarDate(int32_t day);
// Log line of news item 1..20: "<star date> - <headline>", or a single blank for an empty slot.
std::string ShipLogLine(int32_t item);
// "Ship´s log - Star date: " and today's star date.
std::string ShipLogHeading();
