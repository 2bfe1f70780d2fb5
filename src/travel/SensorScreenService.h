// What the sensor rules ask of the ship sensors screen. A plain service header: the form lives in
// Screen_Radar.h.
#pragma once

// Shows, hides and colours the blips of the ten contacts (and their labels in the mode for the
// visually impaired), the selected contact in its own colour.
void PlaceRadarBlips();
