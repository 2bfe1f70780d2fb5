// Crew hiring as the spaceport bar and the pirate outpost open it, and the words about each kind
// of crew that the crew combat screen shows too. A plain service header: the form lives in
// crew/Screen_CrewHiring.h.
#pragma once

#include "crew/CrewHiring.h"

#include <cstdint>

// Fills the screen and shows it modally; the opener plays its button sound first.
void ShowCrewHiring();
// The information box about a kind of crew.
void ShowCrewKindInfo(int32_t kind);
