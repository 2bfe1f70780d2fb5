// Acting on the place where the ship is: landing on a planet (or raiding it, sneaking in, or the patrol that
// catches the player trying), the refusals of asteroids, enemy and rebel planets, the jump through
// a wormhole, and the pirate hideout's chance for its story events.
#pragma once

// Acts on SelectedLocation of SelectedSystem, which the callers have made the ship's place and
// system. Nothing happens with no location (0) or a hidden location selected.
void ActOnSelectedLocation();
