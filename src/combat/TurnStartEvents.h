// SCAFFOLD until the impacts and hazards land.
#pragma once
void ResolveMissileVolleys();
void ResolveCruiseMissile();
void ResolveReinforcements();
void ResolveEventHazards();
