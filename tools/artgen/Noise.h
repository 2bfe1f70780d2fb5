// Smooth value noise over space, seeded by a picture's name: the same seed and place always give
// the same value, so surfaces, clouds and fields come out alike on every build.
#pragma once

#include <cstdint>

// A number from 0 to 1 for one point of the integer lattice.
float Lattice(int x, int y, int z, uint64_t seed);
// Smoothly interpolated lattice values, 0 to 1.
float Noise(float x, float y, float z, uint64_t seed);
// Four octaves of Noise, each twice as fine and half as strong; 0 to 1.
float Fractal(float x, float y, float z, uint64_t seed);
