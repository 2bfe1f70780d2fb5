// For fuzz targets that play on a running game: the saved game of a new captain, made once per
// process. Loading it before each input puts the whole game state back, so that no input meets
// what the one before it left.
#pragma once

#include "files/RegularFile.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "state/Random.h"
#include "state/SaveGame.h"
#include "state/SaveGameFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

inline constexpr uint64_t FuzzSeed = 7;

inline FileBytes& NewGameFile()
{
    static FileBytes base = [] {
        CreateMessageBoxes();
        SeedRandom(FuzzSeed);
        if (!StartNewGameHeadless({}).Ok()) {
            std::fprintf(stderr, "the data files are missing; set VIZIZIDE_DATA\n");
            std::abort();
        }
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("vizizide5-fuzz-" + std::to_string(::getpid()) + ".vg2");
        FileBytes bytes;
        if (!SaveGameToFile(file).ok || !ReadFileStart(file, SavedGameBytes, bytes).empty()) std::abort();
        std::filesystem::remove(file);
        return bytes;
    }();
    return base;
}
