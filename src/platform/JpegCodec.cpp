// JPEG decoding and encoding through libjpeg. A damaged or truncated file is a failure, never a
// picture with a grey bottom: warnings abort the decode as errors do.
#include "platform/Picture.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace {
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr info, int level)
{
    if (level < 0) OnError(info);  // a warning: corrupt or missing data
}

void Silence(j_common_ptr) {}

void InstallErrors(ErrorManager& errors, j_common_ptr info)
{
    info->err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    errors.base.output_message = Silence;
}


// Four-colour pictures (CMYK, and YCCK, which libjpeg turns into CMYK) are mixed into RGB here. The
// files Adobe's programs write, known by their Adobe marker, store the inks inverted: 255 is none.
bool FourColour(J_COLOR_SPACE space)
{
    return space == JCS_CMYK || space == JCS_YCCK;
}

void CmykRowToRgb(uint32_t* row, int width, bool inverted)
{
    for (int x = 0; x < width; ++x) {
        uint8_t ink[4];
        std::memcpy(ink, &row[x], sizeof ink);
        const unsigned black = inverted ? ink[3] : 255u - ink[3];
        auto channel = [&](int i) {
            const unsigned light = inverted ? ink[i] : 255u - ink[i];
            return (light * black + 127) / 255;
        };
        row[x] = channel(0) << 16 | channel(1) << 8 | channel(2);
    }
}

// Runs libjpeg over the bytes into `pixels`. The setjmp lives here, apart from the pixels: a
// jump back from a damaged file leaves the caller's vector whole, to be freed as it goes out of
// scope, so a failed decode keeps no memory.
bool RunJpegDecoder(const uint8_t* data, size_t size, std::vector<uint32_t>& pixels, int& width, int& height)
{
    jpeg_decompress_struct info{};
    ErrorManager errors;
    InstallErrors(errors, reinterpret_cast<j_common_ptr>(&info));
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > JDIMENSION(MaxPictureSide) || info.image_height > JDIMENSION(MaxPictureSide)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool fourColour = FourColour(info.jpeg_color_space);
    info.out_color_space = fourColour ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    width = int(info.output_width);
    height = int(info.output_height);
    // Grown row by row into reserved (untouched) memory: a file whose data ends early costs only the
    // rows it had.
    pixels.reserve(size_t(width) * size_t(height));
    while (info.output_scanline < info.output_height) {
        pixels.resize(pixels.size() + size_t(width));
        uint32_t* pixelRow = pixels.data() + size_t(info.output_scanline) * size_t(width);
        auto* row = reinterpret_cast<JSAMPROW>(pixelRow);
        jpeg_read_scanlines(&info, &row, 1);
        if (fourColour) CmykRowToRgb(pixelRow, width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
} // namespace

PicturePtr DecodeJpeg(const uint8_t* data, size_t size)
{
    if (!data || size < 4) return nullptr;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!RunJpegDecoder(data, size, pixels, width, height)) return nullptr;
    for (uint32_t& p : pixels) p &= 0x00FFFFFFu;
    return std::make_shared<Picture>(width, height, std::move(pixels));
}

std::vector<uint8_t> EncodeJpeg(const Picture& picture, int quality)
{
    jpeg_compress_struct info{};
    ErrorManager errors;
    InstallErrors(errors, reinterpret_cast<j_common_ptr>(&info));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(picture.Width());
    info.image_height = JDIMENSION(picture.Height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = reinterpret_cast<JSAMPROW>(
            const_cast<uint32_t*>(picture.Pixels() + size_t(info.next_scanline) * size_t(picture.Width())));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}
