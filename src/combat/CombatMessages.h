// The messages of a ship combat: each is shown on its side's panel of the combat screen and
// written to the combat log as one line, the log prefix ("Missile hit - ") followed by the text.
#pragma once

#include <string>

// The player's deeds and hits, on the player's panel, in the player's colour.
void PostPlayerMessage(const std::string& topic, const std::string& text, const std::string& logPrefix);
// What the enemy or the surroundings do, on the enemy's panel, in the enemy's colour. The panel's
// timer resumes an enemy turn that waits for it.
void PostEnemyMessage(const std::string& topic, const std::string& text, const std::string& logPrefix);
