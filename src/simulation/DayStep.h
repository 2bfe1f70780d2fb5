// One game day for the whole galaxy. The only place where GameDate grows.
#pragma once

// Runs the day's steps in their fixed order; boxes may show in the middle of the day. Once a step
// ends the game, the rest of the day does not run.
void AdvanceDay();
