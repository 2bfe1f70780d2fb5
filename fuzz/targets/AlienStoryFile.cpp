// The reader of the texts of the alien story line, small enough for an input to fill.
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "state/DataFiles.h"

#include <cstdlib>

VIZIZIDE_FUZZ_TARGET(AlienStoryFile)
{
    const std::filesystem::path file = WriteScratchFile("DLC_AlienStoryLine.vgx", data, size);
    const DataFileStatus status = LoadAlienStoryTexts(file);
    if (!status.Ok() && status.error.find(file.string()) == std::string::npos) std::abort();  // unexplained
    return 0;
}
