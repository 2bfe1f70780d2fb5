// Runs the program: opens the background window and the message loop until it closes.
#pragma once

int RunApplication(int argc, char** argv);
