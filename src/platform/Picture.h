// Decoded pictures and the cache that finds them by bare name in the program's folder.
#pragma once

#include "platform/Geometry.h"
#include "platform/PixelMemory.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

// A picture: rows of 0x00RRGGBB pixels that never change. One decoded from a file may let go of
// its pixels once the window holds them as a texture, so that each picture is kept once; asked for
// them again, it decodes its file anew (black, should the file have gone or changed shape since).
// Its pixels are for the loop's thread alone.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    Picture(int width, int height, std::vector<uint32_t> pixels);
    Picture(int width, int height, PixelMemory pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const uint32_t* Pixels() const;
    Color At(int x, int y) const;
    // The pixels' bytes when held.
    size_t Bytes() const { return size_t(width_) * size_t(height_) * sizeof(uint32_t); }
    // Unique for the life of the process; the drawing code keys its textures on it.
    uint64_t Id() const { return id_; }
    // Lets go of the pixels when they can be decoded again from a file; keeps them otherwise.
    void DropPixels() const;
    bool HoldsPixels() const { return !pixels_.Empty() || Bytes() == 0; }

private:
    friend PicturePtr DecodeFileBytes(const std::filesystem::path& path, const uint8_t* data, size_t size);
    friend PicturePtr PictureDecodedFrom(const std::filesystem::path& file, int width, int height,
                                         std::vector<uint32_t> pixels);

    int width_;
    int height_;
    mutable PixelMemory pixels_;
    uint64_t id_;
    std::filesystem::path file_;  // where the pixels come from; empty for a picture made in memory
};

// The largest screen of the large layout is about 1,400 x 900 pixels; a picture may be about three
// times as wide and four times as high. A damaged header that claims more is refused before any
// decoder asks for the memory it names.
inline constexpr int MaxPictureSide = 4096;
// The file of the largest picture stored uncompressed at 32 bits a pixel, with room for its
// headers. A larger file under a picture's name is refused unread.
inline constexpr size_t MaxPictureFileBytes = size_t(MaxPictureSide) * MaxPictureSide * 4 + (size_t(1) << 20);

// The picture of that bare name (JPEG or BMP, letter case ignored), or nullptr when it is missing or
// cannot be decoded. Decoded pictures, the files found and failures are cached: a picture put into the
// data folder while the program runs is seen from its next start.
PicturePtr LoadPicture(const std::string& name);
// Where a picture of that name comes from, found without decoding it: the cached picture when it
// was decoded already, else its file; neither when the file is missing or is known not to decode.
struct PictureSource {
    PicturePtr picture;
    std::filesystem::path file;
};
PictureSource FindPicture(const std::string& name);
// The picture of that name from the file FindPicture gave, decoded only when the cache has no
// answer for the name yet; nullptr when it cannot be decoded.
PicturePtr LoadPictureFile(const std::string& name, const std::filesystem::path& file);
// Decodes a file by its content; nullptr when it is not a whole JPEG or BMP picture within the
// bounds above, or not a regular file.
PicturePtr DecodePictureFile(const std::filesystem::path& path);
// The same for the file's bytes, read already.
PicturePtr DecodeFileBytes(const std::filesystem::path& path, const uint8_t* data, size_t size);
PicturePtr DecodePicture(const uint8_t* data, size_t size);
// A picture whose pixels were decoded from that file before (and kept), which it decodes again
// when it has let go of them.
PicturePtr PictureDecodedFrom(const std::filesystem::path& file, int width, int height, std::vector<uint32_t> pixels);
PicturePtr DecodeJpeg(const uint8_t* data, size_t size);
// The picture of that bare name decoded to cover an area `width` x `height` without being squashed,
// cut around its middle, straight into the area's pixels (rows `pitch` bytes apart): a JPEG scaled
// by its decoder's own eighths, as near the area as they reach from above, any other picture
// smoothed to it. Kept nowhere else: the window's sky is decoded so, once per window size. Given
// `alsoTo`, each row is copied there too (rows `alsoPitch` bytes apart) while it is fresh: the
// window's own pixels take a new sky so. False when the picture is missing or damaged.
bool DecodePictureCovering(const std::string& name, int width, int height, uint32_t* pixels, int pitch,
                           uint32_t* alsoTo = nullptr, int alsoPitch = 0);
// The JPEG's part of that: false also when the picture is too small to cover the area so.
bool DecodeJpegCovering(const uint8_t* data, size_t size, int width, int height, uint32_t* pixels, int pitch,
                        uint32_t* alsoTo = nullptr, int alsoPitch = 0);
// Encodes a picture as a baseline JPEG (for test pictures and measurements).
std::vector<uint8_t> EncodeJpeg(const Picture& picture, int quality);

// The first frame's pictures are kept between runs in that file (platform/KeptPictures.h): from now
// until KeepFirstFramePictures, a picture kept there for its file is read from it instead of decoded,
// and every picture loaded is noted.
void KeepFirstFramePicturesBetweenRuns(const std::filesystem::path& file);
// The first frame is shown: the pictures noted are kept in that file for the next run when one of
// them was decoded; "" or why they could not be kept. Nothing is noted from then on.
std::string KeepFirstFramePictures();

// The cache keeps decoded pictures up to this many bytes, dropping the least recently used first.
void SetPictureCacheLimit(size_t bytes);
size_t PictureCacheBytes();
void ClearPictureCache();
