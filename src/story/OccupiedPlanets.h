// "Explore" on planets of the player's own empire and on planets taken in the war between the
// humans and the Dedivez: one short event on the story screen instead of the planet's own story.
#pragma once

// Plays the event for the ship's location; true when one of the event groups applied (then the
// planet screen shows nothing else for the exploration).
bool ExploreOccupiedPlanet();
