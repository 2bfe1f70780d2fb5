/*
 * Four empty functions: calling them changes nothing.
 */
#include "combat/TurnStartEvents.h"
void ResolveMissileVolleys() {}
void ResolveCruiseMissile() {}
void ResolveReinforcements() {}
void ResolveEventHazards() {}
