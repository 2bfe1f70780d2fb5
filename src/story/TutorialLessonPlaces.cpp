/*
 * Maps a star system to the location where the lesson sells, with 0 for an unlisted system, which
 * LessonSellingPlace alone replaces by a default location.
 */
#include "story/TutorialLessonPlaces.h"

#include "state/Variables.h"
#include "state/records/ShipRecord.h"

namespace {
constexpr int32_t DefaultSellingLocation = 3;
}

int32_t LessonSellingLocation(int32_t system)
{
    switch (system) {
    case 1:
    case 16:
    case 30: return 3;
    case 12: return 7;
    case 13: return 6;
    default: return 0;
    }
}

int32_t LessonSellingPlace()
{
    const int32_t known = LessonSellingLocation(PlayerShip[Ship::System]);
    return known > 0 ? known : DefaultSellingLocation;
}
