// A fuzz target: one reader of outside bytes, fed whatever the fuzzer makes. Each target lives in
// fuzz/targets/<Name>.cpp and is written as
//
//     VIZIZIDE_FUZZ_TARGET(Name)
//     {
//         ... hand data[0..size) to the reader; return 0 ...
//     }
//
// The same file builds into its own libFuzzer program (`make fuzz`) and into the test program, which
// replays every file of fuzz/corpus/<Name>/ (small seeds) and fuzz/crashes/<Name>/ (every input that
// once crashed) through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using FuzzEntry = int (*)(const uint8_t* data, size_t size);

struct FuzzTargetInfo {
    std::string name;
    FuzzEntry entry;
};

// Every target linked into the program.
const std::vector<FuzzTargetInfo>& FuzzTargets();

struct FuzzTargetRegistration {
    FuzzTargetRegistration(const char* name, FuzzEntry entry);
};

#define VIZIZIDE_FUZZ_TARGET(Name)                                                                  \
    static int FuzzEntry_##Name(const uint8_t* data, size_t size);                                 \
    static const FuzzTargetRegistration fuzzRegistration_##Name(#Name, FuzzEntry_##Name);          \
    static int FuzzEntry_##Name([[maybe_unused]] const uint8_t* data, [[maybe_unused]] size_t size)
