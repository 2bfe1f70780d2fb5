#include "platform/PlatformTestSupport.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Placeholder.h"
#include "platform/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <malloc.h>
#include <sys/stat.h>

#include <jpeglib.h>

namespace {
const Color Red{200, 30, 30};
const Color Blue{30, 30, 200};

// The JPEG with the size in its frame header changed, as a damaged file may claim.
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height)
{
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;
        jpeg[i + 5] = uint8_t(height >> 8);
        jpeg[i + 6] = uint8_t(height);
        jpeg[i + 7] = uint8_t(width >> 8);
        jpeg[i + 8] = uint8_t(width);
        break;
    }
    return jpeg;
}

void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int length)
{
    for (int i = 0; i < length; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

// A whole run-length coded BMP of that size in grey (palette entry 0). Its rows are runs of the
// longest length, or else left out: the run data is then a single "end of picture" code, a handful
// of bytes however large the picture claimed.
std::vector<uint8_t> RunLengthBmp(int32_t width, int32_t height, bool everyRow = false)
{
    std::vector<uint8_t> runs;
    for (int32_t row = 0; everyRow && row < std::abs(height); ++row) {
        for (int32_t left = std::abs(width); left > 0; left -= 255)
            runs.insert(runs.end(), {uint8_t(std::min(left, 255)), 0});
        runs.insert(runs.end(), {0x00, 0x00});  // end of line
    }
    runs.insert(runs.end(), {0x00, 0x01});
    constexpr uint32_t HeadersLength = 14 + 40 + 4;  // file header, info header, one palette entry
    std::vector<uint8_t> bmp = {'B', 'M'};
    PutLittleEndian(bmp, HeadersLength + uint32_t(runs.size()), 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, HeadersLength, 4);
    PutLittleEndian(bmp, 40, 4);
    PutLittleEndian(bmp, uint32_t(width), 4);
    PutLittleEndian(bmp, uint32_t(height), 4);
    PutLittleEndian(bmp, 1, 2);                   // planes
    PutLittleEndian(bmp, 8, 2);                   // bits per pixel
    PutLittleEndian(bmp, 1, 4);                   // 8-bit run-length coding
    PutLittleEndian(bmp, uint32_t(runs.size()), 4);
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, 1, 4);                   // palette entries
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 0x00808080, 4);
    bmp.insert(bmp.end(), runs.begin(), runs.end());
    return bmp;
}

// An uncompressed 24-bit BMP with the old 12-byte info header, whose sizes are 16-bit.
std::vector<uint8_t> CoreHeaderBmp(uint16_t width, uint16_t height, Color color)
{
    const uint32_t rowLength = (uint32_t(width) * 3 + 3) / 4 * 4;
    constexpr uint32_t HeadersLength = 14 + 12;
    std::vector<uint8_t> bmp = {'B', 'M'};
    PutLittleEndian(bmp, HeadersLength + rowLength * height, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, HeadersLength, 4);
    PutLittleEndian(bmp, 12, 4);
    PutLittleEndian(bmp, width, 2);
    PutLittleEndian(bmp, height, 2);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 24, 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bmp.insert(bmp.end(), {color.b, color.g, color.r});
        bmp.resize(bmp.size() + rowLength - uint32_t(width) * 3, 0);
    }
    return bmp;
}

// The headers of an uncompressed 24-bit BMP of that size, followed by zero bytes up to `fileSize`:
// a file that lost (most of) its pixels.
std::vector<uint8_t> CutBmp(int32_t width, int32_t height, size_t fileSize)
{
    constexpr uint32_t HeadersLength = 14 + 40;
    std::vector<uint8_t> bmp = {'B', 'M'};
    PutLittleEndian(bmp, uint32_t(fileSize), 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, HeadersLength, 4);
    PutLittleEndian(bmp, 40, 4);
    PutLittleEndian(bmp, uint32_t(width), 4);
    PutLittleEndian(bmp, uint32_t(height), 4);
    PutLittleEndian(bmp, 1, 2);   // planes
    PutLittleEndian(bmp, 24, 2);  // bits per pixel
    PutLittleEndian(bmp, 0, 4);   // no coding
    bmp.resize(std::max(fileSize, bmp.size()), 0);
    return bmp;
}

// A JPEG of one colour in four inks, as Adobe's programs write it: the inks inverted (255 is none)
// and the Adobe marker that says so, stored as CMYK or as YCCK.
std::vector<uint8_t> FourColourJpeg(int width, int height, const uint8_t (&ink)[4], J_COLOR_SPACE stored)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row;
    for (int x = 0; x < width; ++x)
        for (uint8_t amount : ink) row.push_back(uint8_t(255 - amount));
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// Bytes the process holds from the heap, mapped blocks included; 0 where the allocator keeps
// no count (under the sanitizers).
size_t HeapBytesInUse()
{
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
} // namespace

TEST(Pictures, JpegFilesAreFoundByNameWithoutRegardToCase)
{
    TempDataFolder data;
    data.Write("TradeScreen_05.jpg", EncodeJpeg(SolidPicture(40, 20, Red.Rgb(), Blue.Rgb()), 95));

    PicturePtr picture = LoadPicture("tradescreen_05.JPG");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 40);
    EXPECT_EQ(picture->Height(), 20);
    EXPECT_TRUE(Near(picture->At(5, 10), Red)) << int(picture->At(5, 10).r);
    EXPECT_TRUE(Near(picture->At(35, 10), Blue));
    EXPECT_EQ(LoadPicture("TRADESCREEN_05.jpg"), picture) << "decoded once, then cached";
}

TEST(Pictures, FourColourJpegFilesAreMixedIntoTheirColours)
{
    TempDataFolder data;
    const uint8_t magenta[] = {0, 255, 0, 0}, darkGreen[] = {255, 0, 255, 128};
    const struct {
        const char* name;
        const uint8_t (&ink)[4];
        J_COLOR_SPACE stored;
        Color expected;
    } cases[] = {
        {"Cmyk.jpg", magenta, JCS_CMYK, {255, 0, 255}},
        {"Ycck.jpg", magenta, JCS_YCCK, {255, 0, 255}},
        {"Darker.jpg", darkGreen, JCS_CMYK, {0, 127, 0}},
    };
    for (const auto& c : cases) {
        data.Write(c.name, FourColourJpeg(24, 16, c.ink, c.stored));
        PicturePtr picture = LoadPicture(c.name);
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->Width(), 24) << c.name;
        const Color got = picture->At(12, 8);
        EXPECT_TRUE(Near(got, c.expected)) << c.name << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b);
    }
}

TEST(Pictures, BmpFilesDecodeThroughTheSameLookup)
{
    TempDataFolder data;
    ASSERT_TRUE(SaveBmp(SolidPicture(8, 6, Red.Rgb()), data.Path() / "Cursor.bmp"));
    PicturePtr picture = LoadPicture("cursor.BMP");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(3, 3), Red);
}

TEST(Pictures, MissingDamagedAndOutsideNamesGiveNoPicture)
{
    TempDataFolder data;
    std::vector<uint8_t> whole = EncodeJpeg(SolidPicture(64, 64, Red.Rgb(), Blue.Rgb()), 90);
    data.Write("Truncated.jpg", std::vector<uint8_t>(whole.begin(), whole.begin() + long(whole.size() / 2)));
    data.Write("Garbage.jpg", {0xFF, 0xD8, 0x00, 0x11, 0x22});
    data.Write("Text.jpg", {'h', 'e', 'l', 'l', 'o'});
    data.Write("Huge.jpg", WithClaimedSize(whole, 60000, 60000));  // no memory for it is ever asked
    // A pipe would keep the reader waiting for a writer, a 4 GiB file would take all memory:
    // both are refused unread.
    ASSERT_EQ(::mkfifo((data.Path() / "Pipe.jpg").c_str(), 0600), 0);
    data.Write("Enormous.jpg", whole);
    std::filesystem::resize_file(data.Path() / "Enormous.jpg", uintmax_t{1} << 32);  // sparse: costs no disk

    for (const char* name : {"Nowhere.jpg", "Truncated.jpg", "Garbage.jpg", "Text.jpg", "Huge.jpg", "Pipe.jpg",
                             "Enormous.jpg", "../Truncated.jpg", ""})
        EXPECT_FALSE(LoadPicture(name)) << name;
}

TEST(Pictures, ADamagedJpegKeepsNoMemoryAfterItsFailure)
{
    // The header claims 4,000 x 4,000 pixels (within the bound), so the decoder sets aside the whole
    // picture before it finds the data missing.
    std::vector<uint8_t> damaged = WithClaimedSize(EncodeJpeg(SolidPicture(64, 64, Red.Rgb()), 90), 4000, 4000);
    const size_t before = HeapBytesInUse();
    EXPECT_FALSE(DecodeJpeg(damaged.data(), damaged.size()));
    const size_t after = HeapBytesInUse();
    EXPECT_LT(after, before + (size_t(1) << 20)) << "bytes still held: " << after - before;
}

TEST(Pictures, BmpFilesAreBoundLikeJpegFiles)
{
    TempDataFolder data;
    const Color grey{128, 128, 128};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool decodes;
    };
    const Case cases[] = {
        {"Small.bmp", RunLengthBmp(16, 16), true},
        {"Core.bmp", CoreHeaderBmp(4, 3, grey), true},
        {"Huge.bmp", RunLengthBmp(9000, 9000), false},       // a whole file of 81 million pixels
        {"Endless.bmp", RunLengthBmp(60000, -60000), false},  // top row first
        {"Wide.bmp", RunLengthBmp(-900000, 100), false},
        {"Cut.bmp", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0}, false},
        {"AsWideAsTheBound.bmp", RunLengthBmp(MaxPictureSide, 4, true), true},
        {"Wider.bmp", RunLengthBmp(MaxPictureSide + 1, 4, true), false},
        {"Claims.bmp", RunLengthBmp(MaxPictureSide, MaxPictureSide), false},  // 60 bytes that once took 3 s and 140 MB
        {"Filled.bmp", RunLengthBmp(1200, 900, true), true},
        {"Higher.bmp", RunLengthBmp(4, -(MaxPictureSide + 1)), false},
        {"Tall.bmp", CutBmp(59, 1'048'578, 72), false},  // 72 bytes that once took 5 s and 0.5 GB
        {"Emptied.bmp", CutBmp(MaxPictureSide, MaxPictureSide, 5000), false},  // rows missing, not set aside
    };
    for (const Case& c : cases) {
        data.Write(c.name, c.bytes);
        PicturePtr picture = LoadPicture(c.name);
        EXPECT_EQ(bool(picture), c.decodes) << c.name;
        if (picture) {
            EXPECT_EQ(picture->At(0, 0), grey) << c.name;
        }
    }
}

TEST(Pictures, MissingAndTruncatedPicturesDrawAsPlaceholdersAndTheGameGoesOn)
{
    TempDataFolder data;
    std::vector<uint8_t> whole = EncodeJpeg(SolidPicture(64, 64, Red.Rgb()), 90);
    data.Write("Broken.jpg", std::vector<uint8_t>(whole.begin(), whole.end() - 200));
    Form form("Form", 300, 100);
    form.SetPosition(0, 0);
    Image* missing = form.AddImage("Missing", {0, 0, 100, 50});
    Image* broken = form.AddImage("Broken", {150, 0, 100, 50});
    missing->SetPicture("Nowhere.jpg");
    broken->SetPicture("Broken.jpg");  // found, and only found to be damaged when drawn
    form.Show();

    PicturePtr shot = CaptureForm(form);
    EXPECT_FALSE(missing->PictureLoaded());
    EXPECT_FALSE(broken->PictureLoaded());
    EXPECT_EQ(shot->At(4, 4), PlaceholderTint("Nowhere.jpg"));
    EXPECT_EQ(shot->At(154, 4), PlaceholderTint("Broken.jpg"));
    EXPECT_NE(PlaceholderTint("Nowhere.jpg"), PlaceholderTint("Broken.jpg"));
    EXPECT_EQ(shot->At(0, 0), (Color{160, 160, 160})) << "a thin frame";
}

TEST(Pictures, AButtonsHighlightedPlaceholderLooksDifferent)
{
    TempDataFolder data;  // without pictures: the placeholders are what this looks at
    Form form("Form", 200, 60);
    form.SetPosition(0, 0);
    Image* normal = form.AddImage("Normal", {0, 0, 100, 30}, "Message4Int_02.jpg");
    Image* lit = form.AddImage("Lit", {100, 0, 100, 30}, "Message4Int_02_Highlighted.jpg");
    form.Show();
    PicturePtr shot = CaptureForm(form);
    Color normalTint = shot->At(normal->Left() + 4, 4), litTint = shot->At(lit->Left() + 4, 4);
    EXPECT_GT(litTint.r + litTint.g + litTint.b, normalTint.r + normalTint.g + normalTint.b + 150);
    EXPECT_EQ(shot->At(lit->Left(), 0), Colors::Yellow) << "a highlighted placeholder is framed in yellow";
    EXPECT_TRUE(IsHighlightPictureName("EncounterScreenHIGHLIGHT_06.jpg"));
    EXPECT_FALSE(IsHighlightPictureName("EncounterScreen_06.jpg"));
    EXPECT_TRUE(IsHighlightPictureName("MarriageInfo_03b.jpg"));
    EXPECT_FALSE(IsHighlightPictureName("Bomb.jpg"));
}

TEST(Pictures, StretchProportionalCenterAndTransparentPlaceThePicture)
{
    TempDataFolder data;
    ASSERT_TRUE(SaveBmp(SolidPicture(20, 10, Red.Rgb()), data.Path() / "Wide.bmp"));
    ASSERT_TRUE(SaveBmp(SolidPicture(20, 10, Blue.Rgb(), Red.Rgb()), data.Path() / "Keyed.bmp"));
    const Color back{0, 90, 0};
    struct Case {
        bool stretch, proportional, center, transparent;
        const char* picture;
        Point inside, outside;
    };
    const Case cases[] = {
        {false, false, false, false, "Wide.bmp", {19, 9}, {21, 5}},     // natural size, top left
        {true, false, false, false, "Wide.bmp", {95, 95}, {-1, -1}},    // fills the control
        {true, true, false, false, "Wide.bmp", {95, 45}, {50, 55}},     // grows, aspect kept, top
        {true, true, true, false, "Wide.bmp", {50, 50}, {50, 20}},      // grows, centred: rows 25..74
        {false, false, true, false, "Wide.bmp", {50, 50}, {35, 50}},    // natural size, centred
        {false, false, false, true, "Keyed.bmp", {15, 5}, {5, 5}},      // the bottom-left colour is left out
    };
    for (const Case& c : cases) {
        Form form("Form", 100, 100);
        form.SetPosition(0, 0);
        form.SetColor(back);
        Image* image = form.AddImage("Image", {0, 0, 100, 100});
        image->SetStretch(c.stretch);
        image->SetProportional(c.proportional);
        image->SetCenter(c.center);
        image->SetTransparent(c.transparent);
        image->SetPicture(c.picture);
        ASSERT_TRUE(image->PictureLoaded());
        form.Show();
        PicturePtr shot = CaptureForm(form);
        EXPECT_EQ(shot->At(c.inside.x, c.inside.y), Red) << c.picture << " " << c.stretch << c.proportional << c.center;
        if (c.outside.x >= 0) {
            EXPECT_EQ(shot->At(c.outside.x, c.outside.y), back)
                << c.picture << " " << c.stretch << c.proportional << c.center;
        }
    }
}

TEST(Pictures, APictureShownFarBelowItsSizeShowsItsSmallDrawingWhereOneIsDrawn)
{
    TempDataFolder data;
    ASSERT_TRUE(SaveBmp(SolidPicture(200, 100, Red.Rgb()), data.Path() / "Logo.bmp"));
    ASSERT_TRUE(SaveBmp(SolidPicture(50, 25, Blue.Rgb()), data.Path() / "Logo@50x50.bmp"));
    struct Case {
        int side;
        bool proportional;
        Color shown;
        const char* why;
    };
    const Case cases[] = {
        {50, true, Blue, "a quarter of its size, in a place its small drawing is drawn for"},
        {50, false, Red, "shown at its own size it is not shrunk"},
        {40, true, Red, "no small drawing for a place of this size"},
        {150, true, Red, "shrunk by a quarter only"},
    };
    for (const Case& c : cases) {
        Form form("Form", 200, 200);
        form.SetPosition(0, 0);
        Image* image = form.AddImage("Image", {0, 0, c.side, c.side});
        image->SetStretch(c.proportional);
        image->SetProportional(c.proportional);
        image->SetPicture("Logo.bmp");
        form.Show();
        PicturePtr shot = CaptureForm(form);
        EXPECT_EQ(shot->At(2, 2), c.shown) << c.why;
    }
    EXPECT_EQ(SmallDrawingName("FederationLogo.jpg", 65, 59), "FederationLogo@65x59.jpg");
}

TEST(Pictures, AControlLooksForItsPictureWhenFirstDrawnAndDecodesItOnceForAll)
{
    TempDataFolder data;
    ASSERT_TRUE(SaveBmp(SolidPicture(50, 40, Red.Rgb()), data.Path() / "Unseen.bmp"));
    Form form("Form", 200, 100);
    form.SetPosition(0, 0);
    Image* first = form.AddImage("First", {0, 0, 50, 40}, "Shown.bmp");
    form.AddImage("Second", {100, 0, 50, 40}, "SHOWN.bmp");
    form.AddImage("Hidden", {0, 50, 50, 40}, "Unseen.bmp")->Hide();
    EXPECT_EQ(PictureCacheBytes(), 0u) << "naming a picture decodes nothing";
    // Naming a picture does not ask the data folder: a file that comes before the first paint is shown.
    ASSERT_TRUE(SaveBmp(SolidPicture(50, 40, Red.Rgb()), data.Path() / "Shown.bmp"));

    form.Show();
    PicturePtr shot = CaptureForm(form);
    EXPECT_EQ(shot->At(10, 10), Red);
    EXPECT_EQ(shot->At(110, 10), Red);
    EXPECT_EQ(PictureCacheBytes(), size_t(50 * 40 * 4)) << "one decoding for both controls, none for the hidden one";
    EXPECT_TRUE(first->PictureLoaded());
}

// A picture set repeats one face under many names (the start menu's buttons): files of the same
// bytes give one picture, and so one texture, while any difference gives a picture of its own.
TEST(Pictures, FilesOfTheSameBytesAreDecodedOnce)
{
    TempDataFolder data;
    for (const char* name : {"Face1.bmp", "Face2.bmp"})
        ASSERT_TRUE(SaveBmp(SolidPicture(30, 20, Red.Rgb()), data.Path() / name));
    ASSERT_TRUE(SaveBmp(SolidPicture(30, 20, Red.Rgb(), Blue.Rgb()), data.Path() / "Other.bmp"));
    const PicturePtr first = LoadPicture("Face1.bmp");
    ASSERT_TRUE(first);
    EXPECT_EQ(LoadPicture("Face2.bmp"), first);
    const PicturePtr other = LoadPicture("Other.bmp");
    ASSERT_TRUE(other);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->At(29, 19), Blue);
}

// A blinking light goes back and forth between two pictures: each change shows the picture named,
// also the one shown before, which the control keeps, and a third one after them.
TEST(Pictures, AControlGoingBackToItsPicturesShowsEachAsNamed)
{
    TempDataFolder data;
    ASSERT_TRUE(SaveBmp(SolidPicture(20, 20, Red.Rgb()), data.Path() / "Dark.bmp"));
    ASSERT_TRUE(SaveBmp(SolidPicture(20, 20, Blue.Rgb()), data.Path() / "Lit.bmp"));
    ASSERT_TRUE(SaveBmp(SolidPicture(20, 20, Colors::White.Rgb()), data.Path() / "Off.bmp"));
    Form form("Form", 100, 100);
    form.SetPosition(0, 0);
    Image* light = form.AddImage("Light", {0, 0, 20, 20}, "Dark.bmp");
    form.Show();
    for (const char* name : {"Lit.bmp", "Dark.bmp", "Lit.bmp", "Lit.bmp", "Dark.bmp", "Off.bmp", "Dark.bmp", "Off.bmp"}) {
        light->SetPicture(name);
        const Color expected = name[0] == 'L' ? Blue : name[1] == 'a' ? Red : Colors::White;
        EXPECT_EQ(light->PictureName(), name);
        EXPECT_EQ(CaptureForm(form)->At(10, 10), expected) << "after " << name;
    }
}

TEST(Pictures, TheCacheStaysWithinItsMemoryBound)
{
    TempDataFolder data;
    ASSERT_TRUE(SaveBmp(SolidPicture(100, 100, Red.Rgb()), data.Path() / "A.bmp"));
    ASSERT_TRUE(SaveBmp(SolidPicture(100, 100, Colors::White.Rgb()), data.Path() / "B.bmp"));
    ASSERT_TRUE(SaveBmp(SolidPicture(100, 100, Blue.Rgb()), data.Path() / "C.bmp"));
    SetPictureCacheLimit(2 * 100 * 100 * 4);
    PicturePtr first = LoadPicture("A.bmp");
    LoadPicture("B.bmp");
    LoadPicture("C.bmp");
    EXPECT_LE(PictureCacheBytes(), size_t(2 * 100 * 100 * 4));
    EXPECT_TRUE(first) << "a control that holds a dropped picture keeps it";
    EXPECT_EQ(LoadPicture("A.bmp"), first) << "the oldest picture was dropped, and is found again, not decoded twice";
    EXPECT_LE(PictureCacheBytes(), size_t(2 * 100 * 100 * 4));
    SetPictureCacheLimit(size_t(384) << 20);
}

// The window keeps a picture once, as its texture: the decoded pixels go, and come back from the
// file when asked for again; a file gone or changed since gives black rather than a fault.
TEST(Pictures, ADecodedPictureLetsGoOfItsPixelsAndDecodesThemAgain)
{
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> meanwhile;
        Color after;
    };
    const Case cases[] = {
        {"the file as it was", [](const std::filesystem::path&) {}, Red},
        {"the file gone", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, Colors::Black},
        {"the file of another size",
         [](const std::filesystem::path& file) { SaveBmp(SolidPicture(8, 8, Blue.Rgb()), file); }, Colors::Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder data;
        const std::filesystem::path file = data.Path() / "Kept.bmp";
        ASSERT_TRUE(SaveBmp(SolidPicture(20, 10, Red.Rgb()), file));
        const PicturePtr picture = DecodePictureFile(file);
        ASSERT_TRUE(picture);
        picture->DropPixels();
        EXPECT_FALSE(picture->HoldsPixels());
        c.meanwhile(file);
        EXPECT_EQ(picture->At(19, 9), c.after);
        EXPECT_EQ(picture->Width(), 20);
        EXPECT_TRUE(picture->HoldsPixels());
    }
    const Picture made = SolidPicture(4, 4, Red.Rgb());
    made.DropPixels();
    EXPECT_TRUE(made.HoldsPixels()) << "a picture made in memory has no file to decode again";
}

// The decoder works out only the part of the window's sky that is shown: the part is, pixel for
// pixel, that part of the whole picture, whatever the columns and rows passed over around it.
TEST(Pictures, ThePartOfAJpegDecodedToCoverAnAreaIsThatPartOfTheWholePicture)
{
    constexpr int Width = 200, Height = 120;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            pixels.push_back(uint32_t(x * 255 / Width) << 16 | uint32_t(y * 255 / Height) << 8 | uint32_t((x * y) % 251));
    const std::vector<uint8_t> jpeg = EncodeJpeg(Picture(Width, Height, std::move(pixels)), 90);
    const PicturePtr whole = DecodeJpeg(jpeg.data(), jpeg.size());
    ASSERT_TRUE(whole);
    const struct {
        int width, height;
    } areas[] = {{Width, Height}, {190, 120}, {200, 101}, {177, 93}, {176, 110}};
    for (const auto& area : areas) {
        SCOPED_TRACE(std::to_string(area.width) + " x " + std::to_string(area.height));
        std::vector<uint32_t> part(size_t(area.width) * size_t(area.height));
        ASSERT_TRUE(DecodeJpegCovering(jpeg.data(), jpeg.size(), area.width, area.height, part.data(), area.width * 4));
        const int left = (Width - area.width) / 2, top = (Height - area.height) / 2;
        int differing = 0;
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                differing += (part[size_t(y) * size_t(area.width) + size_t(x)] & 0xFFFFFFu) !=
                             whole->Pixels()[size_t(y + top) * Width + size_t(x + left)];
        EXPECT_EQ(differing, 0);
    }
}

// The window's sky is decoded to cover the window unsquashed, its middle shown: a JPEG by its own
// eighths, from above; a picture those cannot bring up to the area, or any other picture, smoothed.
TEST(Pictures, APictureDecodedToCoverAnAreaShowsItsMiddleUnsquashed)
{
    TempDataFolder data;
    // 64 x 32, its left eighth red and the rest blue: covering a square, only blue is left of it.
    std::vector<uint32_t> eighth(64 * 32, Blue.Rgb());
    for (size_t y = 0; y < 32; ++y)
        for (size_t x = 0; x < 8; ++x) eighth[y * 64 + x] = Red.Rgb();
    const Picture picture(64, 32, std::move(eighth));
    const std::vector<uint8_t> jpeg = EncodeJpeg(picture, 95);
    data.Write("Eighth.jpg", jpeg);
    ASSERT_TRUE(SaveBmp(picture, data.Path() / "Eighth.bmp"));
    struct Case {
        const char* name;
        int width, height;
        bool byEighths;
        Color leftEdge;
    };
    const Case cases[] = {
        {"Eighth.jpg", 40, 40, true, Blue},     // 10 eighths: 80 x 40, its middle 40 columns
        {"Eighth.jpg", 24, 8, true, Red},       // 3 eighths: 24 x 12, its middle 8 rows
        {"Eighth.jpg", 200, 200, false, Blue},  // beyond 16 eighths: smoothed up
        {"Eighth.bmp", 40, 40, false, Blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " over " + std::to_string(c.width) + " x " + std::to_string(c.height));
        std::vector<uint32_t> pixels(size_t(c.width) * size_t(c.height), 0x123456);
        ASSERT_TRUE(DecodePictureCovering(c.name, c.width, c.height, pixels.data(), c.width * 4));
        const Picture area(c.width, c.height, std::move(pixels));
        EXPECT_TRUE(Near(area.At(0, c.height / 2), c.leftEdge, 40));
        EXPECT_TRUE(Near(area.At(c.width / 2, 0), Blue, 16));
        EXPECT_TRUE(Near(area.At(c.width - 1, c.height - 1), Blue, 16));
        if (std::string(c.name).ends_with(".jpg")) {
            std::vector<uint32_t> scratch(size_t(c.width) * size_t(c.height));
            EXPECT_EQ(DecodeJpegCovering(jpeg.data(), jpeg.size(), c.width, c.height, scratch.data(), c.width * 4),
                      c.byEighths);
        }
    }
    std::vector<uint32_t> pixels(16);
    EXPECT_FALSE(DecodePictureCovering("Missing.jpg", 4, 4, pixels.data(), 16));
    data.Write("Damaged.jpg", WithClaimedSize(jpeg, 4000, 4000));
    EXPECT_FALSE(DecodePictureCovering("Damaged.jpg", 4, 4, pixels.data(), 16));
}
