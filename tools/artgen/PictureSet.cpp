/*
 * Brings a folder of generated pictures up to date with a list of orders, drawing only what
 * changed. Each order first gives way to a picture a person supplied; otherwise its recipe, a
 * fingerprint of the order and the tool, decides whether the file is kept, current or to be drawn.
 * Deciding runs on one thread and fills a job list, which worker threads then draw, encode and
 * write. The manifest is saved at the end, also when a worker throws.
 */
#include "PictureSet.h"

#include "Faces.h"
#include "Lettering.h"
#include "PictureFiles.h"

#include "generation/Fingerprint.h"
#include "generation/GivenFiles.h"
#include "generation/MadeFiles.h"
#include "generation/WorkPool.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <mutex>

namespace fs = std::filesystem;

namespace {
// Lets notOurs match names without regard to case.
std::string Lower(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

struct Job {
    // Points into the caller's orders, which must stay in place until the workers are done.
    const PictureOrder* order;
    uint64_t recipe;
};
} // namespace

std::string SmallDrawingOf(const std::string& name)
{
    static const std::regex small(R"((.+)@\d+x\d+(\.[A-Za-z]+))");
    std::smatch part;
    return std::regex_match(name, part, small) ? part[1].str() + part[2].str() : "";
}

uint64_t ToolFingerprint(const std::string& fontFolder)
{
    // The running program's own file on Linux, so a rebuilt tool with different bytes changes
    // every recipe.
    uint64_t seed = generation::FileFingerprint("/proc/self/exe");
    for (const char* font : FontFiles())
        seed = generation::Fingerprint(std::to_string(generation::FileFingerprint(fs::path(fontFolder) / font)), seed);
    return seed;
}

PictureSetReport UpdatePictureSet(const std::vector<PictureOrder>& orders, const PictureSetPlace& place, uint64_t tool, unsigned jobs)
{
    PictureSetReport report;
    generation::MadeFiles files(place.dataFolder, PictureManifestName);
    generation::GivenFiles given(place.givenFolder);
    // Any fate but Kept counts as given.
    auto count = [&](generation::Fate fate) { ++(fate == generation::Fate::Kept ? report.kept : report.given); };
    std::vector<Job> toDraw;
    // The pictures that are a person's rather than drawn here: their small drawings would show our
    // drawing in place of theirs, so they are not drawn (and go, when drawn before).
    std::set<std::string> notOurs;
    auto consider = [&](const PictureOrder& order) {
        if (const auto fate = given.CopyInstead(files, order.name)) {
            count(*fate);
            notOurs.insert(Lower(order.name));
            return;
        }
        const uint64_t recipe = generation::Fingerprint(order.Key(), tool);
        switch (files.Decide(order.name, recipe)) {
        case generation::Fate::Kept: ++report.kept, notOurs.insert(Lower(order.name)); break;
        case generation::Fate::UpToDate: ++report.upToDate; break;
        case generation::Fate::Make: toDraw.push_back({&order, recipe}); break;
        }
    };
    // Full pictures go first, because the second pass needs notOurs complete, wherever the small
    // drawing stands in the list.
    for (const PictureOrder& order : orders)
        if (SmallDrawingOf(order.name).empty()) consider(order);
    for (const PictureOrder& order : orders)
        if (const std::string of = SmallDrawingOf(order.name); !of.empty() && !notOurs.count(Lower(of))) consider(order);
    for (const auto& [name, fate] : given.CopyTheRest(files)) count(fate);
    // Only after every order and given file has been dealt with, or wanted files would still look
    // unasked.
    report.removed = files.RemoveUnasked().size();

    std::mutex reportLock;
    // Held in this scope so that it outlives the Lettering objects of all workers.
    const LetteringSession session;
    try {
        generation::RunWorkers(toDraw.size(), jobs, [&](generation::WorkQueue& queue) {
            // One per worker, reused for all its jobs, so cut words collected there belong to the
            // picture just drawn.
            Lettering lettering(place.fontFolder);
            for (size_t i; queue.Take(i);) {
                const Job& job = toDraw[i];
                const Raster picture = DrawPicture(*job.order, lettering);
                const std::vector<std::string> cut = lettering.TakeCutWords();
                if (!cut.empty()) {
                    // A picture whose words didn't fit is not written; it is reported instead and
                    // not counted as drawn.
                    files.Discard(job.order->name);
                    std::lock_guard lock(reportLock);
                    for (const std::string& words : cut) report.cutWords.push_back(job.order->name + ": " + words);
                    continue;
                }
                const std::vector<uint8_t> bytes = EncodePictureFile(picture, files.FileName(job.order->name), job.order->Has("lossless"));
                files.Write(job.order->name, job.recipe, std::string(bytes.begin(), bytes.end()));
                // Taken only for the counter, so drawing and encoding run in parallel.
                std::lock_guard lock(reportLock);
                ++report.drawn;
            }
        });
    } catch (...) {
        files.Save();  // what was written is still the generator's
        throw;
    }
    files.Save();
    // Workers finish in varying order; sorting gives the same report each time.
    std::sort(report.cutWords.begin(), report.cutWords.end());
    return report;
}
