/*
 * Turns a raster into the complete bytes of a JPEG or BMP file, in memory, without touching the
 * disk. EncodePictureFile picks the encoder: the lossless flag wins, then the name's ending
 * decides. Both encoders read the raster's pixels row by row as 0xRRGGBB values; libjpeg gets them
 * from the top as red, green, blue, while the BMP is put together by hand from the bottom as blue,
 * green, red.
 */
#include "PictureFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace {
constexpr int JpegQuality = 92;
constexpr size_t BmpFileHeaderLength = 14;
constexpr size_t BmpInfoHeaderLength = 40;
// 72 / 0.0254 = 2834.6, rounded up.
constexpr uint32_t BmpPixelsPerMetre = 2835;  // 72 dots per inch

// Takes the name by value because it lowers its own copy. The ending itself is not lowered, so
// callers must pass it in lower case.
bool EndsWith(std::string name, const std::string& ending)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // The length check must come first: for a name shorter than the ending the subtraction would
    // wrap round.
    return name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

std::vector<uint8_t> EncodeJpeg(const Raster& raster)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // With a null buffer libjpeg allocates the memory itself and enlarges it as needed; it belongs
    // to the caller afterwards.
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(raster.Width());
    info.image_height = JDIMENSION(raster.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set before this call; quality and sampling
    // come after, or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, JpegQuality, TRUE);
    // Equal factors for all three components keep colour at full resolution; libjpeg's default
    // would halve it both ways.
    for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    info.write_JFIF_header = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(raster.Width()) * 3);
    // jpeg_write_scanlines advances next_scanline, which is what moves this loop on.
    while (info.next_scanline < info.image_height) {
        const uint32_t* pixels = raster.Pixels().data() + size_t(info.next_scanline) * size_t(raster.Width());
        for (int x = 0; x < raster.Width(); ++x) {
            row[size_t(x) * 3] = uint8_t(pixels[x] >> 16);
            row[size_t(x) * 3 + 1] = uint8_t(pixels[x] >> 8);
            row[size_t(x) * 3 + 2] = uint8_t(pixels[x]);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing flushes the last data and settles buffer and length, so the bytes may be copied
    // only after it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int length)
{
    // Lowest byte first, and anything above length bytes is dropped: 24 in 2 bytes gives 24, 0.
    for (int i = 0; i < length; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

std::vector<uint8_t> EncodeBmp(const Raster& raster)
{
    // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 18 / 4 * 4 =
    // 16, width 4 stays at 12.
    const size_t rowLength = (size_t(raster.Width()) * 3 + 3) / 4 * 4;
    const size_t pixelBytes = rowLength * size_t(raster.Height());
    std::vector<uint8_t> bytes{'B', 'M'};
    PutLittleEndian(bytes, uint32_t(BmpFileHeaderLength + BmpInfoHeaderLength + pixelBytes), 4);
    PutLittleEndian(bytes, 0, 4);
    // Where the pixels start: 14 + 40 = 54, as no palette follows the headers.
    PutLittleEndian(bytes, uint32_t(BmpFileHeaderLength + BmpInfoHeaderLength), 4);
    PutLittleEndian(bytes, uint32_t(BmpInfoHeaderLength), 4);
    PutLittleEndian(bytes, uint32_t(raster.Width()), 4);
    PutLittleEndian(bytes, uint32_t(raster.Height()), 4);  // bottom row first
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 24, 2);
    PutLittleEndian(bytes, 0, 4);  // no compression
    PutLittleEndian(bytes, uint32_t(pixelBytes), 4);
    PutLittleEndian(bytes, BmpPixelsPerMetre, 4);
    PutLittleEndian(bytes, BmpPixelsPerMetre, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);
    for (int y = raster.Height() - 1; y >= 0; --y) {
        const uint32_t* pixels = raster.Pixels().data() + size_t(y) * size_t(raster.Width());
        for (int x = 0; x < raster.Width(); ++x) PutLittleEndian(bytes, pixels[x], 3);  // blue, green, red
        // Fills the row up with zeros to rowLength; the sizes in the header count on it.
        bytes.resize(bytes.size() + rowLength - size_t(raster.Width()) * 3, 0);
    }
    return bytes;
}
} // namespace

std::vector<uint8_t> EncodePictureFile(const Raster& raster, const std::string& fileName, bool lossless)
{
    // Comes before the name checks, so a lossless picture named ".jpg" holds BMP data, and a name
    // with another ending doesn't throw.
    if (lossless) return EncodeBmp(raster);
    if (EndsWith(fileName, ".jpg") || EndsWith(fileName, ".jpeg")) return EncodeJpeg(raster);
    if (EndsWith(fileName, ".bmp")) return EncodeBmp(raster);
    throw std::runtime_error("\"" + fileName + "\" is neither a .jpg nor a .bmp name");
}
