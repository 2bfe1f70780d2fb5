// The reader of the campaign file (5.7 million lines: an input mostly meets a file that ends early, or a line that is no number).
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "state/DataFiles.h"

#include <cstdlib>

VIZIZIDE_FUZZ_TARGET(CampaignFile)
{
    const std::filesystem::path file = WriteScratchFile("TheOstrand.vgx", data, size);
    const DataFileStatus status = LoadCampaignFile(file);
    if (!status.Ok() && status.error.find(file.string()) == std::string::npos) std::abort();  // unexplained
    return 0;
}
