// The end of a ship combat by destruction. The announcements, medals, fame and loot come with the
// combat itself.
#pragma once

// Ends the combat once a side's shields are gone (0 or below), the enemy's tested first: that
// side's ship leaves play and the combat screen in use closes. Does nothing unless both ships are
// in play.
void ResolveCombatEnd();
