#include "state/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

std::string ReadFileStart(const std::filesystem::path& path, size_t maxBytes, FileBytes& bytes)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return SystemError(path, errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return SystemError(path, errno);
    if (!S_ISREG(status.st_mode)) return SystemError(path, EISDIR);

    size_t wanted = std::min(maxBytes, static_cast<size_t>(status.st_size));
    bytes.data.reset(new char[wanted]);
    bytes.size = 0;
    while (bytes.size < wanted) {
        ssize_t got = ::read(file.Get(), bytes.data.get() + bytes.size, wanted - bytes.size);
        if (got < 0) {
            if (errno == EINTR) continue;
            return SystemError(path, errno);
        }
        if (got == 0) break;  // the file shrank meanwhile
        bytes.size += static_cast<size_t>(got);
    }
    return "";
}

FileReplacement::FileReplacement(const std::filesystem::path& target)
    : target_(target), temporary_(target.string() + ".XXXXXX")
{
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
        error_ = SystemError(target_, errno);
        return;
    }
    if (::fchmod(fd_, 0644) != 0) Fail(errno);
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
    if (closed != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
        return error_;
    }
    // Make the rename itself durable; a folder that cannot be synced does not undo the save.
    std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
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
