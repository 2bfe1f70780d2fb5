// The enemy's missile actions: firing a volley, its ECM against the player's volley, and its
// interceptors against the player's bombers or volley.
#pragma once

// "Fire missiles": a volley on its way to the player's ship, with its impact turn and reload.
void EnemyFireMissiles();
// "ECM": an attempt to mislead the player's volley in flight.
void EnemyEcm();
// "Launch interceptor": against the player's bombers, or a volley about to hit.
void EnemyLaunchInterceptor();
