#include "platform/PixelMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

// Blocks below a megabyte come from the free store, larger ones from whole huge pages: every pixel of
// either can be written and read back, and a block handed on keeps its pixels where they are.
TEST(PixelMemory, EveryPixelOfABlockOfAnySizeHoldsWhatIsWrittenAndMovesWithIt)
{
    constexpr size_t Megabyte = size_t(1) << 20;
    for (const size_t count : {size_t(1), size_t(1000), Megabyte / 4 - 1, Megabyte / 4, size_t(740) * 520,
                               size_t(2) * Megabyte / 4, size_t(3) * Megabyte / 4 + 7}) {
        PixelMemory memory(count);
        ASSERT_EQ(memory.Size(), count);
        for (size_t i = 0; i < count; ++i) memory.Data()[i] = uint32_t(i * 2654435761u);
        const uint32_t* where = memory.Data();
        PixelMemory moved(std::move(memory));
        EXPECT_TRUE(memory.Empty()) << count;
        EXPECT_EQ(memory.Data(), nullptr) << count;
        PixelMemory handedOn;
        handedOn = std::move(moved);
        EXPECT_TRUE(moved.Empty()) << count;
        ASSERT_EQ(handedOn.Data(), where) << count;
        size_t wrong = 0;
        for (size_t i = 0; i < count; ++i) wrong += handedOn.Data()[i] != uint32_t(i * 2654435761u);
        EXPECT_EQ(wrong, 0u) << count << " pixels";
    }
    std::vector<uint32_t> pixels{1, 2, 3};
    const uint32_t* where = pixels.data();
    PixelMemory adopted(std::move(pixels));
    PixelMemory moved(std::move(adopted));
    EXPECT_TRUE(adopted.Empty());
    ASSERT_EQ(moved.Size(), 3u);
    EXPECT_EQ(moved.Data(), where);
    EXPECT_EQ(moved.Data()[2], 3u);
    EXPECT_TRUE(PixelMemory(0).Empty());
}

} // namespace
