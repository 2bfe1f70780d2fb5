#include "platform/KeptSky.h"

#include "files/FileStamp.h"
#include "files/RegularFile.h"
#include "files/ReplacementNames.h"
#include "files/WholeFile.h"

#include <sys/mman.h>

#include <algorithm>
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
    const std::optional<FileStamp> stamp = width > 0 && height > 0 ? StampOf(picture) : std::nullopt;
    if (!stamp) return std::nullopt;
    return SkyOrigin{picture, stamp->bytes, stamp->changed, width, height};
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

bool KeptSky::ReadInto(uint32_t* rows, int pitch, const std::vector<Rect>& parts) const
{
    const size_t rowBytes = size_t(width_) * sizeof(uint32_t);
    // Each row's share of each part, by where it lies in the file.
    struct Span {
        size_t at, bytes;
    };
    std::vector<Span> spans;
    for (const Rect& part : parts) {
        const Rect inside = part.Intersect({0, 0, width_, height_});
        for (int y = inside.y; y < inside.y + inside.h; ++y)
            spans.push_back({size_t(y) * rowBytes + size_t(inside.x) * 4, size_t(inside.w) * 4});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
    // Spans that follow each other in the target as in the file are read in one go: with rows
    // alike, the end of one row's and the start of the next row's.
    const bool rowsAlike = size_t(pitch) == rowBytes;
    for (size_t i = 0; i < spans.size();) {
        Span run = spans[i++];
        while (rowsAlike && i < spans.size() && spans[i].at == run.at + run.bytes) run.bytes += spans[i++].bytes;
        char* into = reinterpret_cast<char*>(rows) + run.at / rowBytes * size_t(pitch) + run.at % rowBytes;
        if (!file_->ReadAt(into, run.bytes, HeaderBytes + run.at)) return false;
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
