// The family of message boxes as forms, for the screens that lay out a box by hand. Rules and most
// screens use the routines of shell/MessageBoxService.h instead. Filling a box by hand:
//   1. fill the box's controls (every control the message relies on: a box keeps what the last
//      caller put into it);
//   2. for a question, set its answer integer to 0, and on FMessage2 enable both option captions
//      or disable the one that is not available (with the caption "N/A");
//   3. ShowModal() (a caller that may find FBlindMessage3 still up hides it first);
//   4. read the answer: 1 the first button (yes), 2 the second (no).
#pragma once

#include "shell/Screen_BlindMessage3.h"
#include "shell/Screen_Message1.h"
#include "shell/Screen_Message10.h"
#include "shell/Screen_Message2.h"
#include "shell/Screen_Message3.h"
#include "shell/Screen_Message4.h"
#include "shell/Screen_Message5.h"
#include "shell/Screen_Message6.h"
#include "shell/Screen_Message7.h"
#include "shell/Screen_Message8.h"

#include <cstdint>

// The answers of the question boxes; 0 while there is none.
extern int32_t Message2Answer;
extern int32_t Message4Answer;
extern int32_t Message10Answer;

// Creates the one instance of every box, once, at start-up (a fresh program's, in a test). The
// boxes live as long as the program; they and the saved-game dialog stand behind the rules' calls
// of shell/MessageBoxService.h from then on.
void CreateMessageBoxes();
