// The pirate hideout screen as the world rules reach it. A plain service header, implemented by
// the screen's unit.
#pragma once

bool PirateHideoutScreenVisible();
