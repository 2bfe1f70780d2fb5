// The list of the files the generator wrote into the data folder, with the hash of the recipe that
// made each and of the bytes it wrote. A file missing from it, or whose bytes changed since, was
// put there by someone else and is never overwritten.
#pragma once

#include <map>
#include <string>

namespace soundgen {

inline constexpr const char* ManifestFileName = ".soundgen-manifest";

struct ManifestEntry {
    std::string recipeHash;
    std::string fileHash;
};

using Manifest = std::map<std::string, ManifestEntry>;

// A missing manifest is empty; lines that cannot be read are left out (their files are then
// treated as someone else's) and reported.
Manifest ReadManifest(const std::string& path);
void WriteManifest(const std::string& path, const Manifest& manifest);

// The hash of a file's bytes as the manifest holds it; empty when the file cannot be read.
std::string FileHash(const std::string& path);
std::string HashHex(unsigned long long hash);

}  // namespace soundgen
