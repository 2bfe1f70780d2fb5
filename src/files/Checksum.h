// A checksum of the bytes of a file the game keeps for itself, to tell one whose bytes were damaged
// since it was written: any changed, lost or swapped bytes change it. Not a guard against anyone
// who means to forge a file.
#pragma once

#include <cstddef>
#include <cstdint>

// Bytes are added in pieces of any size; the value is the same however they were cut.
class Checksum {
public:
    void Add(const void* bytes, size_t size);
    uint64_t Value() const;

private:
    static constexpr size_t BlockBytes = 32;
    // Four lanes, each taking every fourth 8-byte word of a block, so that the processor works on
    // them side by side.
    uint64_t lanes_[4] = {0x9E3779B97F4A7C15u, 0xC2B2AE3D27D4EB4Fu, 0x165667B19E3779F9u, 0x27D4EB2F165667C5u};
    unsigned char pending_[BlockBytes] = {};  // the start of a block not yet whole
    size_t pendingBytes_ = 0;
    uint64_t total_ = 0;

    void AddBlocks(const unsigned char* blocks, size_t count);
};

// The checksum of one block of bytes.
uint64_t ChecksumOf(const void* bytes, size_t size);
