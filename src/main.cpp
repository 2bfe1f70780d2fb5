#include "files/Folders.h"
#include "platform/OpenAddress.h"
#include "shell/Screen_Startup.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* ManualFile = "Vizizide5_Manual.pdf";

// `vizizide5 --manual`, the second action of the desktop's menu entry: the manual from the data
// folder in the desktop's viewer, without starting the game.
int OpenManual()
{
    const std::optional<std::filesystem::path> manual = FindProgramFile(ManualFile);
    if (!manual) {
        std::fprintf(stderr, "vizizide5: the manual %s is not in the data folder %s\n", ManualFile,
                     ProgramFolder().c_str());
        return 1;
    }
    if (!OpenAddress(manual->string())) {
        std::fprintf(stderr, "vizizide5: cannot hand %s to the desktop's viewer\n", manual->c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--manual") == 0) return OpenManual();
    return ProgramMain();
}
