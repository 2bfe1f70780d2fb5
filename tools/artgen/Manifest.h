// What the generator made, kept beside the pictures in the data folder: a file it did not make, or
// one that was changed after it made it, is a person's and is never written over or removed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

uint64_t Fingerprint(const void* data, size_t length, uint64_t seed = 14695981039346656037ull);
uint64_t Fingerprint(const std::string& text, uint64_t seed = 14695981039346656037ull);
// The fingerprint of a whole file's bytes; nullopt-like 0 when it cannot be read.
uint64_t FileFingerprint(const std::filesystem::path& path);

struct MadeFile {
    uint64_t order = 0;    // fingerprint of what it was drawn from
    uint64_t content = 0;  // fingerprint of the bytes written
};

using Manifest = std::map<std::string, MadeFile>;  // by file name

inline constexpr const char* ManifestName = ".vizizide5-artgen-manifest";

Manifest ReadManifest(const std::filesystem::path& folder);
// Written whole beside the old one, then moved over it.
void WriteManifest(const std::filesystem::path& folder, const Manifest& manifest);
