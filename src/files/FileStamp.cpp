/*
 * Takes size and modification time from one stat call, which follows symbolic links; 2 s and 5 ns
 * become 2000000005.
 */
#include "files/FileStamp.h"

#include <sys/stat.h>

namespace {
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileStamp{uint64_t(status.st_size),
                     int64_t(status.st_mtim.tv_sec) * NanosecondsPerSecond + status.st_mtim.tv_nsec};
}
