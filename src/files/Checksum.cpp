#include "files/Checksum.h"

#include <algorithm>
#include <cstring>

namespace {

// Odd multipliers with their bits well spread, which carry every input bit into the high half.
constexpr uint64_t Spread = 0x9FB21C651E98DF25u;
constexpr uint64_t Stir = 0xD6E8FEB86659FD93u;

uint64_t RotateLeft(uint64_t value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

uint64_t Word(const unsigned char* at)
{
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

uint64_t Mixed(uint64_t value)
{
    value ^= value >> 32;
    value *= Stir;
    value ^= value >> 29;
    value *= Spread;
    return value ^ (value >> 32);
}

} // namespace

void Checksum::AddBlocks(const unsigned char* blocks, size_t count)
{
    uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
    for (const unsigned char* end = blocks + count * BlockBytes; blocks < end; blocks += BlockBytes) {
        a = RotateLeft(a + Word(blocks) * Spread, 31) * Stir;
        b = RotateLeft(b + Word(blocks + 8) * Spread, 31) * Stir;
        c = RotateLeft(c + Word(blocks + 16) * Spread, 31) * Stir;
        d = RotateLeft(d + Word(blocks + 24) * Spread, 31) * Stir;
    }
    lanes_[0] = a;
    lanes_[1] = b;
    lanes_[2] = c;
    lanes_[3] = d;
}

void Checksum::Add(const void* bytes, size_t size)
{
    const auto* at = static_cast<const unsigned char*>(bytes);
    total_ += size;
    if (pendingBytes_ > 0) {
        const size_t taken = std::min(size, BlockBytes - pendingBytes_);
        std::memcpy(pending_ + pendingBytes_, at, taken);
        pendingBytes_ += taken;
        at += taken;
        size -= taken;
        if (pendingBytes_ < BlockBytes) return;
        AddBlocks(pending_, 1);
        pendingBytes_ = 0;
    }
    const size_t blocks = size / BlockBytes;
    AddBlocks(at, blocks);
    pendingBytes_ = size - blocks * BlockBytes;
    std::memcpy(pending_, at + blocks * BlockBytes, pendingBytes_);
}

uint64_t Checksum::Value() const
{
    // The lanes in turn, each turned apart from the others so that swapping two changes the sum,
    // then the bytes of an unfinished block and the count of all.
    uint64_t value = RotateLeft(lanes_[0], 1) + RotateLeft(lanes_[1], 7) + RotateLeft(lanes_[2], 12) +
                     RotateLeft(lanes_[3], 18);
    for (size_t i = 0; i < pendingBytes_; ++i) value = RotateLeft(value ^ (pending_[i] * Spread), 11) * Stir;
    return Mixed(value ^ total_);
}

uint64_t ChecksumOf(const void* bytes, size_t size)
{
    Checksum sum;
    sum.Add(bytes, size);
    return sum.Value();
}
