#include "platform/KeptSky.h"

#include "files/RegularFile.h"
#include "state/ReplacementNames.h"
#include "state/WholeFile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The file is a page that names the sky's origin, then the pixels from the next page on, so that
// they are mapped aligned as the window's own rows are.
constexpr size_t HeaderBytes = 4096;
constexpr char Signature[8] = {'V', 'z', '5', 'S', 'k', 'y', '1', '\n'};
// The pixels are stored as this machine holds them: a file from one of the other byte order does
// not match.
constexpr uint32_t ByteOrderMark = 0x01020304;
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

size_t PixelBytes(const SkyOrigin& origin)
{
    return size_t(origin.width) * size_t(origin.height) * sizeof(uint32_t);
}

// The page a file of this origin begins with, zeros after the origin; empty when the picture's path
// does not fit in it.
std::vector<char> Header(const SkyOrigin& origin)
{
    const std::string path = origin.picture.string();
    const uint32_t fields[] = {ByteOrderMark, uint32_t(origin.width), uint32_t(origin.height), uint32_t(path.size())};
    const size_t used = sizeof Signature + sizeof fields + sizeof origin.pictureBytes + sizeof origin.pictureChanged +
                        path.size();
    if (used > HeaderBytes) return {};
    std::vector<char> header(HeaderBytes, 0);
    char* at = header.data();
    const auto put = [&at](const void* value, size_t size) {
        std::memcpy(at, value, size);
        at += size;
    };
    put(Signature, sizeof Signature);
    put(fields, sizeof fields);
    put(&origin.pictureBytes, sizeof origin.pictureBytes);
    put(&origin.pictureChanged, sizeof origin.pictureChanged);
    put(path.data(), path.size());
    return header;
}

} // namespace

std::optional<SkyOrigin> SkyOriginOf(const fs::path& picture, int width, int height)
{
    struct stat status {};
    if (width <= 0 || height <= 0 || ::stat(picture.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return SkyOrigin{picture, uint64_t(status.st_size),
                     int64_t(status.st_mtim.tv_sec) * NanosecondsPerSecond + status.st_mtim.tv_nsec, width, height};
}

std::unique_ptr<KeptSky> KeptSky::Open(const fs::path& file, const SkyOrigin& origin)
{
    const std::vector<char> header = Header(origin);
    if (header.empty() || origin.width <= 0 || origin.height <= 0) return nullptr;
    auto opened = std::make_unique<RegularFile>(file);
    const size_t length = HeaderBytes + PixelBytes(origin);
    if (!opened->IsOpen() || opened->Size() != length) return nullptr;
    // Pages of its own for whatever is written over them: the file stays as it is.
    void* mapping = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, opened->Descriptor(), 0);
    if (mapping == MAP_FAILED) return nullptr;
    std::unique_ptr<KeptSky> kept(new KeptSky(std::move(opened), mapping, length, origin.width, origin.height));
    if (std::memcmp(mapping, header.data(), HeaderBytes) != 0) return nullptr;
    return kept;
}

KeptSky::KeptSky(std::unique_ptr<RegularFile> file, void* mapping, size_t length, int width, int height)
    : file_(std::move(file)), mapping_(mapping), length_(length), width_(width), height_(height)
{
}

KeptSky::~KeptSky()
{
    ::munmap(mapping_, length_);
}

bool KeptSky::ReadInto(uint32_t* rows, int pitch) const
{
    const size_t rowBytes = size_t(width_) * sizeof(uint32_t);
    // Rows that follow each other in the target as in the file are read in one go.
    const size_t rowsAtOnce = size_t(pitch) == rowBytes ? size_t(height_) : 1;
    for (size_t y = 0; y < size_t(height_); y += rowsAtOnce) {
        char* into = reinterpret_cast<char*>(rows) + y * size_t(pitch);
        const size_t bytes = rowsAtOnce * rowBytes;
        for (size_t done = 0; done < bytes;) {
            const ssize_t got = ::pread(file_->Descriptor(), into + done, bytes - done,
                                        off_t(HeaderBytes + y * rowBytes + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            done += size_t(got);
        }
    }
    return true;
}

const uint32_t* KeptSky::Pixels() const
{
    return reinterpret_cast<const uint32_t*>(static_cast<const char*>(mapping_) + HeaderBytes);
}

std::string KeepSky(const fs::path& file, const SkyOrigin& origin, const uint32_t* pixels, int pitch)
{
    const std::vector<char> header = Header(origin);
    if (header.empty()) return file.string() + ": the sky's picture has too long a path to be kept";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return file.parent_path().string() + ": " + error.message();
    RemoveLeftoverReplacements(file.parent_path());
    FileReplacement replacement(file);
    replacement.Write(header.data(), header.size());
    const size_t rowBytes = size_t(origin.width) * sizeof(uint32_t);
    const auto* rows = reinterpret_cast<const char*>(pixels);
    if (size_t(pitch) == rowBytes)
        replacement.Write(rows, PixelBytes(origin));
    else
        for (int y = 0; y < origin.height; ++y) replacement.Write(rows + size_t(y) * size_t(pitch), rowBytes);
    return replacement.Commit();
}
