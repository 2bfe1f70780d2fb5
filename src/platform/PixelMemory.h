// The memory of a picture's pixels: either a vector handed over whole, or a block made for pixels
// about to be written, left unfilled. A large block is mapped in whole huge pages where the system
// offers them: giving a process new memory a page at a time costs more than writing the pixels,
// and a huge page comes in one go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class PixelMemory {
public:
    PixelMemory() = default;
    // Room for `count` pixels, to be written before they are read.
    explicit PixelMemory(size_t count);
    PixelMemory(std::vector<uint32_t> pixels);
    PixelMemory(PixelMemory&& other) noexcept;
    PixelMemory& operator=(PixelMemory&& other) noexcept;

    uint32_t* Data() { return data_; }
    const uint32_t* Data() const { return data_; }
    size_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }

private:
    struct Release {
        size_t mappedBytes;  // none: the block came from the free store
        void operator()(uint32_t* block) const;
    };
    std::vector<uint32_t> vector_;
    std::unique_ptr<uint32_t, Release> block_;
    uint32_t* data_ = nullptr;
    size_t count_ = 0;
};
