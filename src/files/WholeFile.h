// Crash-safe whole-file writes for the files the player keeps (saved games, settings) and those the
// game keeps for itself in the cache folder. Errors come back as the system's text, never as
// exceptions. FileReader reads one in pieces, through files/RegularFile.h.
#pragma once

#include "files/RegularFile.h"

#include <cstddef>
#include <filesystem>
#include <string>

// A regular file read from its start in pieces (a pipe, a device or a folder is refused). Errors
// are the system's text naming the file.
class FileReader {
public:
    explicit FileReader(const std::filesystem::path& path);

    const std::string& Error() const { return error_; }  // "" while all is well
    size_t Size() const { return size_; }                // as the file was opened
    // Fills up to `size` bytes; fewer only at the file's end or after an error.
    size_t Read(char* into, size_t size);

private:
    RegularFile file_;
    size_t size_;
    std::string error_;
};

// Writes a new version of a file beside it and, on Commit, flushes it to the disk and renames it
// over the target, so the old file stays whole until the new one is complete. The new version keeps
// the old one's permissions; a target that is a symbolic link has the file it names replaced, or,
// with Links::NotFollowed, is replaced itself by the new file (the file it names left as it is); a
// target the user may not write, or that is no regular file, is refused. The new version is written
// under a hidden name of files/ReplacementNames.h; only a process killed half-way leaves it behind,
// for the next start's clean-up. Errors are the system's text naming the file; after an error, or
// without Commit, the target is left as it was.
class FileReplacement {
public:
    explicit FileReplacement(const std::filesystem::path& target, Links links = Links::Followed);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void Write(const char* data, size_t size);  // after an error, does nothing
    std::string Commit();                       // "" on success
private:
    void Abandon();  // removes the temporary file
    void Fail(int error);
    std::filesystem::path target_;  // as the caller named it, for the messages
    std::filesystem::path file_;    // the file that is replaced
    std::string temporary_;
    int fd_ = -1;
    std::string error_;
};

// The whole file in one go, through a FileReplacement.
std::string ReplaceFile(const std::filesystem::path& target, const char* data, size_t size);
