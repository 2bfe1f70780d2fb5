// Clearing the large tables without writing where they are zero already: memory that nothing has
// written costs nothing, and a clear must not make the process claim it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Compared against a block of zeros: the library's memcmp reads a vector at a time, which the
// compiler does not do for a loop of unknown length at this optimisation level, and the tables'
// untouched pages all read the one zero page, so the comparison runs from the cache.
inline bool IsAllZeroBytes(const void* bytes, size_t size)
{
    static constexpr unsigned char Zeros[4096] = {};
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t done = 0; done < size;) {
        const size_t block = std::min(size - done, sizeof Zeros);
        if (std::memcmp(p + done, Zeros, block) != 0) return false;
        done += block;
    }
    return true;
}

inline bool IsAllZero(const int32_t* values, size_t count)
{
    return IsAllZeroBytes(values, count * sizeof(int32_t));
}

inline void ZeroUnlessZero(int32_t* values, size_t count)
{
    if (!IsAllZero(values, count)) std::fill_n(values, count, 0);
}
