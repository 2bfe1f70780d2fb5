#include "files/WholeFile.h"

#include "files/ReplacementNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t NewFileMode = 0644;
constexpr mode_t AnyWritePermission = S_IWUSR | S_IWGRP | S_IWOTH;

std::string SystemError(const std::filesystem::path& path, int error)
{
    return path.string() + ": " + std::strerror(error);
}

// Closes a descriptor on every way out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
private:
    int fd_;
};

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A save through a symbolic link replaces the file the link names, not the link.
fs::path ResolvedTarget(const fs::path& target)
{
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(target, ec);
    return ec ? target : resolved;
}

// The permissions the replacement takes over from the existing file, or why it may not replace it:
// the error that opening it for writing would give, or that it is no regular file (a pipe or a
// device would be swapped for a file). The superuser may write any file, so a file that grants
// nobody write access counts as read-only for it as well. A link not followed is replaced as a new
// file is made.
std::string RefusedReplacement(const fs::path& file, Links links, mode_t& mode)
{
    mode = NewFileMode;
    struct stat status {};
    const int looked = links == Links::Followed ? ::stat(file.c_str(), &status) : ::lstat(file.c_str(), &status);
    if (looked != 0) return errno == ENOENT ? "" : std::strerror(errno);
    if (S_ISLNK(status.st_mode)) return "";
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    mode = status.st_mode & 07777;
    if (::access(file.c_str(), W_OK) != 0) return std::strerror(errno);
    return (mode & AnyWritePermission) == 0 ? std::strerror(EACCES) : "";
}

} // namespace

FileReader::FileReader(const std::filesystem::path& path)
    : file_(path), size_(static_cast<size_t>(file_.Size())), error_(file_.Error())
{
}

size_t FileReader::Read(char* into, size_t size)
{
    size_t filled = 0;
    while (error_.empty() && filled < size) {
        ssize_t got = ::read(file_.Descriptor(), into + filled, size - filled);
        if (got < 0) {
            if (errno != EINTR) error_ = SystemError(file_.Path(), errno);
            continue;
        }
        if (got == 0) break;  // the file ended, or shrank meanwhile
        filled += static_cast<size_t>(got);
    }
    return filled;
}

FileReplacement::FileReplacement(const std::filesystem::path& target, Links links)
    : target_(target), file_(links == Links::Followed ? ResolvedTarget(target) : target)
{
    mode_t mode = NewFileMode;
    if (std::string refused = RefusedReplacement(file_, links, mode); !refused.empty()) {
        error_ = target_.string() + ": " + refused;
        return;
    }
    temporary_ = ReplacementTemplate(file_);
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
        error_ = SystemError(target_, errno);
        return;
    }
    if (::fchmod(fd_, mode) != 0) Fail(errno);
}

FileReplacement::~FileReplacement()
{
    if (fd_ >= 0) Abandon();
}

void FileReplacement::Abandon()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
}

void FileReplacement::Fail(int error)
{
    if (error_.empty()) error_ = SystemError(target_, error);
    Abandon();
}

void FileReplacement::Write(const char* data, size_t size)
{
    if (fd_ >= 0 && !WriteAll(fd_, data, size)) Fail(errno);
}

std::string FileReplacement::Commit()
{
    if (fd_ < 0) return error_;
    if (::fsync(fd_) != 0) {
        Fail(errno);
        return error_;
    }
    int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 || ::rename(temporary_.c_str(), file_.c_str()) != 0) {
        Fail(errno);
        return error_;
    }
    // Make the rename itself durable; a folder that cannot be synced does not undo the save.
    fs::path folder = file_.parent_path().empty() ? "." : file_.parent_path();
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) ::fsync(directory.Get());
    return "";
}

std::string ReplaceFile(const std::filesystem::path& target, const char* data, size_t size)
{
    FileReplacement file(target);
    file.Write(data, size);
    return file.Commit();
}
