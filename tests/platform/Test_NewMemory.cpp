#include "platform/NewMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

uint8_t Pattern(size_t i)
{
    return uint8_t(i * 131 + 7);
}

// Pages filled in ahead of the paint keep what they held, whether private or shared with the
// display (as the window's pixels are), from any start within a page to any length.
TEST(NewMemory, PagesFilledInKeepWhatTheyHold)
{
    constexpr size_t Page = 4096, Bytes = 64 * Page;
    for (const int sharing : {MAP_PRIVATE, MAP_SHARED}) {
        void* mapped = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, sharing | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(mapped, MAP_FAILED);
        auto* bytes = static_cast<uint8_t*>(mapped);
        for (size_t i = 0; i < Page * 4; ++i) bytes[i] = Pattern(i);  // the rest never touched
        for (const auto& [at, length] : std::vector<std::pair<size_t, size_t>>{
                 {0, Bytes}, {100, 3 * Page}, {Page - 1, 2}, {5 * Page + 17, 20 * Page}, {Bytes - 1, 1}}) {
            FillInPages(bytes + at, length);
            size_t wrong = 0;
            for (size_t i = 0; i < Bytes; ++i) wrong += bytes[i] != (i < Page * 4 ? Pattern(i) : 0);
            EXPECT_EQ(wrong, 0u) << "from " << at << ", " << length << " bytes";
        }
        munmap(mapped, Bytes);
    }
}

// The table of zeroed data that the game's state lives in, as the program's own are.
uint32_t zeroedTable[3 << 20];

// Once the program takes its new memory in huge pages, blocks of every size, the heap's and the mapped
// ones, and the zeroed tables hold what is written, and freed ones are given again. In a child process:
// the heap's settings are the whole process's.
TEST(NewMemory, TheHeapAndTheTablesServeAsBeforeOnceTakenInHugePages)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TakeNewMemoryInHugePages();
        int failures = 0;
        for (size_t i = 0; i < std::size(zeroedTable); i += 1021) failures += zeroedTable[i] != 0;
        for (size_t i = 0; i < std::size(zeroedTable); ++i) zeroedTable[i] = uint32_t(i);
        for (size_t i = 0; i < std::size(zeroedTable); i += 7) failures += zeroedTable[i] != uint32_t(i);
        constexpr size_t Sizes[] = {1, 100, size_t(200) << 10, size_t(3) << 20, size_t(5) << 20, size_t(20) << 20,
                                    size_t(80) << 20};
        for (int round = 0; round < 3; ++round) {
            std::vector<uint8_t*> blocks;
            for (const size_t size : Sizes) {
                auto* block = static_cast<uint8_t*>(std::malloc(size));
                if (!block) _exit(2);
                for (size_t i = 0; i < size; i += 997) block[i] = Pattern(i + size);
                block[size - 1] = 0x5a;
                blocks.push_back(block);
            }
            for (size_t b = 0; b < blocks.size(); ++b) {
                for (size_t i = 0; i + 1 < Sizes[b]; i += 997) failures += blocks[b][i] != Pattern(i + Sizes[b]);
                failures += blocks[b][Sizes[b] - 1] != 0x5a;
                std::free(blocks[b]);
            }
        }
        _exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a block or the table lost what was written; 2: no block given";
}

} // namespace
