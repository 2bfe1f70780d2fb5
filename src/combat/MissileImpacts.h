// What missiles do at the start of a turn: the volleys of both sides in flight move closer, may
// detonate early and hit, and a cruise missile strikes once its time has come.
#pragma once

// The player's volley, then the enemy's.
void ResolveMissileVolleys();
// A cruise missile enemy hits the player's ship with overwhelming force from turn 6 on.
void ResolveCruiseMissile();
