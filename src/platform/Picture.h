// Decoded pictures and the cache that finds them by bare name in the program's folder.
#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// An immutable picture: rows of 0x00RRGGBB pixels.
class Picture {
public:
    Picture(int width, int height, std::vector<uint32_t> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const uint32_t* Pixels() const { return pixels_.data(); }
    Color At(int x, int y) const;
    size_t Bytes() const { return pixels_.size() * sizeof(uint32_t); }
    // Unique for the life of the process; the drawing code keys its textures on it.
    uint64_t Id() const { return id_; }

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    uint64_t id_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Far beyond any picture of the game. A damaged header that claims more is refused before any
// decoder asks for the gigabytes it names.
inline constexpr size_t MaxPicturePixels = size_t(8192) * 8192;

// The picture of that bare name (JPEG or BMP, letter case ignored), or nullptr when it is missing or
// cannot be decoded. Decoded pictures and failures are cached.
PicturePtr LoadPicture(const std::string& name);
// Decodes a file by its content; nullptr when it is not a whole JPEG or BMP picture.
PicturePtr DecodePictureFile(const std::filesystem::path& path);
PicturePtr DecodePicture(const std::vector<uint8_t>& bytes);
PicturePtr DecodeJpeg(const uint8_t* data, size_t size);
// Encodes a picture as a baseline JPEG (for test pictures and measurements).
std::vector<uint8_t> EncodeJpeg(const Picture& picture, int quality);

// The cache keeps decoded pictures up to this many bytes, dropping the least recently used first.
void SetPictureCacheLimit(size_t bytes);
size_t PictureCacheBytes();
void ClearPictureCache();
