// How an accepted mission moves on once the player's ship may have reached one of its places: the
// nav points of the patrol-like missions, the fight at the target, the equipment some missions
// need, the planets an Analysis counts, and the mission's end with its reward and experience or
// its failure.
#pragma once

#include <cstdint>
#include <string>

// Moves the active mission on at the ship's place and re-places the mission cursor. Called when a
// flight ends with the ship in play, when the player leaves a planet for space, right after a
// mission is accepted while no planet screen is open, and when a story step ends a visit.
// Transport, Supply and Combat Transport end at the trade window, a Bounty or an Abduction when
// its ship is beaten; here they get no more than an arrival message.
void CheckMissionProgress();

// Ends the active mission as completed: its siege credit, the count of completed missions, the
// reward paid, the status window hidden, the message with `text` (followed by the reward as offered
// when `rewardShown`), the experience and its message; with `redrawStatusBars` the status bars are
// redrawn before that message.
void CompleteActiveMission(const std::string& text, bool rewardShown, int32_t experience, bool redrawStatusBars);
