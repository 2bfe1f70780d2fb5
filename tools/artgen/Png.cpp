/*
 * Lays out a raster's rows with their filter bytes, compresses them with zlib and wraps the result
 * in PNG chunks in memory, throwing when compression fails so that no partial file is returned.
 */
#include "Png.h"

#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {
void PutBigEndian(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(value >> shift));
}

void Chunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& data)
{
    // The length counts the data alone, while the checksum also covers the four type letters, so
    // its start is noted only after the length is written.
    PutBigEndian(file, uint32_t(data.size()));
    const size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    PutBigEndian(file, uint32_t(crc32(0, file.data() + start, uInt(file.size() - start))));
}
} // namespace

std::vector<uint8_t> EncodePng(const Raster& raster)
{
    const size_t width = size_t(raster.Width()), height = size_t(raster.Height());
    std::vector<uint8_t> rows;
    // One filter byte leads each row: 2 by 2 pixels take 2 * (2 * 3 + 1) = 14 bytes.
    rows.reserve(height * (width * 3 + 1));
    for (size_t y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter
        for (size_t x = 0; x < width; ++x) {
            const uint32_t pixel = raster.Pixels()[y * width + x];
            rows.push_back(uint8_t(pixel >> 16)), rows.push_back(uint8_t(pixel >> 8)), rows.push_back(uint8_t(pixel));
        }
    }
    // This is the worst case; compress2 replaces it with the real size, to which the buffer is
    // then cut.
    uLongf packedLength = compressBound(uLong(rows.size()));
    std::vector<uint8_t> packed(packedLength);
    if (compress2(packed.data(), &packedLength, rows.data(), uLong(rows.size()), 6) != Z_OK)
        throw std::runtime_error("cannot compress a contact sheet");
    packed.resize(packedLength);

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, uint32_t(width));
    PutBigEndian(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});
    return file;
}
