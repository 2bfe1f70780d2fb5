// The window manager's close request on a screen that only its own buttons close (a new-captain
// screen, a box waiting for its answer, a fight) is not lost: the player is asked whether to leave
// the program, and a yes ends it in order, as SIGINT and SIGTERM do.
#pragma once

// Creates the question's box and takes the close requests; once, at start-up.
void InstallLeaveQuestion();
