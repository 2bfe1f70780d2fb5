// The census of the set's looks: no picture of the catalogue is one flat colour. A slab of one
// colour is a row that fell through to a fallback (a slice that says nothing of its window, a
// button drawn as a panel); only the place where the medals hang is plain cloth by design.
#include "artgen/Catalogue.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Levels a channel may wander over a flat picture (a JPEG's noise).
constexpr int FlatSpread = 3;

bool IsOneFlatColour(const Picture& picture)
{
    const uint32_t* pixels = picture.Pixels();
    const size_t count = size_t(picture.Width()) * size_t(picture.Height());
    for (int shift : {0, 8, 16}) {
        int least = 255, most = 0;
        for (size_t i = 0; i < count; ++i) {
            const int level = int((pixels[i] >> shift) & 0xFF);
            least = std::min(least, level), most = std::max(most, level);
        }
        if (most - least > FlatSpread) return false;
    }
    return true;
}

TEST(PictureLooks, NoPictureButTheAwardPlacesIsOneFlatColour)
{
    int looked = 0;
    for (const PictureOrder& order : ReadCatalogue(fs::path(VIZIZIDE_SOURCE_DIR) / "content" / "art")) {
        if (order.kind == "awardplace") continue;
        const PicturePtr picture = DecodePictureFile(fs::path(VIZIZIDE_GAMEDATA_DIR) / order.name);
        if (!picture) continue;  // the census of names reports a missing one
        ++looked;
        EXPECT_FALSE(IsOneFlatColour(*picture)) << order.name << " (" << order.source << ") is one flat colour";
    }
    EXPECT_GT(looked, 1000) << "the catalogue's pictures are not where the test looks";
}

} // namespace
