/*
 * Hashes bytes with 64-bit FNV-1a and keeps the record of made files as text, one line each: order
 * hash, content hash, name.
 */
#include "Manifest.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

uint64_t Fingerprint(const void* data, size_t length, uint64_t seed)
{
    uint64_t hash = seed;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

uint64_t Fingerprint(const std::string& text, uint64_t seed)
{
    return Fingerprint(text.data(), text.size(), seed);
}

uint64_t FileFingerprint(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::ostringstream bytes;
    // An empty file leaves this text empty and so hashes to the seed, which keeps it apart from
    // the 0 of a file that cannot be opened.
    bytes << in.rdbuf();
    return Fingerprint(bytes.str());
}

Manifest ReadManifest(const std::filesystem::path& folder)
{
    Manifest manifest;
    std::ifstream in(folder / ManifestName);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        MadeFile made;
        std::string name;
        // The name is the rest of the line, so it may hold spaces. Lines that do not parse are
        // skipped.
        if (fields >> std::hex >> made.order >> made.content && std::getline(fields >> std::ws, name) && !name.empty())
            manifest[name] = made;
    }
    return manifest;
}

void WriteManifest(const std::filesystem::path& folder, const Manifest& manifest)
{
    const auto path = folder / ManifestName;
    const auto fresh = folder / (std::string(ManifestName) + ".new");
    {
        std::ofstream out(fresh);
        out << std::hex << std::setfill('0');
        for (const auto& [name, made] : manifest)
            out << std::setw(16) << made.order << ' ' << std::setw(16) << made.content << ' ' << name << '\n';
        if (!out) throw std::runtime_error("cannot write " + fresh.string());
    }
    // The block above has closed the stream by now, and a throw in it leaves the old manifest in
    // place.
    std::filesystem::rename(fresh, path);
}
