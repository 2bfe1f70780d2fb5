/*
 * Decides which generated files to make, keep or remove, by comparing the folder with the manifest
 * of the last run. The constructor loads both, Decide settles each name and the spelling to write
 * it under, and Write or Discard then acts on that spelling. RemoveUnasked and Save rely on the
 * names Decide has collected, so they come after all the Decide calls. The lock guards made_, but
 * Write looks up fileNames_ outside it, so Decide must not run alongside Write.
 */
#include "generation/MadeFiles.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace generation {

namespace {

// Writes to a dotted sibling in the same folder and renames it over the target, so a failed write
// leaves the old file whole. The inner block closes the stream before the rename.
void WriteWhole(const fs::path& path, const std::string& bytes)
{
    const fs::path fresh = path.parent_path() / ("." + path.filename().string() + ".new");
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + fresh.string());
    }
    fs::rename(fresh, path);
}

}  // namespace

MadeFiles::MadeFiles(fs::path folder, std::string manifestName) : folder_(std::move(folder)), manifestName_(std::move(manifestName))
{
    fs::create_directories(folder_);
    // "<recipe> <content> <name>", the fingerprints in 16 hexadecimal digits. A line that cannot be
    // read leaves its file to be taken for a person's, which is the safe side.
    std::ifstream in(folder_ / manifestName_);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Entry entry;
        std::string name;
        // The name is the rest of the line, so it may hold spaces.
        if (fields >> std::hex >> entry.recipe >> entry.content && std::getline(fields >> std::ws, name) && !name.empty())
            previous_[name] = entry;
    }
    for (const fs::directory_entry& file : fs::directory_iterator(folder_)) {
        const std::string name = file.path().filename().string();
        present_[FoldedName(name)].push_back(name);
    }
}

bool MadeFiles::Mine(const std::string& fileName) const
{
    auto entry = previous_.find(fileName);
    // A file that is gone hashes to 0, which does not match its recorded content, so it does not
    // count as the generator's.
    return entry != previous_.end() && FileFingerprint(folder_ / fileName) == entry->second.content;
}

Fate MadeFiles::Decide(const std::string& name, uint64_t recipe)
{
    const std::string lower = FoldedName(name);
    asked_.insert(lower);
    fileNames_[lower] = name;
    auto present = present_.find(lower);
    if (present == present_.end()) return Fate::Make;
    // One changed or unlisted spelling is enough to keep the generator away: with "Icon.png" from
    // a person beside a generated "icon.png", the result is Kept and the name points to
    // "Icon.png".
    for (const std::string& fileName : present->second)
        if (!Mine(fileName)) {
            fileNames_[lower] = fileName;
            return Fate::Kept;
        }
    const std::string& mine = present->second.front();
    fileNames_[lower] = mine;
    // The loop above found every spelling in previous_, so at() cannot throw here.
    if (previous_.at(mine).recipe != recipe) return Fate::Make;
    std::lock_guard guard(lock_);
    made_[mine] = previous_.at(mine);
    return Fate::UpToDate;
}

std::string MadeFiles::FileName(const std::string& name) const
{
    auto fileName = fileNames_.find(FoldedName(name));
    return fileName == fileNames_.end() ? name : fileName->second;
}

void MadeFiles::Write(const std::string& name, uint64_t recipe, const std::string& bytes)
{
    const std::string target = FileName(name);
    WriteWhole(folder_ / target, bytes);
    std::lock_guard guard(lock_);
    made_[target] = {recipe, Fingerprint(bytes)};
}

void MadeFiles::Discard(const std::string& name)
{
    const std::string target = FileName(name);
    std::lock_guard guard(lock_);
    // A file recorded this run goes without a content check; an earlier one must still match its
    // manifest entry, so a person's file stays.
    if (made_.erase(target) || Mine(target)) {
        std::error_code ignored;
        fs::remove(folder_ / target, ignored);
    }
    previous_.erase(target);
}

std::vector<std::string> MadeFiles::RemoveUnasked()
{
    std::vector<std::string> removed;
    for (const auto& [name, entry] : previous_) {
        if (asked_.count(FoldedName(name)) || !Mine(name)) continue;
        std::error_code failed;
        // remove returns false when nothing was deleted, so the list holds only files that really
        // went.
        if (fs::remove(folder_ / name, failed)) removed.push_back(name);
    }
    return removed;
}

void MadeFiles::Save()
{
    const fs::path path = folder_ / manifestName_;
    const fs::path fresh = folder_ / (manifestName_ + ".new");
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << std::hex << std::setfill('0');
        std::lock_guard guard(lock_);
        // This run's entries go in first and emplace does not replace them. An earlier file still
        // waiting to be remade keeps its old recipe, so the next Decide returns Make again.
        std::map<std::string, Entry> kept = made_;
        for (const auto& [name, entry] : previous_)
            if (asked_.count(FoldedName(name)) && Mine(name)) kept.emplace(name, entry);
        for (const auto& [name, entry] : kept)
            out << std::setw(16) << entry.recipe << ' ' << std::setw(16) << entry.content << ' ' << name << '\n';
        if (!out.flush()) throw std::runtime_error("cannot write " + fresh.string());
    }
    fs::rename(fresh, path);
}

std::string FoldedName(std::string name)
{
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace generation
