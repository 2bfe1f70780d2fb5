/*
 * Hashes bytes one at a time into 64 bits; the text and file versions both end in
 * BytesFingerprint.
 */
#include "generation/Fingerprint.h"

#include <fstream>
#include <sstream>

namespace generation {

uint64_t BytesFingerprint(const void* data, size_t length, uint64_t seed)
{
    // Passing an earlier result as the seed continues that hash, as if both runs of bytes were
    // one.
    uint64_t hash = seed;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

uint64_t Fingerprint(const std::string& text, uint64_t seed)
{
    return BytesFingerprint(text.data(), text.size(), seed);
}

uint64_t FileFingerprint(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Fingerprint(bytes.str());
}

}  // namespace generation
