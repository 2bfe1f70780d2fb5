#include "state/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A replacement is written to "<folder>/.<name>.saving-XXXXXX": hidden, and never matching a
// pattern of the game's own files.
constexpr const char* TemporaryMarker = ".saving-";
constexpr const char* TemporaryUnique = "XXXXXX";
constexpr mode_t NewFileMode = 0644;
constexpr mode_t AnyWritePermission = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr int TemporaryAttempts = 4;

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

std::string TemporaryTemplate(const fs::path& file)
{
    return (file.parent_path() / ("." + file.filename().string() + TemporaryMarker + TemporaryUnique)).string();
}

bool IsTemporaryName(const std::string& name)
{
    const size_t marker = name.rfind(TemporaryMarker);
    return name.size() > 1 && name[0] == '.' && marker != std::string::npos &&
           name.size() - marker == std::strlen(TemporaryMarker) + std::strlen(TemporaryUnique);
}

// A save through a symbolic link replaces the file the link names, not the link.
fs::path ResolvedTarget(const fs::path& target)
{
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(target, ec);
    return ec ? target : resolved;
}

// The permissions the replacement takes over from the existing file, or the error that opening it
// for writing would give. The superuser may write any file, so a file that grants nobody write
// access counts as read-only for it as well.
int ReplacementMode(const fs::path& file, mode_t& mode)
{
    mode = NewFileMode;
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    mode = status.st_mode & 07777;
    if (::access(file.c_str(), W_OK) != 0) return errno;
    return (mode & AnyWritePermission) == 0 ? EACCES : 0;
}

} // namespace

// A writer holds a lock on its temporary file until it is renamed or removed, so a temporary file
// that nobody holds was left by a save that died half-way.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTemporaryName(it->path().filename().string())) continue;
        Descriptor file(::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (file.Get() >= 0 && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) ::unlink(it->path().c_str());
    }
}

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

FileReplacement::FileReplacement(const std::filesystem::path& target)
    : target_(target), file_(ResolvedTarget(target))
{
    mode_t mode = NewFileMode;
    if (int refused = ReplacementMode(file_, mode); refused != 0) {
        error_ = SystemError(target_, refused);
        return;
    }
    RemoveAbandonedTemporaries(file_.parent_path());
    for (int attempt = 0; attempt < TemporaryAttempts && fd_ < 0; ++attempt) {
        temporary_ = TemporaryTemplate(file_);
        fd_ = ::mkstemp(temporary_.data());
        if (fd_ < 0) {
            error_ = SystemError(target_, errno);
            return;
        }
        // Another game's clean-up may have taken the file between its creation and the lock.
        struct stat status {};
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd_, &status) != 0 || status.st_nlink == 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    if (fd_ < 0) {
        error_ = SystemError(target_, EAGAIN);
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
