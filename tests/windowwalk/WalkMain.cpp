// The game as it ships, with the real-window walk (windowwalk/WindowWalk.h) playing it: started by
// the real-window test under a virtual X server with the folder for what the walk saw.
#include "shell/Screen_Startup.h"
#include "windowwalk/WindowWalk.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER (where the walk keeps what it saw)\n", argv[0]);
        return 2;
    }
    StartWindowWalk(argv[1]);
    return ProgramMain();
}
