// The window's sky, decoded once, kept in a file of the user's cache folder between runs: a start at
// the same window size maps that file instead of decoding the sky's picture again, which was most of
// the first frame's work. The file names the picture it was decoded from, with that picture's size
// and time of change, and the area it covers; one that does not match them all, or does not hold
// the whole area, is passed over and the sky decoded as on a first start.
#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RegularFile;

// What a sky was decoded from and for.
struct SkyOrigin {
    std::filesystem::path picture;
    uint64_t pictureBytes = 0;
    int64_t pictureChanged = 0;  // nanoseconds since the epoch
    int width = 0;
    int height = 0;
};

// The origin of a sky decoded from that picture file to cover that area; nullopt when the file
// cannot be looked at.
std::optional<SkyOrigin> SkyOriginOf(const std::filesystem::path& picture, int width, int height);

// A kept sky's pixels (rows `width * 4` bytes apart), mapped from its file for as long as the object
// lives. The file is replaced only by renaming a new one over it, so a mapping never changes.
class KeptSky {
public:
    // nullptr when the file is missing, is no regular file, or does not hold a sky of that origin.
    static std::unique_ptr<KeptSky> Open(const std::filesystem::path& file, const SkyOrigin& origin);
    ~KeptSky();
    KeptSky(const KeptSky&) = delete;
    KeptSky& operator=(const KeptSky&) = delete;

    const uint32_t* Pixels() const;
    // Reads the parts of the sky given (in its own pixels) from the file into the same parts of rows
    // `pitch` bytes apart, without touching the mapping's pages: the window's first frame takes it
    // so, where no form covers it. False when the file cannot be read.
    bool ReadInto(uint32_t* rows, int pitch, const std::vector<Rect>& parts) const;

private:
    KeptSky(std::unique_ptr<RegularFile> file, void* mapping, size_t length, int width, int height);
    std::unique_ptr<RegularFile> file_;
    void* mapping_;
    size_t length_;
    int width_;
    int height_;
};

// Keeps a sky of that origin (its rows `pitch` bytes apart) in the file for the next run, making its
// folder when missing and replacing the file whole; "" or the system's error naming the file.
std::string KeepSky(const std::filesystem::path& file, const SkyOrigin& origin, const uint32_t* pixels, int pitch);
