// JPEG decoding and encoding through libjpeg. A damaged or truncated file is a failure, never a
// picture with a grey bottom: warnings abort the decode as errors do.
#include "platform/Picture.h"

#include <algorithm>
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
// answers the part of it that it wants and makes room for that part; then each row of the part
// goes where `RowFor` says, and `RowDone` is told once it is written.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual unsigned Eighths(int /*storedWidth*/, int /*storedHeight*/) { return 8; }
    virtual Rect Part(int decodedWidth, int decodedHeight) { return {0, 0, decodedWidth, decodedHeight}; }
    virtual void Start(int /*width*/, int /*height*/) {}
    virtual uint32_t* RowFor(int y, int width) = 0;
    virtual void RowDone(int /*y*/, const uint32_t* /*row*/, int /*width*/) {}
};

// Runs libjpeg over the bytes into the sink. The setjmp lives here, apart from the pixels: a jump
// back from a damaged file leaves the sink's memory whole, to be freed as it goes out of scope, so
// a failed decode keeps none. Of a part, the decoder works out only the columns around it (to its
// blocks' edges) and passes over the rows above and below it; the whole file is still read, so a
// damage anywhere fails the decode.
bool RunJpegDecoder(const uint8_t* data, size_t size, RowSink& sink)
{
    jpeg_decompress_struct info{};
    ErrorManager errors;
    InstallErrors(errors, reinterpret_cast<j_common_ptr>(&info));
    std::vector<uint32_t> cropped;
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
    const Rect part = sink.Part(int(info.output_width), int(info.output_height))
                          .Intersect({0, 0, int(info.output_width), int(info.output_height)});
    // The columns the decoder works out: the part's, and a block more on either side, whose colours
    // the part's edge is smoothed with when the colours are stored at a lower resolution.
    const int margin = info.max_h_samp_factor * int(info.min_DCT_scaled_size);
    const int from = std::max(0, part.x - margin), to = std::min(int(info.output_width), part.x + part.w + margin);
    JDIMENSION firstColumn = JDIMENSION(from), columns = JDIMENSION(to - from);
    if (part.w > 0 && to - from < int(info.output_width)) jpeg_crop_scanline(&info, &firstColumn, &columns);
    const int skew = part.x - int(firstColumn);
    const bool direct = skew == 0 && int(columns) == part.w;
    if (!direct) cropped.resize(columns);
    sink.Start(part.w, part.h);
    if (part.y > 0) jpeg_skip_scanlines(&info, JDIMENSION(part.y));
    for (int y = 0; y < part.h; ++y) {
        uint32_t* pixelRow = sink.RowFor(y, part.w);
        uint32_t* decoded = direct ? pixelRow : cropped.data();
        auto* row = reinterpret_cast<JSAMPROW>(decoded);
        jpeg_read_scanlines(&info, &row, 1);
        if (fourColour) CmykRowToRgb(decoded + skew, part.w, info.saw_Adobe_marker);
        if (!direct) std::memcpy(pixelRow, decoded + skew, size_t(part.w) * sizeof *pixelRow);
        sink.RowDone(y, pixelRow, part.w);
    }
    if (info.output_scanline < info.output_height)
        jpeg_skip_scanlines(&info, info.output_height - info.output_scanline);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The whole picture at its own size, in memory made for it and written by the decoder row by row,
// never filled first.
class WholePicture : public RowSink {
public:
    PixelMemory pixels;
    int width = 0;
    int height = 0;

    void Start(int decodedWidth, int decodedHeight) override
    {
        width = decodedWidth;
        height = decodedHeight;
        pixels = PixelMemory(size_t(decodedWidth) * size_t(decodedHeight));
    }
    uint32_t* RowFor(int y, int) override { return pixels.Data() + size_t(y) * size_t(width); }
    // The decoder's fourth byte cleared while the row is at hand: a picture without alpha holds none.
    void RowDone(int y, const uint32_t*, int) override
    {
        // The width read once: written pixels could alias it, which would keep the loop from
        // clearing several at a time.
        const int rowWidth = width;
        uint32_t* row = RowFor(y, rowWidth);
        for (int x = 0; x < rowWidth; ++x) row[x] &= 0x00FFFFFFu;
    }
};

// Scaled by eighths to the least size that covers an area, and cut to it around its middle,
// decoded straight into the area's pixels, and each row copied to a second place if there is one.
// Their fourth byte is left as the decoder writes it: the area is a surface without alpha.
class CoveringPicture : public RowSink {
public:
    CoveringPicture(int width, int height, uint32_t* pixels, int pitch, uint32_t* alsoTo, int alsoPitch)
        : width_(width), height_(height), pixels_(pixels), pitch_(pitch), alsoTo_(alsoTo), alsoPitch_(alsoPitch)
    {
    }
    bool Covered() const { return covered_; }

    unsigned Eighths(int storedWidth, int storedHeight) override
    {
        for (unsigned eighths = 1; eighths <= MostEighths; ++eighths)
            if (Scaled(storedWidth, eighths) >= width_ && Scaled(storedHeight, eighths) >= height_) {
                covered_ = true;
                return eighths;
            }
        return 1;  // even the largest falls short of the area: decoded as small as it gets, for nothing
    }
    Rect Part(int decodedWidth, int decodedHeight) override
    {
        if (!covered_) return {};  // nothing of it is shown
        return {(decodedWidth - width_) / 2, (decodedHeight - height_) / 2, width_, height_};
    }
    uint32_t* RowFor(int y, int) override { return RowOf(pixels_, pitch_, y); }
    void RowDone(int y, const uint32_t* row, int width) override
    {
        if (alsoTo_) std::memcpy(RowOf(alsoTo_, alsoPitch_, y), row, size_t(width) * sizeof *row);
    }

private:
    static constexpr unsigned MostEighths = 16;
    static int Scaled(int stored, unsigned eighths) { return int((unsigned(stored) * eighths + 7) / 8); }
    static uint32_t* RowOf(uint32_t* pixels, int pitch, int y)
    {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch));
    }

    int width_, height_;
    uint32_t* pixels_;
    int pitch_;
    uint32_t* alsoTo_;
    int alsoPitch_;
    bool covered_ = false;
};
} // namespace

bool DecodeJpegCovering(const uint8_t* data, size_t size, int width, int height, uint32_t* pixels, int pitch,
                        uint32_t* alsoTo, int alsoPitch)
{
    if (!data || size < 4 || width <= 0 || height <= 0) return false;
    CoveringPicture covering(width, height, pixels, pitch, alsoTo, alsoPitch);
    return RunJpegDecoder(data, size, covering) && covering.Covered();
}

PicturePtr DecodeJpeg(const uint8_t* data, size_t size)
{
    if (!data || size < 4) return nullptr;
    WholePicture picture;
    if (!RunJpegDecoder(data, size, picture)) return nullptr;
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
