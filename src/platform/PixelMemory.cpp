#include "platform/PixelMemory.h"

#include <new>
#include <utility>
#include <sys/mman.h>

namespace {
constexpr size_t HugePage = size_t(2) << 20;
// A block of a megabyte or more takes whole huge pages: at most as much again goes unused.
constexpr size_t MappedFrom = size_t(1) << 20;

size_t RoundUp(size_t bytes, size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

// A mapping of whole huge pages, aligned to them (a huge page lies only on its own boundary), and
// asked to be made of them; nullptr when the system gives no such mapping.
uint32_t* MapHugePages(size_t bytes)
{
    const size_t wanted = bytes + HugePage;
    void* mapped = ::mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* start = static_cast<uint8_t*>(mapped);
    auto* aligned = reinterpret_cast<uint8_t*>(RoundUp(reinterpret_cast<uintptr_t>(start), HugePage));
    // The spare ends either side of the aligned block go back at once.
    if (aligned > start) ::munmap(start, size_t(aligned - start));
    if (const size_t after = wanted - size_t(aligned - start) - bytes; after > 0) ::munmap(aligned + bytes, after);
    // Without huge pages (switched off, or none free) the block still serves, page by page.
    ::madvise(aligned, bytes, MADV_HUGEPAGE);
    return reinterpret_cast<uint32_t*>(aligned);
}
} // namespace

PixelMemory::PixelMemory(size_t count) : count_(count)
{
    if (count == 0) return;
    const size_t bytes = count * sizeof(uint32_t);
    if (bytes >= MappedFrom) {
        const size_t mapped = RoundUp(bytes, HugePage);
        if (uint32_t* block = MapHugePages(mapped)) {
            block_ = {block, Release{mapped}};
            data_ = block;
            return;
        }
    }
    block_ = {new uint32_t[count], Release{0}};
    data_ = block_.get();
}

PixelMemory::PixelMemory(std::vector<uint32_t> pixels)
    : vector_(std::move(pixels)), data_(vector_.data()), count_(vector_.size())
{
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : vector_(std::move(other.vector_)), block_(std::move(other.block_)), data_(std::exchange(other.data_, nullptr)),
      count_(std::exchange(other.count_, 0))
{
}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept
{
    vector_ = std::move(other.vector_);
    block_ = std::move(other.block_);
    data_ = std::exchange(other.data_, nullptr);
    count_ = std::exchange(other.count_, 0);
    return *this;
}

void PixelMemory::Release::operator()(uint32_t* block) const
{
    if (mappedBytes == 0)
        delete[] block;
    else
        ::munmap(block, mappedBytes);
}
