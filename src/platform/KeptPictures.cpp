/*
 * Writes decoded pictures with their source files' stamps into one file and reads them back at a
 * later start. KeepPictures lays down head, version, picture entries, source entries and rows;
 * Open reads them in that same order and gives up on the whole file at the first mismatch. Take
 * then hands out single pictures by path and stamp. Both directions share the entry structs and
 * limits, so a change to the layout has to be made on both sides.
 */
#include "platform/KeptPictures.h"

#include "files/Checksum.h"
#include "files/RegularFile.h"
#include "files/WholeFile.h"

#include <cstring>
#include <map>

namespace fs = std::filesystem;

namespace {

// The file: a head, the version of the program that kept it, one entry per picture (its size, where
// its rows begin and their checksum), then one per file a picture came from (the file's stamp, the
// picture's number and the file's path), then the pictures' rows. The pixels are stored as this
// machine holds them: a file from one of the other byte order does not match.
constexpr char Signature[8] = {'V', 'z', '5', 'P', 'i', 'c', '2', '\n'};
// Stored as a plain integer: a machine of the other byte order reads it as 0x04030201 and Open
// refuses the file.
constexpr uint32_t ByteOrderMark = 0x01020304;
// Written and read as raw bytes, like both entry structs, so the order and width of the fields are
// the file format itself.
struct Head {
    char signature[8];
    uint32_t byteOrder;
    uint32_t pictures;
    uint32_t sources;
    uint32_t indexBytes;  // of the head, the version and both lists
    uint32_t programBytes;
};
struct PictureEntry {
    uint32_t width;
    uint32_t height;
    uint64_t at;
    uint64_t checksum;
};
struct SourceEntry {
    uint64_t bytes;
    int64_t changed;
    uint32_t picture;
    uint32_t pathBytes;  // the path follows
};
// More than any first frame shows; a head that claims more is damaged.
constexpr uint32_t MostPictures = 1024;
constexpr uint32_t MostPathBytes = 4096;
constexpr uint32_t MostProgramBytes = 256;
// Bounds the memory Open sets aside for an index on the word of a head it has not yet verified.
constexpr size_t MostIndexBytes = sizeof(Head) + MostProgramBytes +
                                  MostPictures * (sizeof(PictureEntry) + sizeof(SourceEntry) + MostPathBytes);
constexpr uint64_t MostPixelBytes = uint64_t(64) << 20;

size_t PixelBytes(const PictureEntry& picture)
{
    return size_t(picture.width) * picture.height * sizeof(uint32_t);
}

// Copies the next value of the index out of it; false when the index ends before.
template <typename T>
bool ReadEntry(const std::vector<char>& index, size_t& at, T& value, size_t bytes = sizeof(T))
{
    // The subtraction cannot wrap: `at` starts within the index and grows only by what was found
    // to fit. The copy is by memcpy because texts of any length between the entries leave them
    // unaligned.
    if (index.size() - at < bytes) return false;
    std::memcpy(&value, index.data() + at, bytes);
    at += bytes;
    return true;
}

} // namespace

std::unique_ptr<KeptPictures> KeptPictures::Open(const fs::path& file, const std::string& program)
{
    const RegularFile opened(file, Links::NotFollowed);
    Head head{};
    // The index size is held against both its limit and the file's real size before it is used to
    // allocate.
    if (!opened.IsOpen() || !opened.ReadAt(&head, sizeof head, 0) ||
        std::memcmp(head.signature, Signature, sizeof Signature) != 0 || head.byteOrder != ByteOrderMark ||
        head.programBytes != program.size() || head.pictures > MostPictures || head.sources > MostPictures ||
        head.indexBytes < sizeof head || head.indexBytes > MostIndexBytes || head.indexBytes > opened.Size())
        return nullptr;
    // Read from offset 0, head included, so that `at` counts from the start of the file just as
    // indexBytes does.
    std::vector<char> index(head.indexBytes);
    if (!opened.ReadAt(index.data(), index.size(), 0)) return nullptr;

    size_t at = sizeof head;
    std::string keptBy(program.size(), '\0');
    if (!ReadEntry(index, at, keptBy[0], keptBy.size()) || keptBy != program) return nullptr;
    std::vector<PictureEntry> entries(head.pictures);
    uint64_t pixelBytes = 0;
    for (PictureEntry& entry : entries) {
        // The order matters: the sides are bounded before PixelBytes multiplies them, and `at` is
        // known to lie within the file before it is subtracted from the unsigned size, which would
        // otherwise wrap.
        if (!ReadEntry(index, at, entry) || entry.width == 0 || entry.height == 0 || entry.width > MaxPictureSide ||
            entry.height > MaxPictureSide || entry.at < head.indexBytes || entry.at > opened.Size() ||
            opened.Size() - entry.at < PixelBytes(entry))
            return nullptr;
        pixelBytes += PixelBytes(entry);
    }
    // Summed over all entries and tested before any pixel buffer is made, since entries could name
    // the same rows many times over in a small file.
    if (pixelBytes > MostPixelBytes) return nullptr;
    std::unordered_map<std::string, Source> sources;
    for (uint32_t i = 0; i < head.sources; ++i) {
        SourceEntry entry{};
        // Take indexes pictures_ with this number unchecked, so it must be proved in range here.
        if (!ReadEntry(index, at, entry) || entry.picture >= head.pictures || entry.pathBytes > MostPathBytes) return nullptr;
        std::string path(entry.pathBytes, '\0');
        if (!ReadEntry(index, at, path[0], path.size())) return nullptr;
        sources[path] = {{entry.bytes, entry.changed}, entry.picture};
    }

    std::vector<Kept> pictures;
    for (const PictureEntry& entry : entries) {
        std::vector<uint32_t> pixels(size_t(entry.width) * entry.height);
        // One short read or wrong checksum discards every picture, including those already read.
        if (!opened.ReadAt(pixels.data(), PixelBytes(entry), entry.at) ||
            ChecksumOf(pixels.data(), PixelBytes(entry)) != entry.checksum)
            return nullptr;
        pictures.push_back({int(entry.width), int(entry.height), std::move(pixels), nullptr});
    }
    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    return std::unique_ptr<KeptPictures>(new KeptPictures(std::move(pictures), std::move(sources)));
}

KeptPictures::KeptPictures(std::vector<Kept> pictures, std::unordered_map<std::string, Source> sources)
    : pictures_(std::move(pictures)), sources_(std::move(sources))
{
}

PicturePtr KeptPictures::Take(const fs::path& picture, const FileStamp& stamp)
{
    const auto source = sources_.find(picture.string());
    // The path is compared as text, so it must be spelled as it was when kept; another spelling of
    // the same file finds nothing.
    if (source == sources_.end() || !(stamp == source->second.stamp)) return nullptr;
    Kept& kept = pictures_[source->second.picture];
    // The first take moves the pixels out of `kept`; later takes, also through another source
    // file, get the picture stored here.
    if (!kept.taken) kept.taken = PictureDecodedFrom(picture, kept.width, kept.height, std::move(kept.pixels));
    return kept.taken;
}

std::string KeepPictures(const fs::path& file, const std::string& program, const std::vector<PictureFromFile>& sources)
{
    // Each picture once, numbered in the order first met.
    std::map<const Picture*, uint32_t> numbers;
    std::vector<const Picture*> pictures;
    // emplace succeeds only for a picture not met before, and its number is the list's size before
    // it is added. Sources showing A, B, A give A number 0 and B number 1, with two pictures
    // listed.
    for (const PictureFromFile& source : sources)
        if (numbers.emplace(source.picture.get(), uint32_t(pictures.size())).second)
            pictures.push_back(source.picture.get());
    if (pictures.size() > MostPictures || sources.size() > MostPictures)
        return file.string() + ": too many pictures to keep";
    if (program.size() > MostProgramBytes) return file.string() + ": too long a version to keep";

    // The index is measured before anything is written, because the head states its size and the
    // first picture's rows begin right after it. The sum must match what `put` appends below, byte
    // for byte.
    size_t indexBytes = sizeof(Head) + program.size() + pictures.size() * sizeof(PictureEntry);
    for (const PictureFromFile& source : sources) {
        const size_t pathBytes = source.file.string().size();
        if (pathBytes > MostPathBytes) return source.file.string() + ": too long a path to be kept";
        indexBytes += sizeof(SourceEntry) + pathBytes;
    }
    Head head{{}, ByteOrderMark, uint32_t(pictures.size()), uint32_t(sources.size()), uint32_t(indexBytes),
              uint32_t(program.size())};
    std::memcpy(head.signature, Signature, sizeof Signature);
    std::vector<char> index;
    const auto put = [&index](const void* value, size_t bytes) {
        index.insert(index.end(), static_cast<const char*>(value), static_cast<const char*>(value) + bytes);
    };
    put(&head, sizeof head);
    put(program.data(), program.size());
    // With an index of 101 bytes and a first picture of 10 x 10, the first rows lie at 101 and the
    // second picture's at 501.
    uint64_t at = indexBytes;
    for (const Picture* picture : pictures) {
        const PictureEntry entry{uint32_t(picture->Width()), uint32_t(picture->Height()), at,
                                 ChecksumOf(picture->Pixels(), picture->Bytes())};
        put(&entry, sizeof entry);
        at += PixelBytes(entry);
    }
    for (const PictureFromFile& source : sources) {
        const std::string path = source.file.string();
        const SourceEntry entry{source.stamp.bytes, source.stamp.changed, numbers[source.picture.get()],
                                uint32_t(path.size())};
        put(&entry, sizeof entry);
        put(path.data(), path.size());
    }

    std::error_code error;
    // A folder that already exists is no error here; failures come back in `error` instead of
    // being thrown.
    fs::create_directories(file.parent_path(), error);
    if (error) return file.parent_path().string() + ": " + error.message();
    FileReplacement replacement(file, Links::NotFollowed);
    replacement.Write(index.data(), index.size());
    // Same order as the entries above, with nothing between the pictures, or the offsets written
    // there would point at the wrong rows.
    for (const Picture* picture : pictures)
        replacement.Write(reinterpret_cast<const char*>(picture->Pixels()), picture->Bytes());
    return replacement.Commit();
}
