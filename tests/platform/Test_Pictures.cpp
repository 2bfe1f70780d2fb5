#include "platform/PlatformTestSupport.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Placeholder.h"
#include "platform/Screenshot.h"

#include <gtest/gtest.h>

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

    for (const char* name :
         {"Nowhere.jpg", "Truncated.jpg", "Garbage.jpg", "Text.jpg", "Huge.jpg", "../Truncated.jpg", ""})
        EXPECT_FALSE(LoadPicture(name)) << name;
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
    EXPECT_FALSE(missing->SetPicture("Nowhere.jpg"));
    EXPECT_FALSE(broken->SetPicture("Broken.jpg"));
    form.Show();

    PicturePtr shot = CaptureForm(form);
    EXPECT_EQ(shot->At(4, 4), PlaceholderTint("Nowhere.jpg"));
    EXPECT_EQ(shot->At(154, 4), PlaceholderTint("Broken.jpg"));
    EXPECT_NE(PlaceholderTint("Nowhere.jpg"), PlaceholderTint("Broken.jpg"));
    EXPECT_EQ(shot->At(0, 0), (Color{160, 160, 160})) << "a thin frame";
}

TEST(Pictures, AButtonsHighlightedPlaceholderLooksDifferent)
{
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
        ASSERT_TRUE(image->SetPicture(c.picture));
        form.Show();
        PicturePtr shot = CaptureForm(form);
        EXPECT_EQ(shot->At(c.inside.x, c.inside.y), Red) << c.picture << " " << c.stretch << c.proportional << c.center;
        if (c.outside.x >= 0) {
            EXPECT_EQ(shot->At(c.outside.x, c.outside.y), back)
                << c.picture << " " << c.stretch << c.proportional << c.center;
        }
    }
}

TEST(Pictures, TheCacheStaysWithinItsMemoryBound)
{
    TempDataFolder data;
    for (const char* name : {"A.bmp", "B.bmp", "C.bmp"})
        ASSERT_TRUE(SaveBmp(SolidPicture(100, 100, Red.Rgb()), data.Path() / name));
    SetPictureCacheLimit(2 * 100 * 100 * 4);
    PicturePtr first = LoadPicture("A.bmp");
    LoadPicture("B.bmp");
    LoadPicture("C.bmp");
    EXPECT_LE(PictureCacheBytes(), size_t(2 * 100 * 100 * 4));
    EXPECT_NE(LoadPicture("A.bmp"), first) << "the oldest picture was dropped and decoded again";
    EXPECT_TRUE(first) << "a control that holds a dropped picture keeps it";
    SetPictureCacheLimit(size_t(384) << 20);
}
