#include "platform/Picture.h"

#include "files/Folders.h"
#include "files/ProgramVersion.h"
#include "files/RegularFile.h"
#include "platform/KeptPictures.h"
#include "platform/PictureSdl.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <list>
#include <mutex>
#include <optional>
#include <string_view>
#include <stdexcept>
#include <unordered_map>

namespace {
std::atomic<uint64_t> nextPictureId{1};

// Where a BMP file describes its pixels: after the 14-byte file header comes the info header, whose
// first field is its own length. The old 12-byte form holds 16-bit sizes, every later form 32-bit
// ones (a negative height marks a picture stored top row first) and, from 20 bytes on, the coding.
constexpr size_t BmpInfoHeaderLengthAt = 14;
constexpr size_t BmpWidthAt = 18;
constexpr size_t BmpCoreHeightAt = 20;
constexpr size_t BmpCoreBitsAt = 24;
constexpr size_t BmpHeightAt = 22;
constexpr size_t BmpBitsAt = 28;
constexpr size_t BmpCodingAt = 30;
constexpr uint32_t BmpCoreHeaderLength = 12;
constexpr uint32_t BmpHeaderLengthWithCoding = 20;
constexpr uint32_t BmpRunLength8 = 1;
constexpr uint32_t BmpRunLength4 = 2;

uint32_t LittleEndianAt(const uint8_t* bytes, size_t at, int length)
{
    uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) value = value << 8 | bytes[at + size_t(i)];
    return value;
}

struct BmpShape {
    uint64_t width = 0;
    uint64_t height = 0;
    uint32_t bitsPerPixel = 0;
    uint32_t coding = 0;
};

// What the header claims; nullopt when the header is cut short.
std::optional<BmpShape> ReadBmpShape(const uint8_t* bytes, size_t size)
{
    if (size < BmpInfoHeaderLengthAt + 4) return std::nullopt;
    const uint32_t headerLength = LittleEndianAt(bytes, BmpInfoHeaderLengthAt, 4);
    if (headerLength == BmpCoreHeaderLength) {
        if (size < BmpCoreBitsAt + 2) return std::nullopt;
        return BmpShape{LittleEndianAt(bytes, BmpWidthAt, 2), LittleEndianAt(bytes, BmpCoreHeightAt, 2),
                        LittleEndianAt(bytes, BmpCoreBitsAt, 2), 0};
    }
    if (size < BmpCodingAt + 4) return std::nullopt;
    auto magnitude = [](uint32_t field) { return uint64_t(std::abs(int64_t(int32_t(field)))); };
    return BmpShape{magnitude(LittleEndianAt(bytes, BmpWidthAt, 4)), magnitude(LittleEndianAt(bytes, BmpHeightAt, 4)),
                    LittleEndianAt(bytes, BmpBitsAt, 2),
                    headerLength >= BmpHeaderLengthWithCoding ? LittleEndianAt(bytes, BmpCodingAt, 4) : 0};
}

// A run of run-length coded pixels takes two bytes and fills at most 255 pixels, so a file of a
// hundred bytes cannot hold a picture of millions: one that claims more than its bytes can fill
// is damaged. Any other coding holds every row, padded to whole 32-bit words, so a file shorter
// than that has lost its pixels.
constexpr uint64_t BmpRunBytes = 2;
constexpr uint64_t BmpLongestRun = 255;

bool HoldsItsPixels(const BmpShape& shape, size_t fileSize)
{
    if (shape.coding == BmpRunLength8 || shape.coding == BmpRunLength4)
        return shape.width * shape.height <= uint64_t(fileSize) / BmpRunBytes * BmpLongestRun;
    const uint64_t rowBytes = (shape.width * shape.bitsPerPixel + 31) / 32 * 4;
    return rowBytes * shape.height <= fileSize;
}

PicturePtr DecodeBmp(const uint8_t* bytes, size_t size)
{
    const std::optional<BmpShape> shape = ReadBmpShape(bytes, size);
    if (!shape || shape->width > MaxPictureSide || shape->height > MaxPictureSide || !HoldsItsPixels(*shape, size) ||
        size > size_t(INT_MAX))
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, int(size));
    SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return nullptr;
    PicturePtr picture = CopySurface(converted, {0, 0, converted->w, converted->h});
    SDL_FreeSurface(converted);
    return picture;
}

// Least recently used first; failures are remembered as empty entries so that a missing picture
// costs one look-up, not one per frame. A file found is remembered too, decoded or not: screens name
// pictures on every refresh that are drawn only later or never, and the data folder is asked once
// per name while the program runs.
class PictureCache {
public:
    PictureSource Find(const std::string& name)
    {
        std::string key = LowerCaseName(name);
        std::lock_guard lock(mutex_);
        if (const Entry* known = Touch(key)) return {known->picture, {}};
        if (auto found = files_.find(key); found != files_.end()) return {nullptr, found->second};
        std::optional<std::filesystem::path> file = FindProgramFile(name);
        if (!file) {
            Remember(key, nullptr);
            return {};
        }
        return {nullptr, files_.emplace(std::move(key), std::move(*file)).first->second};
    }

    PicturePtr Load(const std::string& name, const std::filesystem::path& file)
    {
        std::string key = LowerCaseName(name);
        std::lock_guard lock(mutex_);
        if (const Entry* known = Touch(key)) return known->picture;
        PicturePtr picture = DecodeOnce(file);
        Remember(key, picture);
        return picture;
    }

    void SetLimit(size_t bytes)
    {
        std::lock_guard lock(mutex_);
        limit_ = bytes;
        Trim();
    }

    size_t Bytes()
    {
        std::lock_guard lock(mutex_);
        return bytes_;
    }

    void KeepFirstFrameIn(const std::filesystem::path& file)
    {
        std::lock_guard lock(mutex_);
        keptFile_ = file;
        kept_ = KeptPictures::Open(file, ProgramVersion());
        noting_ = true;
        decodedFirst_ = false;
        noted_.clear();
    }

    std::string KeepFirstFrame()
    {
        std::vector<PictureFromFile> noted;
        {
            std::lock_guard lock(mutex_);
            if (!noting_) return "";
            noting_ = false;
            kept_.reset();
            noted.swap(noted_);
            if (!decodedFirst_) return "";
        }
        return KeepPictures(keptFile_, ProgramVersion(), noted);
    }

    void Clear()
    {
        std::lock_guard lock(mutex_);
        kept_.reset();
        noting_ = false;
        noted_.clear();
        entries_.clear();
        order_.clear();
        files_.clear();
        byContent_.clear();
        bytes_ = 0;
    }

private:
    struct Entry {
        PicturePtr picture;
        std::list<std::string>::iterator place;
    };
    static constexpr size_t MaxRememberedFailures = 4096;

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> order_;
    std::unordered_map<std::string, std::filesystem::path> files_;  // by the name's lower case
    // The pictures decoded, by their files' bytes: a picture set repeats one face under many names
    // (the start menu's six buttons), which are decoded once and drawn from one texture.
    struct Decoded {
        std::weak_ptr<const Picture> picture;
        std::filesystem::path file;
    };
    std::unordered_map<size_t, Decoded> byContent_;  // by the hash of the bytes
    size_t bytes_ = 0;
    size_t limit_ = size_t(384) << 20;
    // The first frame's pictures: those kept by a run before, and those loaded until it is shown.
    std::filesystem::path keptFile_;
    std::unique_ptr<KeptPictures> kept_;
    bool noting_ = false;
    bool decodedFirst_ = false;  // one of the noted was decoded, not read from the kept ones
    std::vector<PictureFromFile> noted_;

    PicturePtr DecodeOnce(const std::filesystem::path& file)
    {
        if (!noting_) return Decode(file);
        const std::optional<FileStamp> stamp = StampOf(file);
        PicturePtr picture = stamp && kept_ ? kept_->Take(file, *stamp) : nullptr;
        if (!picture) {
            picture = Decode(file);
            decodedFirst_ = decodedFirst_ || (picture && stamp);
        }
        if (picture && stamp) noted_.push_back({file, *stamp, picture});
        return picture;
    }

    PicturePtr Decode(const std::filesystem::path& file)
    {
        FileBytes bytes;
        if (!ReadWholeFile(file, MaxPictureFileBytes, bytes).empty()) return nullptr;
        const std::string_view content(bytes.data.get(), bytes.size);
        Decoded& same = byContent_[std::hash<std::string_view>{}(content)];
        if (PicturePtr known = same.picture.lock(); known && SameBytes(same.file, content)) return known;
        PicturePtr picture = DecodeFileBytes(file, reinterpret_cast<const uint8_t*>(bytes.data.get()), bytes.size);
        if (picture) same = {picture, file};
        return picture;
    }

    static bool SameBytes(const std::filesystem::path& file, std::string_view content)
    {
        FileBytes bytes;
        return ReadWholeFile(file, MaxPictureFileBytes, bytes).empty() &&
               std::string_view(bytes.data.get(), bytes.size) == content;
    }

    // The entry of that name, now the most recently used; nullptr when there is none.
    const Entry* Touch(const std::string& key)
    {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        order_.splice(order_.end(), order_, it->second.place);
        return &it->second;
    }

    void Remember(const std::string& key, PicturePtr picture)
    {
        order_.push_back(key);
        if (picture) bytes_ += picture->Bytes();
        entries_[key] = {std::move(picture), std::prev(order_.end())};
        Trim();
    }

    void Trim()
    {
        // The newest entry always stays, even when it alone is over the limit.
        while (order_.size() > 1 && (bytes_ > limit_ || entries_.size() > MaxRememberedFailures)) {
            auto it = entries_.find(order_.front());
            if (it->second.picture) bytes_ -= it->second.picture->Bytes();
            entries_.erase(it);
            order_.pop_front();
        }
    }
};

PictureCache& Cache()
{
    static PictureCache cache;
    return cache;
}
} // namespace

Picture::Picture(int width, int height, std::vector<uint32_t> pixels)
    : Picture(width, height, PixelMemory(std::move(pixels)))
{
}

Picture::Picture(int width, int height, PixelMemory pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)), id_(nextPictureId++)
{
    if (width < 0 || height < 0 || pixels_.Size() != size_t(width) * size_t(height))
        throw std::invalid_argument("picture size does not match its pixels");
}

const uint32_t* Picture::Pixels() const
{
    if (!HoldsPixels()) {
        const PicturePtr again = DecodePictureFile(file_);
        if (again && again->Width() == width_ && again->Height() == height_)
            pixels_ = std::move(again->pixels_);
        else
            pixels_ = std::vector<uint32_t>(size_t(width_) * size_t(height_), 0);
    }
    return pixels_.Data();
}

void Picture::DropPixels() const
{
    if (file_.empty()) return;
    pixels_ = {};
}

Color Picture::At(int x, int y) const
{
    uint32_t p = Pixels()[size_t(y) * size_t(width_) + size_t(x)];
    return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
}

PicturePtr CopySurface(const SDL_Surface* surface, const Rect& area)
{
    Rect r = area.Intersect({0, 0, surface->w, surface->h});
    int w = std::max(r.w, 0), h = std::max(r.h, 0);
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            size_t(r.y + y) * size_t(surface->pitch));
        for (int x = 0; x < w; ++x) pixels[size_t(y) * size_t(w) + size_t(x)] = row[r.x + x] & 0xFFFFFFu;
    }
    return std::make_shared<Picture>(w, h, std::move(pixels));
}

PicturePtr DecodePictureFile(const std::filesystem::path& path)
{
    FileBytes bytes;
    if (!ReadWholeFile(path, MaxPictureFileBytes, bytes).empty()) return nullptr;
    return DecodeFileBytes(path, reinterpret_cast<const uint8_t*>(bytes.data.get()), bytes.size);
}

PicturePtr DecodeFileBytes(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    PicturePtr picture = DecodePicture(data, size);
    // Made here and shared with no one yet: it learns where to decode its pixels again.
    if (picture) std::const_pointer_cast<Picture>(picture)->file_ = path;
    return picture;
}

PicturePtr PictureDecodedFrom(const std::filesystem::path& file, int width, int height, std::vector<uint32_t> pixels)
{
    auto picture = std::make_shared<Picture>(width, height, std::move(pixels));
    picture->file_ = file;
    return picture;
}

PicturePtr DecodePicture(const uint8_t* data, size_t size)
{
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) return DecodeJpeg(data, size);
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size);
    return nullptr;
}

namespace {
// The middle of the picture in the area's shape, smoothed to the area.
bool StretchCovering(const Picture& picture, int width, int height, uint32_t* pixels, int pitch)
{
    const double scale = std::max(double(width) / picture.Width(), double(height) / picture.Height());
    const int shownWidth = std::min(picture.Width(), int(std::lround(width / scale)));
    const int shownHeight = std::min(picture.Height(), int(std::lround(height / scale)));
    const SDL_Rect shown{(picture.Width() - shownWidth) / 2, (picture.Height() - shownHeight) / 2, shownWidth, shownHeight};
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.Pixels()), picture.Width(),
                                                           picture.Height(), 32, picture.Width() * 4,
                                                           SDL_PIXELFORMAT_XRGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_XRGB8888);
    const bool stretched = from && to && SDL_SoftStretchLinear(from, &shown, to, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return stretched;
}
} // namespace

bool DecodePictureCovering(const std::string& name, int width, int height, uint32_t* pixels, int pitch,
                           uint32_t* alsoTo, int alsoPitch)
{
    const PictureSource source = FindPicture(name);
    PicturePtr picture = source.picture;
    if (!picture) {
        FileBytes bytes;
        if (source.file.empty() || !ReadWholeFile(source.file, MaxPictureFileBytes, bytes).empty()) return false;
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data.get());
        if (DecodeJpegCovering(data, bytes.size, width, height, pixels, pitch, alsoTo, alsoPitch)) return true;
        picture = DecodePicture(data, bytes.size);
    }
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0 ||
        !StretchCovering(*picture, width, height, pixels, pitch))
        return false;
    for (int y = 0; alsoTo && y < height; ++y)
        std::memcpy(reinterpret_cast<uint8_t*>(alsoTo) + size_t(y) * size_t(alsoPitch),
                    reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * size_t(pitch), size_t(width) * 4);
    return true;
}

PicturePtr LoadPicture(const std::string& name)
{
    PictureSource source = FindPicture(name);
    return source.file.empty() ? source.picture : LoadPictureFile(name, source.file);
}

PictureSource FindPicture(const std::string& name)
{
    if (name.empty()) return {};
    return Cache().Find(name);
}

PicturePtr LoadPictureFile(const std::string& name, const std::filesystem::path& file)
{
    return Cache().Load(name, file);
}

void SetPictureCacheLimit(size_t bytes)
{
    Cache().SetLimit(bytes);
}

size_t PictureCacheBytes()
{
    return Cache().Bytes();
}

void KeepFirstFramePicturesBetweenRuns(const std::filesystem::path& file)
{
    Cache().KeepFirstFrameIn(file);
}

std::string KeepFirstFramePictures()
{
    return Cache().KeepFirstFrame();
}

void ClearPictureCache()
{
    Cache().Clear();
}
