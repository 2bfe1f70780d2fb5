#include "platform/NewMemory.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr uintptr_t HugePage = uintptr_t(2) << 20;
constexpr uintptr_t SmallPage = 4096;
// The room the heap is grown by at once, and asked to come in huge pages: what the start and a game
// need of it. Only the pages written are the game's memory; growth beyond comes page by page.
constexpr size_t HeapRoom = size_t(64) << 20;
// Blocks from this size up are mapped alone, as before; the pictures' large blocks map their own
// huge pages (PixelMemory).
constexpr int MappedAloneFrom = 4 << 20;

uintptr_t RoundDown(uintptr_t value, uintptr_t unit)
{
    return value / unit * unit;
}

uintptr_t RoundUp(uintptr_t value, uintptr_t unit)
{
    return RoundDown(value + unit - 1, unit);
}

// Asks for huge pages over the whole ones between `start` and `end`.
void AdviseHugePages(uintptr_t start, uintptr_t end)
{
    const uintptr_t from = RoundUp(start, HugePage), to = RoundDown(end, HugePage);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

} // namespace

// The bounds of the program's zeroed data, which hold the game's tables, as the linker gives them.
extern "C" char __bss_start[], _end[];

void TakeNewMemoryInHugePages()
{
    AdviseHugePages(reinterpret_cast<uintptr_t>(__bss_start), reinterpret_cast<uintptr_t>(_end));
#if defined(__GLIBC__)
    // Blocks under a few megabytes come from the heap, which grows by the room at once and gives
    // freed room at its top back to the system only beyond twice that.
    if (mallopt(M_MMAP_THRESHOLD, MappedAloneFrom) != 1 || mallopt(M_TOP_PAD, int(HeapRoom)) != 1 ||
        mallopt(M_TRIM_THRESHOLD, int(2 * HeapRoom)) != 1)
        return;
    // A block larger than the heap's free top makes it grow now, by the room above.
    const size_t top = mallinfo2().keepcost;
    void* block = std::malloc(top + SmallPage);
    if (!block) return;
    const auto start = reinterpret_cast<uintptr_t>(block);
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    // Under a checking allocator of its own the block lies outside the heap: nothing to advise.
    if (start < end && end - start <= 2 * HeapRoom) AdviseHugePages(start, end);
    std::free(block);
#endif
}

void FillInPages(void* at, size_t bytes)
{
#if defined(MADV_POPULATE_WRITE)
    const auto start = reinterpret_cast<uintptr_t>(at);
    const uintptr_t from = RoundDown(start, SmallPage);
    // A system older than this advice refuses it: the pages then come one by one, as they are written.
    madvise(reinterpret_cast<void*>(from), start + bytes - from, MADV_POPULATE_WRITE);
#else
    (void)at;
    (void)bytes;
#endif
}
