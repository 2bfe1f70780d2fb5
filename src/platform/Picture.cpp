#include "platform/Picture.h"

#include "platform/Folders.h"

#include <SDL.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <iterator>
#include <list>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace {
std::atomic<uint64_t> nextPictureId{1};

PicturePtr DecodeBmp(const std::vector<uint8_t>& bytes)
{
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return nullptr;
    std::vector<uint32_t> pixels(size_t(converted->w) * size_t(converted->h));
    for (int y = 0; y < converted->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                            size_t(y) * size_t(converted->pitch));
        for (int x = 0; x < converted->w; ++x) pixels[size_t(y) * size_t(converted->w) + size_t(x)] = row[x] & 0xFFFFFFu;
    }
    auto picture = std::make_shared<Picture>(converted->w, converted->h, std::move(pixels));
    SDL_FreeSurface(converted);
    return picture;
}

std::string Lower(std::string s)
{
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Least recently used first; failures are remembered as empty entries so that a missing picture
// costs one look-up, not one per frame.
class PictureCache {
public:
    PicturePtr Get(const std::string& name)
    {
        std::string key = Lower(name);
        std::lock_guard lock(mutex_);
        if (auto it = entries_.find(key); it != entries_.end()) {
            order_.splice(order_.end(), order_, it->second.place);
            return it->second.picture;
        }
        PicturePtr picture;
        if (auto path = FindProgramFile(name)) picture = DecodePictureFile(*path);
        order_.push_back(key);
        entries_[key] = {picture, std::prev(order_.end())};
        if (picture) bytes_ += picture->Bytes();
        Trim();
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

    void Clear()
    {
        std::lock_guard lock(mutex_);
        entries_.clear();
        order_.clear();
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
    size_t bytes_ = 0;
    size_t limit_ = size_t(384) << 20;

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
    : width_(width), height_(height), pixels_(std::move(pixels)), id_(nextPictureId++)
{
    if (width < 0 || height < 0 || pixels_.size() != size_t(width) * size_t(height))
        throw std::invalid_argument("picture size does not match its pixels");
}

Color Picture::At(int x, int y) const
{
    uint32_t p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
}

PicturePtr DecodePictureFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return DecodeJpeg(bytes.data(), bytes.size());
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes);
    return nullptr;
}

PicturePtr LoadPicture(const std::string& name)
{
    if (name.empty()) return nullptr;
    return Cache().Get(name);
}

void SetPictureCacheLimit(size_t bytes)
{
    Cache().SetLimit(bytes);
}

size_t PictureCacheBytes()
{
    return Cache().Bytes();
}

void ClearPictureCache()
{
    Cache().Clear();
}
