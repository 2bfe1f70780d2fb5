#include "support/RunRecords.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

bool UsingBuildDataFolder()
{
    const char* folder = std::getenv("VIZIZIDE_DATA");
    std::error_code error;
    return folder && std::filesystem::equivalent(folder, VIZIZIDE_GAMEDATA_DIR, error);
}

void AppendRecordLine(const std::filesystem::path& file, const std::string& line)
{
    const int handle = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (handle < 0) return;
    // One write of the whole line: O_APPEND keeps lines of processes writing at once apart.
    [[maybe_unused]] const ssize_t written = write(handle, line.data(), line.size());
    close(handle);
}
