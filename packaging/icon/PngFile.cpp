/*
 * Encodes 0xAARRGGBB pixels as an 8-bit RGBA PNG through libpng, turning the library's errors into
 * an exception once its structures are freed.
 */
#include "PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint32_t>& pixels)
{
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    // The file handle and this buffer exist before setjmp, so libpng's jump back on an error skips
    // no destructor.
    std::vector<png_byte> row(size_t(width) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // If the first structure cannot be made, info stays null too, and the test below then stops
    // before setjmp reads png.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports its own errors on stderr and returns here.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + file.string());
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
            png_byte* rgba = &row[size_t(x) * 4];
            // The row needs its bytes in the order red, green, blue, alpha: 0xFF102030 is stored
            // as 10 20 30 FF.
            rgba[0] = png_byte(p >> 16), rgba[1] = png_byte(p >> 8), rgba[2] = png_byte(p), rgba[3] = png_byte(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}
