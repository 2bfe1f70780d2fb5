// Clearing the large tables without writing where they are zero already: memory that nothing has
// written costs nothing, and a clear must not make the process claim it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Without an early exit, so that the compiler reads the values a vector at a time.
inline bool IsAllZero(const int32_t* values, size_t count)
{
    int32_t any = 0;
    for (size_t i = 0; i < count; ++i) any |= values[i];
    return any == 0;
}

inline void ZeroUnlessZero(int32_t* values, size_t count)
{
    if (!IsAllZero(values, count)) std::fill_n(values, count, 0);
}
