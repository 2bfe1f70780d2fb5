/*
 * Keeps the manifest as text, one line per file, and makes the hashes it holds. HashHex pads to 16
 * digits, and ReadManifest refuses a line whose hashes have another length, so the two must change
 * together.
 */
#include "soundgen/Manifest.h"

#include "soundgen/Synth.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace soundgen {

std::string HashHex(unsigned long long hash)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", hash);
    return text;
}

std::string FileHash(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // The empty string cannot be mistaken for a real hash, which has 16 digits.
    if (!file) return "";
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return HashHex(HashText(bytes.str()));
}

Manifest ReadManifest(const std::string& path)
{
    Manifest manifest;
    std::ifstream file(path);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        // "<recipe hash> <file hash> <file name>"
        std::istringstream fields(line);
        ManifestEntry entry;
        std::string name;
        fields >> entry.recipeHash >> entry.fileHash >> std::ws;
        // Takes the rest of the line, so a file name may contain spaces.
        std::getline(fields, name);
        if (entry.recipeHash.size() != 16 || entry.fileHash.size() != 16 || name.empty()) {
            std::fprintf(stderr, "%s:%d: not a line of the sound manifest; its file is left alone\n", path.c_str(), number);
            continue;
        }
        // If a name occurs twice, the later line wins.
        manifest[name] = entry;
    }
    return manifest;
}

void WriteManifest(const std::string& path, const Manifest& manifest)
{
    std::string temporary = path + ".new";
    {
        // Written beside the manifest and closed by the end of this scope before the rename, so a
        // failed write leaves the old manifest as it was.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& [name, entry] : manifest) file << entry.recipeHash << ' ' << entry.fileHash << ' ' << name << '\n';
        if (!file.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace soundgen
