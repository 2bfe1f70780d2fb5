// The families of the player's combat skills, one unit each, that ResolvePlayerAction hands a skill
// to. Each performs its skill or refuses it by the frame's conventions (PlayerActionFrame.h); the
// common tail after it is ResolvePlayerAction's.
#pragma once

#include <cstdint>

// "Fire guns", "Focus beam", "Scattergun", "Exploit", "Exploit II", "Focus beam II".
void ResolveGunAttack(int32_t skill);
// Missiles, ECM and the launched wings.
void ResolveMissileAction(int32_t skill);
// The skills whose activation occupies an effect slot.
void ResolveEffectSkill(int32_t skill);
// Shield, action-point and skill-bar skills.
void ResolveShieldAndBarSkill(int32_t skill);
// Escapes, robbery and the skills that counter a combat event.
void ResolveEscapeOrEventSkill(int32_t skill);
// "Ramming" and "Ramming II".
void ResolveRamming(int32_t skill);
// "Boarding ship" and the passive "Short circuit".
void ResolveBoarding(int32_t skill);
// The ship's special ability.
void ResolveShipSpecialAbility();
