#include "soundgen/SoundSet.h"

#include "soundgen/Effect.h"
#include "soundgen/Loudness.h"
#include "soundgen/Manifest.h"
#include "soundgen/Mix.h"
#include "soundgen/Music.h"
#include "soundgen/SoundFiles.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace soundgen {

std::string MakeSoundFile(const Recipe& recipe)
{
    if (recipe.header.kind == "effect") {
        MixedEffect measured;
        return WaveFileBytes(MixEffect(recipe, measured));
    }
    RenderedTrack track = RenderTrack(recipe);
    SetLoudness({&track.sound.left, &track.sound.right});
    std::vector<std::pair<std::string, std::string>> tags = {{"TITLE", recipe.fileName.substr(0, recipe.fileName.rfind('.'))}};
    if (track.loopFrames > 0) {
        tags.emplace_back("LOOPLENGTH", std::to_string(track.loopFrames));
        tags.emplace_back("LOOPCROSSFADE", std::to_string(track.crossfadeFrames));
    }
    return OggVorbisBytes(track.sound, static_cast<int>(HashText(recipe.fileName) & 0x7FFFFFFF), tags);
}

namespace {

std::string Lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The folder's files by lower-case name: the game finds its files without regard to case, so a
// person's "Button.WAV" stands in for "button.wav".
std::map<std::string, std::string> FilesByLowerName(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        files[Lower(entry.path().filename().string())] = entry.path().filename().string();
    return files;
}

void WriteWhole(const fs::path& path, const std::string& bytes)
{
    fs::path temporary = path.parent_path() / ("." + path.filename().string() + ".new");
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

// Longer sounds first, so the last one to finish is short.
double Cost(const Recipe& recipe)
{
    double cost = recipe.header.kind == "track" ? 1000 : 0;
    for (const auto& [key, value] : recipe.header.values)
        if (key == "bars" || key == "length") cost += std::atof(value.c_str());
    return cost;
}

}  // namespace

SetReport UpdateSoundSet(const std::vector<Recipe>& recipes, const std::string& folder,
                         const std::string& buildId, int jobs)
{
    SetReport report;
    fs::path manifestPath = fs::path(folder) / ManifestFileName;
    Manifest manifest = ReadManifest(manifestPath.string());
    std::map<std::string, std::string> present = FilesByLowerName(folder);

    std::map<std::string, const Recipe*> byName;
    std::vector<const Recipe*> toMake;
    for (const Recipe& recipe : recipes) {
        if (!byName.emplace(recipe.fileName, &recipe).second) {
            report.errors.push_back(recipe.header.where + ": a second recipe for " + recipe.fileName);
            continue;
        }
        auto found = present.find(Lower(recipe.fileName));
        auto entry = manifest.find(recipe.fileName);
        if (found != present.end()) {
            bool ours = found->second == recipe.fileName && entry != manifest.end() &&
                        FileHash((fs::path(folder) / found->second).string()) == entry->second.fileHash;
            if (!ours) {
                report.kept.push_back(found->second);
                if (entry != manifest.end()) manifest.erase(entry);
                continue;
            }
            if (entry->second.recipeHash == HashHex(HashText(recipe.text + buildId))) {
                report.upToDate.push_back(recipe.fileName);
                continue;
            }
        }
        toMake.push_back(&recipe);
    }
    std::stable_sort(toMake.begin(), toMake.end(), [](const Recipe* a, const Recipe* b) { return Cost(*a) > Cost(*b); });

    std::mutex lock;
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t index; (index = next++) < toMake.size();) {
            const Recipe& recipe = *toMake[index];
            try {
                std::string bytes = MakeSoundFile(recipe);
                WriteWhole(fs::path(folder) / recipe.fileName, bytes);
                std::lock_guard<std::mutex> guard(lock);
                manifest[recipe.fileName] = {HashHex(HashText(recipe.text + buildId)), HashHex(HashText(bytes))};
                report.made.push_back(recipe.fileName);
            } catch (const std::exception& error) {
                std::lock_guard<std::mutex> guard(lock);
                report.errors.push_back(recipe.fileName + ": " + error.what());
            }
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < std::min<int>(jobs, static_cast<int>(toMake.size())); ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();

    // Files of recipes that are gone, as long as nobody changed them since.
    for (auto entry = manifest.begin(); entry != manifest.end();) {
        if (byName.count(entry->first)) {
            ++entry;
            continue;
        }
        fs::path path = fs::path(folder) / entry->first;
        if (FileHash(path.string()) == entry->second.fileHash) {
            std::error_code ec;
            fs::remove(path, ec);
            report.removed.push_back(entry->first);
        }
        entry = manifest.erase(entry);
    }
    WriteManifest(manifestPath.string(), manifest);
    std::sort(report.made.begin(), report.made.end());
    return report;
}

}  // namespace soundgen
