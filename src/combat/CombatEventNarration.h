// What a combat's special event tells the player: its icon, its explanation on the combat screen,
// and the paragraph that introduces it (an alert line, one blank, and a text about the event, told
// in the second person). Pure flavour: it changes nothing in the game.
#pragma once

#include <cstdint>
#include <string>

// Draws Random(5) for the speaker on ships of size 3 or more, then Random(25) for the alert line
// and Random(10) for the event text. An event type outside 1..12 gives the alert line and the
// blank alone.
std::string DescribeCombatEvent(int32_t eventType, int32_t playerShipSize);

// The icon and the explanation of special event `type` for the player's ship (a small ship's
// traitor is a computer virus); "" outside the event types.
std::string CombatEventPicture(int32_t type);
std::string ExplainCombatEvent(int32_t type);
