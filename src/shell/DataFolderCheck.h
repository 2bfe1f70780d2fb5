// The check of the data folder before anything else starts: without the campaign file no game can
// be started or loaded, and the player should learn so at once, not after the new captain's screens.
#pragma once

#include <string>

// What is wrong with the data folder, naming it; empty when it holds the campaign file.
std::string DataFolderProblem();
