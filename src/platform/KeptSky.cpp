#include "platform/KeptSky.h"

#include "files/Checksum.h"
#include "files/FileStamp.h"
#include "files/ProgramVersion.h"
#include "files/RegularFile.h"
#include "files/WholeFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The file is a head of fixed size that holds the checksum of the pixels and names their origin,
// then the pixels.
constexpr size_t HeadBytes = 4096;
constexpr char Signature[8] = {'V', 'z', '5', 'S', 'k', 'y', '2', '\n'};
constexpr size_t ChecksumAt = sizeof Signature;
constexpr size_t OriginAt = ChecksumAt + sizeof(uint64_t);
// The pixels are stored as this machine holds them: a file from one of the other byte order does
// not match.
constexpr uint32_t ByteOrderMark = 0x01020304;
// The pixels are read and summed in pieces that are still in the processor's cache for the sum.
constexpr size_t PieceBytes = size_t(256) << 10;

size_t PixelBytes(const SkyOrigin& origin)
{
    return size_t(origin.width) * size_t(origin.height) * sizeof(uint32_t);
}

// The head of a file of this origin, zeros after the origin; empty when the picture's path and the
// program's version do not fit in it.
std::vector<char> Head(const SkyOrigin& origin, uint64_t checksum)
{
    const std::string path = origin.picture.string();
    const uint32_t fields[] = {ByteOrderMark, uint32_t(origin.width), uint32_t(origin.height),
                               uint32_t(path.size()), uint32_t(origin.program.size())};
    const size_t used = OriginAt + sizeof fields + sizeof origin.pictureBytes + sizeof origin.pictureChanged +
                        path.size() + origin.program.size();
    if (used > HeadBytes) return {};
    std::vector<char> head(HeadBytes, 0);
    char* at = head.data();
    const auto put = [&at](const void* value, size_t size) {
        std::memcpy(at, value, size);
        at += size;
    };
    put(Signature, sizeof Signature);
    put(&checksum, sizeof checksum);
    put(fields, sizeof fields);
    put(&origin.pictureBytes, sizeof origin.pictureBytes);
    put(&origin.pictureChanged, sizeof origin.pictureChanged);
    put(origin.program.data(), origin.program.size());
    put(path.data(), path.size());
    return head;
}

} // namespace

std::optional<SkyOrigin> SkyOriginOf(const fs::path& picture, int width, int height)
{
    const std::optional<FileStamp> stamp = width > 0 && height > 0 ? StampOf(picture) : std::nullopt;
    if (!stamp) return std::nullopt;
    return SkyOrigin{picture, stamp->bytes, stamp->changed, width, height, ProgramVersion()};
}

bool ReadKeptSky(const fs::path& file, const SkyOrigin& origin, uint32_t* pixels)
{
    const std::vector<char> expected = Head(origin, 0);
    if (expected.empty() || origin.width <= 0 || origin.height <= 0) return false;
    const RegularFile kept(file, Links::NotFollowed);
    const size_t pixelBytes = PixelBytes(origin);
    std::vector<char> head(HeadBytes);
    if (!kept.IsOpen() || kept.Size() != HeadBytes + pixelBytes || !kept.ReadAt(head.data(), HeadBytes, 0) ||
        std::memcmp(head.data(), expected.data(), ChecksumAt) != 0 ||
        std::memcmp(head.data() + OriginAt, expected.data() + OriginAt, HeadBytes - OriginAt) != 0)
        return false;
    uint64_t checksum = 0;
    std::memcpy(&checksum, head.data() + ChecksumAt, sizeof checksum);
    Checksum sum;
    auto* into = reinterpret_cast<char*>(pixels);
    for (size_t at = 0; at < pixelBytes; at += PieceBytes) {
        const size_t bytes = std::min(PieceBytes, pixelBytes - at);
        if (!kept.ReadAt(into + at, bytes, HeadBytes + at)) return false;
        sum.Add(into + at, bytes);
    }
    return sum.Value() == checksum;
}

std::string KeepSky(const fs::path& file, const SkyOrigin& origin, const uint32_t* pixels, int pitch)
{
    const size_t rowBytes = size_t(origin.width) * sizeof(uint32_t);
    const auto* rows = reinterpret_cast<const char*>(pixels);
    const auto row = [&](int y) { return rows + size_t(y) * size_t(pitch); };
    Checksum sum;
    for (int y = 0; y < origin.height; ++y) sum.Add(row(y), rowBytes);
    const std::vector<char> head = Head(origin, sum.Value());
    if (head.empty()) return file.string() + ": the sky's picture has too long a path to be kept";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return file.parent_path().string() + ": " + error.message();
    FileReplacement replacement(file, Links::NotFollowed);
    replacement.Write(head.data(), head.size());
    if (size_t(pitch) == rowBytes)
        replacement.Write(rows, PixelBytes(origin));
    else
        for (int y = 0; y < origin.height; ++y) replacement.Write(row(y), rowBytes);
    return replacement.Commit();
}
