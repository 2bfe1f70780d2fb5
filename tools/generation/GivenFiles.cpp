#include "generation/GivenFiles.h"

#include "generation/Fingerprint.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace generation {

namespace {

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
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

GivenFiles::GivenFiles(const fs::path& folder)
{
    std::error_code missing;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, missing)) {
        const std::string name = file.path().filename().string();
        if (file.is_regular_file() && name.front() != '.' && name != GivenFolderNote) files_[FoldedName(name)] = file.path();
    }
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
