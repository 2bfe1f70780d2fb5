#include "soundgen/SoundSet.h"

#include "generation/Fingerprint.h"
#include "generation/GivenFiles.h"
#include "generation/MadeFiles.h"
#include "generation/WorkPool.h"
#include "soundgen/Effect.h"
#include "soundgen/Music.h"
#include "soundgen/SoundFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>

namespace soundgen {

std::string MakeSoundFile(const Recipe& recipe, MixedSound& measured)
{
    if (recipe.header.kind == "effect") return WaveFileBytes(MixEffect(recipe, measured));
    RenderedTrack track = RenderTrack(recipe);
    MixTrack(recipe, track, measured);
    // The effects are checked together before anything is made, since the variants of one event
    // belong together; a track's mix hangs on its recipe alone, so it is checked as it is made.
    const std::vector<std::string> problems = CheckMix({measured});
    if (!problems.empty()) throw RecipeError(problems.front());
    std::vector<std::pair<std::string, std::string>> tags = {{"TITLE", recipe.fileName.substr(0, recipe.fileName.rfind('.'))}};
    if (track.loopFrames > 0) {
        tags.emplace_back("LOOPLENGTH", std::to_string(track.loopFrames));
        tags.emplace_back("LOOPCROSSFADE", std::to_string(track.crossfadeFrames));
    }
    return OggVorbisBytes(track.sound, static_cast<int>(generation::Fingerprint(recipe.fileName) & 0x7FFFFFFF), tags);
}

namespace {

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
                         const std::string& buildId, int jobs, const std::string& givenFolder)
{
    SetReport report;
    generation::MadeFiles files(folder, ManifestFileName);
    generation::GivenFiles given(givenFolder);
    auto note = [&](const std::string& name, generation::Fate fate) {
        if (fate == generation::Fate::Kept) report.kept.push_back(files.FileName(name));
        else report.given.push_back(name);
    };

    std::set<std::string> named;
    std::vector<const Recipe*> toMake;
    for (const Recipe& recipe : recipes) {
        if (!named.insert(recipe.fileName).second) {
            report.errors.push_back(recipe.header.where + ": a second recipe for " + recipe.fileName);
            continue;
        }
        if (const auto fate = given.CopyInstead(files, recipe.fileName)) {
            note(recipe.fileName, *fate);
            continue;
        }
        switch (files.Decide(recipe.fileName, generation::Fingerprint(recipe.text + buildId))) {
        case generation::Fate::Kept: report.kept.push_back(files.FileName(recipe.fileName)); break;
        case generation::Fate::UpToDate: report.upToDate.push_back(recipe.fileName); break;
        case generation::Fate::Make: toMake.push_back(&recipe); break;
        }
    }
    for (const auto& [name, fate] : given.CopyTheRest(files)) note(name, fate);
    std::stable_sort(toMake.begin(), toMake.end(), [](const Recipe* a, const Recipe* b) { return Cost(*a) > Cost(*b); });

    std::mutex lock;
    generation::RunWorkers(toMake.size(), unsigned(std::max(1, jobs)), [&](generation::WorkQueue& queue) {
        for (size_t index; queue.Take(index);) {
            const Recipe& recipe = *toMake[index];
            try {
                MixedSound measured;
                files.Write(recipe.fileName, generation::Fingerprint(recipe.text + buildId), MakeSoundFile(recipe, measured));
                std::lock_guard<std::mutex> guard(lock);
                report.made.push_back(recipe.fileName);
                if (recipe.header.kind == "track") report.tracks.push_back(measured);
            } catch (const std::exception& error) {
                files.Discard(recipe.fileName);
                std::lock_guard<std::mutex> guard(lock);
                report.errors.push_back(recipe.fileName + ": " + error.what());
            }
        }
    });
    report.removed = files.RemoveUnasked();
    files.Save();
    std::sort(report.made.begin(), report.made.end());
    std::sort(report.tracks.begin(), report.tracks.end(), [](const MixedSound& a, const MixedSound& b) { return a.fileName < b.fileName; });
    return report;
}

}  // namespace soundgen
