// What the special event in force does each time the combat screen is arranged: it puts its
// counter skill on the bars, and in the first two turns (at the combat start and again at the start
// of turn 1) it weakens the enemy, calls its ambush or lends the player action points. The rules
// call it wherever the whole combat screen is drawn, right before the drawing.
#pragma once

void ApplySceneEventEffects();
