/*
 * Formats game days as star dates and builds the log's heading and lines from them.
 */
#include "travel/ShipLogText.h"

#include "state/Variables.h"
#include "state/records/NewsRecord.h"

namespace {
constexpr int32_t DaysPerYear = 360;
}

std::string StarDate(int32_t day)
{
    // Day 725 gives BaseYear + 2 and day 5; the first day of a year is 0.
    return std::to_string(day / DaysPerYear + BaseYear) + "." + std::to_string(day % DaysPerYear);
}

std::string ShipLogLine(int32_t item)
{
    if (item < 1 || item > LastNewsItem || NewsItems[item][News::Present] < 1) return " ";
    return StarDate(NewsItems[item][News::Day]) + " - " + NewsHeadlines[item];
}

std::string ShipLogHeading()
{
    return "Ship´s log - Star date: " + StarDate(GameDate);
}
