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

// Where the decoder puts the rows of a picture: told the size the file stores, it answers the
// eighths of that size to decode at (libjpeg's own scaling, 1 to 16); told the decoded size, it
// makes room; then each decoded row goes where `RowFor` says, and `RowDone` is told once it is
// written.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual unsigned Eighths(int /*storedWidth*/, int /*storedHeight*/) { return 8; }
    virtual void Start(int /*width*/, int /*height*/) {}
    virtual uint32_t* RowFor(int y, int width) = 0;
    virtual void RowDone(int /*y*/, const uint32_t* /*row*/, int /*width*/) {}
};

// Runs libjpeg over the bytes into the sink. The setjmp lives here, apart from the pixels: a jump
// back from a damaged file leaves the sink's memory whole, to be freed as it goes out of scope, so
// a failed decode keeps none.
bool RunJpegDecoder(const uint8_t* data, size_t size, RowSink& sink)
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
    info.scale_num = sink.Eighths(int(info.image_width), int(info.image_height));
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    const int width = int(info.output_width);
    sink.Start(width, int(info.output_height));
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        uint32_t* pixelRow = sink.RowFor(y, width);
        auto* row = reinterpret_cast<JSAMPROW>(pixelRow);
        jpeg_read_scanlines(&info, &row, 1);
        if (fourColour) CmykRowToRgb(pixelRow, width, info.saw_Adobe_marker);
        sink.RowDone(y, pixelRow, width);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The whole picture at its own size. Grown row by row into reserved (untouched) memory: a file
// whose data ends early costs only the rows it had.
class WholePicture : public RowSink {
public:
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;

    void Start(int decodedWidth, int decodedHeight) override
    {
        width = decodedWidth;
        pixels.reserve(size_t(decodedWidth) * size_t(decodedHeight));
    }
    uint32_t* RowFor(int y, int) override
    {
        height = y + 1;
        pixels.resize(size_t(height) * size_t(width));
        return pixels.data() + size_t(y) * size_t(width);
    }
};

// Scaled by eighths to the least size that covers an area, and cut to it around its middle,
// straight into the area's pixels.
class CoveringPicture : public RowSink {
public:
    CoveringPicture(int width, int height, uint32_t* pixels, int pitch)
        : width_(width), height_(height), pixels_(pixels), pitch_(pitch)
    {
    }
    bool Covered() const { return covered_; }

    unsigned Eighths(int storedWidth, int storedHeight) override
    {
        for (unsigned eighths = 1; eighths <= MostEighths; ++eighths)
            if (Scaled(storedWidth, eighths) >= width_ && Scaled(storedHeight, eighths) >= height_) {
                covered_ = true;
                top_ = (Scaled(storedHeight, eighths) - height_) / 2;
                left_ = (Scaled(storedWidth, eighths) - width_) / 2;
                return eighths;
            }
        return 1;  // even the largest falls short of the area: decoded as small as it gets, for nothing
    }
    void Start(int decodedWidth, int) override { row_.resize(size_t(decodedWidth)); }
    uint32_t* RowFor(int, int) override { return row_.data(); }
    void RowDone(int y, const uint32_t* row, int) override
    {
        if (!covered_ || y < top_ || y >= top_ + height_) return;
        auto* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels_) + size_t(y - top_) * size_t(pitch_));
        for (int x = 0; x < width_; ++x) out[x] = row[left_ + x] & 0x00FFFFFFu;
    }

private:
    static constexpr unsigned MostEighths = 16;
    static int Scaled(int stored, unsigned eighths) { return int((unsigned(stored) * eighths + 7) / 8); }

    int width_, height_;
    uint32_t* pixels_;
    int pitch_;
    bool covered_ = false;
    int top_ = 0, left_ = 0;
    std::vector<uint32_t> row_;
};
} // namespace

bool DecodeJpegCovering(const uint8_t* data, size_t size, int width, int height, uint32_t* pixels, int pitch)
{
    if (!data || size < 4 || width <= 0 || height <= 0) return false;
    CoveringPicture covering(width, height, pixels, pitch);
    return RunJpegDecoder(data, size, covering) && covering.Covered();
}

PicturePtr DecodeJpeg(const uint8_t* data, size_t size)
{
    if (!data || size < 4) return nullptr;
    WholePicture picture;
    if (!RunJpegDecoder(data, size, picture)) return nullptr;
    for (uint32_t& p : picture.pixels) p &= 0x00FFFFFFu;
    return std::make_shared<Picture>(picture.width, picture.height, std::move(picture.pixels));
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
