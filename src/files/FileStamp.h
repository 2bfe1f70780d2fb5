// What tells one version of a file from another without reading it: its size and its time of
// change. A cache made from a file keeps its stamp and is passed over once the file's differs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

struct FileStamp {
    uint64_t bytes = 0;
    int64_t changed = 0;  // nanoseconds since the epoch

    bool operator==(const FileStamp& other) const { return bytes == other.bytes && changed == other.changed; }
};

// The stamp of a regular file; nullopt when there is none or it cannot be looked at.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);
