// The reader of a background story line, keeping the saved game's state texts as a load does.
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "state/DataFiles.h"

#include <cstdlib>

VIZIZIDE_FUZZ_TARGET(StoryFile)
{
    const std::filesystem::path file = WriteScratchFile("The Rezudari Guild.sbr", data, size);
    const DataFileStatus status = LoadBackgroundStoryFile(1, true, file);
    if (!status.Ok() && status.error.find(file.string()) == std::string::npos) std::abort();  // unexplained
    return 0;
}
