// What every action of the player's ship does alike: a refusal in the information box with its
// log line, the action points checked and paid, effects used up, the player's message panel, and
// the way out of a fight that leaves both ships in play.
#pragma once

#include <cstdint>
#include <string>

// The information box with `topic` and `reason`, then the log line `logPrefix` + `reason`.
void RefusePlayerAction(const std::string& topic, const std::string& reason, const std::string& logPrefix);
// The box that an effect already active refuses its skill with, and its log line.
void RefuseAlreadyActive(const std::string& logPrefix);
// The box that tells the player the action points do not cover an action.
void ShowNotEnoughAp();
// Pays `cost` of the player's action points; when they do not cover it, ShowNotEnoughAp and false.
bool PayPlayerActionPoints(int32_t cost);
// Uses up an active effect of that side (its slot is freed) and redraws the effect icons.
void ConsumePlayerEffect(int32_t skill);
void ConsumeEnemyEffect(int32_t skill);
// The picture message with the player's own ship in its scene.
void ShowOwnShipMessage(const std::string& topic, const std::string& text);
// The player ends the fight with both ships still in play (an escape, a robbery): no turn of
// either side follows, and the combat screen in use closes.
void LeaveCombat();
