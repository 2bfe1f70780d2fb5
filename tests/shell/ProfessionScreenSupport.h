// Opening the profession screen as the new-game flows do, for the profession screen tests.
#pragma once

#include "shell/ShellTestSupport.h"

#include <cstdint>

// Clears the game, stores the faction chosen on the faction screen and prepares the profession
// screen the way the start menu's flows open it: profession 1 preselected, its logo selected and
// the close lock shut. Does not show it.
void PrepareProfessionScreenFor(int32_t faction);
// Shows the screen modally until the script has played (ending on "Continue").
void RunProfessionScreen(ScriptedEventSource& script);
// Shows the screen without a modal loop of its own and plays the script, so that a box it opens
// meets an empty script and a box recorder answers it.
void PlayWithProfessionScreenShown(ScriptedEventSource& script);
