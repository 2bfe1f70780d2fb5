// Reading the files that come from outside the program: data files, saved games, settings,
// pictures, music and sounds. Only a regular file is opened. A pipe, socket, device or folder under
// the file's name is refused at once: opening a pipe waits for a writer that may never come, and a
// device may never end. Errors come back as the system's text naming the file, never as exceptions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// What a symbolic link under a file's name stands for: the file it names (a player may keep a saved
// game elsewhere and link it), or nothing (the game's own disposable copies in its cache folder: a
// link there is not read through, and writing the file replaces the link itself).
enum class Links { Followed, NotFollowed };

// A regular file open for reading, closed with the object.
class RegularFile {
public:
    explicit RegularFile(const std::filesystem::path& path, Links links = Links::Followed);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // "" while open; else why it is not, naming the file.
    const std::string& Error() const { return error_; }
    const std::filesystem::path& Path() const { return path_; }
    // The size when it was opened.
    uint64_t Size() const { return size_; }
    int Descriptor() const { return fd_; }
    // Reads that many bytes from that offset, whatever the current position; false when the file
    // ends before or cannot be read.
    bool ReadAt(void* into, size_t bytes, uint64_t at) const;
    // Hands the file over as a stdio stream that the caller closes; nullptr when it is not open.
    std::FILE* ReleaseAsStream();

private:
    std::filesystem::path path_;
    int fd_ = -1;
    uint64_t size_ = 0;
    std::string error_;

    void Refuse(const char* reason);
};

struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

// Reads at most maxBytes from the start of the file into `bytes` (fewer when the file is
// shorter). Returns "" on success, else the error naming the file.
std::string ReadFileStart(const std::filesystem::path& path, size_t maxBytes, FileBytes& bytes);
// The whole file; one larger than maxBytes is refused unread.
std::string ReadWholeFile(const std::filesystem::path& path, size_t maxBytes, FileBytes& bytes);
