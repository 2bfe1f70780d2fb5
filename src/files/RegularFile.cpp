/*
 * Opens a path first and judges it afterwards by fstat on the descriptor, so type and size belong
 * to the very file that is read. Refuse turns a failure into a closed descriptor and a message,
 * which the whole-file and file-start readers return as their result. Those two advance the
 * descriptor's position, whereas ReadAt leaves it alone.
 */
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::RegularFile(const std::filesystem::path& path, Links links) : path_(path)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer; on a regular file it changes nothing.
    const int notThroughLink = links == Links::NotFollowed ? O_NOFOLLOW : 0;
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | notThroughLink);
    struct stat status {};
    // A failed open ends the test, so errno is still its own; strerror reads it before Refuse
    // calls close, which could change it.
    if (fd_ < 0 || ::fstat(fd_, &status) != 0)
        Refuse(std::strerror(errno));
    else if (S_ISDIR(status.st_mode))
        Refuse(std::strerror(EISDIR));
    else if (!S_ISREG(status.st_mode))
        Refuse("not a regular file");
    else
        size_ = static_cast<uint64_t>(status.st_size);
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0) ::close(fd_);
}

void RegularFile::Refuse(const char* reason)
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    error_ = path_.string() + ": " + reason;
}

bool RegularFile::ReadAt(void* into, size_t bytes, uint64_t at) const
{
    for (size_t done = 0; done < bytes;) {
        const ssize_t got = ::pread(fd_, static_cast<char*>(into) + done, bytes - done, off_t(at + done));
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended early: with 10 bytes wanted and 6 left, the second pass gets 0
        // and the answer is false.
        if (got <= 0) return false;
        done += size_t(got);
    }
    return true;
}

std::FILE* RegularFile::ReleaseAsStream()
{
    if (fd_ < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd_, "rb");
    if (!stream) {
        Refuse(std::strerror(errno));
        return nullptr;
    }
    // The stream owns the descriptor now; kept here, it would be closed a second time by the
    // destructor.
    fd_ = -1;
    return stream;
}

namespace {

std::string SystemError(const std::filesystem::path& path, int error)
{
    return path.string() + ": " + std::strerror(error);
}

std::string ReadOpenFile(RegularFile& file, size_t maxBytes, FileBytes& bytes)
{
    if (!file.IsOpen()) return file.Error();
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(maxBytes, file.Size()));
    // An empty file asks for zero chars, which still gives a non-null pointer, so null means only
    // that memory ran out.
    bytes.data.reset(new (std::nothrow) char[wanted]);
    if (!bytes.data) return SystemError(file.Path(), ENOMEM);
    bytes.size = 0;
    while (bytes.size < wanted) {
        ssize_t got = ::read(file.Descriptor(), bytes.data.get() + bytes.size, wanted - bytes.size);
        if (got < 0) {
            if (errno == EINTR) continue;
            return SystemError(file.Path(), errno);
        }
        if (got == 0) break;  // the file shrank meanwhile
        bytes.size += static_cast<size_t>(got);
    }
    return "";
}

} // namespace

std::string ReadFileStart(const std::filesystem::path& path, size_t maxBytes, FileBytes& bytes)
{
    RegularFile file(path);
    return ReadOpenFile(file, maxBytes, bytes);
}

std::string ReadWholeFile(const std::filesystem::path& path, size_t maxBytes, FileBytes& bytes)
{
    RegularFile file(path);
    // A file that could not be opened has size 0, passes here and gets its error from
    // ReadOpenFile.
    if (file.Size() > maxBytes) return SystemError(path, EFBIG);
    return ReadOpenFile(file, maxBytes, bytes);
}
