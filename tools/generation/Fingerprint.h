// The fingerprints the generators keep of what they made: 64-bit FNV-1a of bytes, of a text or of a
// whole file. Not for security: for noticing that a recipe, a generator or a file changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace generation {

inline constexpr uint64_t FingerprintStart = 14695981039346656037ull;

// Named apart from the text's, so that Fingerprint("text", seed) never takes the seed for a length.
uint64_t BytesFingerprint(const void* data, size_t length, uint64_t seed = FingerprintStart);
uint64_t Fingerprint(const std::string& text, uint64_t seed = FingerprintStart);
// The fingerprint of a whole file's bytes; 0 when it cannot be read.
uint64_t FileFingerprint(const std::filesystem::path& path);

}  // namespace generation
