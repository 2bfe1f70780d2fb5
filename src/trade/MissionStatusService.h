// The movable mission status window as the rules reach it. A plain service header: the form lives
// in trade/Screen_MissionScreenMoveable.h.
#pragma once

void HideMissionStatusWindow();
bool MissionStatusWindowVisible();
