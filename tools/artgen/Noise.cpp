/*
 * Hashes lattice corners into fixed values, blends the eight around a point into Noise, and sums
 * four octaves of that in Fractal.
 */
#include "Noise.h"

#include <cmath>

float Lattice(int x, int y, int z, uint64_t seed)
{
    // The casts to unsigned let negative coordinates wrap in a defined way before they are mixed.
    uint64_t h = seed ^ (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full) ^
                 (uint64_t(uint32_t(z)) * 0x165667B19E3779F9ull);
    h ^= h >> 29, h *= 0xBF58476D1CE4E5B9ull, h ^= h >> 32;
    return float(h & 0xFFFF) / 65535.0f;
}

float Noise(float x, float y, float z, uint64_t seed)
{
    // Floor, not a plain cast, puts -0.3 in cell -1 at fraction 0.7, so cells keep one width
    // across zero.
    const int ix = int(std::floor(x)), iy = int(std::floor(y)), iz = int(std::floor(z));
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float fx = smooth(x - float(ix)), fy = smooth(y - float(iy)), fz = smooth(z - float(iz));
    float result = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const int dx = corner & 1, dy = corner >> 1 & 1, dz = corner >> 2 & 1;
        const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy) * (dz ? fz : 1 - fz);
        result += weight * Lattice(ix + dx, iy + dy, iz + dz, seed);
    }
    return result;
}

float Fractal(float x, float y, float z, uint64_t seed)
{
    float sum = 0, amplitude = 0.5f, scale = 1;
    for (int octave = 0; octave < 4; ++octave, amplitude *= 0.5f, scale *= 2)
        sum += amplitude * Noise(x * scale, y * scale, z * scale, seed + uint64_t(octave));
    // 0.9375 is 0.5 + 0.25 + 0.125 + 0.0625, the sum of the amplitudes.
    return sum / 0.9375f;
}
