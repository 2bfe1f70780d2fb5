// The end of a ship combat by destruction: the victory with its medals, experience and loot, or
// the loss of the player's ship. Escapes and captures end a combat elsewhere.
#pragma once

#include <cstdint>

// Decides the combat once a side's shields are gone (0 or below), the enemy's tested first, and
// closes the combat screen in use. Does nothing unless both ships are in play, so a second call
// after the decision changes nothing. Early in the tutorial the player's shields are refilled
// instead and the combat goes on.
void ResolveCombatEnd();

// The medals of a victory over the enemy ship: the silver star for a bigger ship of another
// faction beaten without a special event, the gold star for the first starbase.
void AwardVictoryMedals();

// The loot of a destroyed enemy, before it is paid: units taken, units left behind for want of
// room, and their worth in credits.
struct CombatLoot {
    int32_t units = 0;
    int32_t leftBehind = 0;
    int32_t value = 0;
};
// Takes as many of `units` as the hold has room for and draws what they sell for.
CombatLoot StowLoot(int32_t units);
// Pays the loot's worth at once (the goods never enter the hold) and shows the loot message.
void PayLoot(const CombatLoot& loot);
// Draws the loot of the enemy ship just destroyed: half its cargo space or more, halved unless a
// civilian was attacked from the ship sensors, and never more than the hold has room for. Shows
// the valuable-cargo and treasure-fleet boxes and writes the treasure-fleet news as it goes.
CombatLoot DrawCombatLoot();
