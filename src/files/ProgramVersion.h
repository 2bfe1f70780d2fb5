// The program's version, as `vizizide5 --version` tells it; the files the game keeps for itself in
// the cache folder are made anew by another version.
#pragma once

#include <string>

// "0.9.0"
std::string ProgramVersion();
