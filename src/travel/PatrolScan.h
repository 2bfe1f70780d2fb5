// Patrols that stop the ship: the routine scan for prohibited goods, on every flight day and on
// arrival, and the patrol ship that fights a captain caught where he is wanted.
#pragma once

#include <cstdint>

// Rolls Random(die) against the scan chance at the ship's place (a planet or wormhole of the ship's
// system, not of the player's own faction) while prohibited goods are aboard. A find flags the
// player with the place's owner, tells him, on flight days (`hideoutTip`) reveals the system's
// pirate hideouts the first time, and sends a police ship. True when the patrol found the goods.
bool PatrolContrabandScan(int32_t die, bool hideoutTip);

// Which absent hideouts a reveal brings: those never revealed (a tip), or every one, also one that
// was revealed once and is gone again (a story's knowledge).
enum class AbsentHideouts { NeverRevealed, All };
// Reveals the pirate hideouts of the system that are absent, of that sort; how many there were.
int32_t RevealHiddenHideouts(int32_t system, AbsentHideouts which = AbsentHideouts::NeverRevealed);
// The first time the player is flagged criminal, his computer tells him of the pirate hideouts of
// the ship's system, where he can wait the flag out (the message comes even when there are none).
void GiveFirstHideoutTip();

// A military ship of the system's owner attacks the player: `larger` draws only ships bigger than
// the player's; its level is drawn below `levels` once its class is drawn (level 0 when `levels` is
// 0); `tractorBeam` gives it the tractor beam. Runs the encounter and ends the game when the ship is
// lost with no life left.
void FightSystemPatrol(bool larger, int32_t levels, bool tractorBeam);
