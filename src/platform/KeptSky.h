// The window's sky, decoded once, kept in a file of the user's cache folder between runs: a start at
// the same window size reads that file instead of decoding the sky's picture again, which was most of
// the first frame's work. The file names the picture it was decoded from, with that picture's size
// and time of change, the area it covers and the version of the program that decoded it, and holds a
// checksum of its pixels. One that does not match them all, does not hold the whole area or whose
// pixels do not add up to their checksum is passed over, and the sky decoded as on a first start.
// The file is the game's own disposable copy: a symbolic link under its name is no kept sky, and
// keeping one replaces the link, never the file it names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What a sky was decoded from and for, and by which version of the program.
struct SkyOrigin {
    std::filesystem::path picture;
    uint64_t pictureBytes = 0;
    int64_t pictureChanged = 0;  // nanoseconds since the epoch
    int width = 0;
    int height = 0;
    std::string program;
};

// The origin of a sky this program decodes from that picture file to cover that area; nullopt when
// the file cannot be looked at.
std::optional<SkyOrigin> SkyOriginOf(const std::filesystem::path& picture, int width, int height);

// Reads the sky kept in that file for that origin into `pixels` (rows `origin.width * 4` bytes
// apart), which belong to the game alone from then on: whatever is done to the file later does not
// reach them. False when the file is missing, is a link or no regular file, does not hold a sky of
// that origin whole, or its pixels are damaged; `pixels` may then hold anything.
bool ReadKeptSky(const std::filesystem::path& file, const SkyOrigin& origin, uint32_t* pixels);

// Keeps a sky of that origin (its rows `pitch` bytes apart) in the file for the next run, making its
// folder when missing and replacing the file whole; "" or the system's error naming the file.
std::string KeepSky(const std::filesystem::path& file, const SkyOrigin& origin, const uint32_t* pixels, int pitch);
