#include "generation/GivenFiles.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <fstream>
#include <new>
#include <stdexcept>

namespace fs = std::filesystem;

namespace generation {

namespace {

// The whole file, or an error naming it: a stream that runs out of memory half-way stops quietly,
// so what was read is held against the file's size.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    std::string bytes;
    if (in && !ec) {
        try {
            bytes.resize(size);
            in.read(bytes.data(), std::streamsize(size));
            if (uintmax_t(in.gcount()) == size) return bytes;
        } catch (const std::bad_alloc&) {
            throw std::runtime_error(path.string() + ": too large to copy (" + std::to_string(size) + " bytes)");
        }
    }
    throw std::runtime_error("cannot read " + path.string());
}

Fate Copy(MadeFiles& files, const fs::path& source, const std::string& name)
{
    const std::string bytes = ReadBytes(source);
    // Told apart from anything a generator makes under the name, so that its own file comes back
    // when the given file goes.
    const uint64_t recipe = Fingerprint("given file", Fingerprint(bytes));
    const Fate fate = files.Decide(name, recipe);
    if (fate == Fate::Make) files.Write(name, recipe, bytes);
    return fate;
}

}  // namespace

std::vector<fs::path> ListGivenFiles(const fs::path& folder)
{
    std::vector<fs::path> given;
    std::error_code missing;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, missing)) {
        const std::string name = file.path().filename().string();
        if (name.front() != '.' && name != GivenFolderNote) given.push_back(file.path());
    }
    std::sort(given.begin(), given.end());
    return given;
}

GivenFiles::GivenFiles(const fs::path& folder)
{
    std::error_code ec;
    for (const fs::path& file : ListGivenFiles(folder))
        if (fs::is_regular_file(file, ec)) files_[FoldedName(file.filename().string())] = file;
}

std::optional<Fate> GivenFiles::CopyInstead(MadeFiles& files, const std::string& name)
{
    const auto file = files_.find(FoldedName(name));
    if (file == files_.end()) return std::nullopt;
    const fs::path source = file->second;
    files_.erase(file);
    return Copy(files, source, name);
}

std::vector<std::pair<std::string, Fate>> GivenFiles::CopyTheRest(MadeFiles& files)
{
    std::vector<std::pair<std::string, Fate>> fates;
    for (const auto& [folded, source] : files_) {
        const std::string name = source.filename().string();
        fates.emplace_back(name, Copy(files, source, name));
    }
    files_.clear();
    return fates;
}

}  // namespace generation
