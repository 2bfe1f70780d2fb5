// Writes the game's picture set into the data folder from the catalogue in content/art/:
//   vizizide5_artgen <catalogue folder> <data folder> <font folder> [--jobs N]
// Draws only what is missing or was drawn from another catalogue row or another build of this tool,
// in parallel, and leaves every file it did not make as it finds it.
#include "Catalogue.h"
#include "ContactSheets.h"
#include "Faces.h"
#include "Lettering.h"
#include "Manifest.h"
#include "PictureFiles.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Job {
    const PictureOrder* order;
    std::string fileName;  // as it stands in the folder, or the catalogue's name for a new file
    uint64_t fingerprint;
};

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// What every picture depends on besides its row: this program and the fonts it writes with.
uint64_t ToolFingerprint(const fs::path& fontFolder)
{
    uint64_t seed = FileFingerprint("/proc/self/exe");
    for (const char* font : FontFiles()) seed = Fingerprint(std::to_string(FileFingerprint(fontFolder / font)), seed);
    return seed;
}

void WriteWhole(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    const fs::path fresh = path.parent_path() / ("." + path.filename().string() + ".artgen");
    {
        std::ofstream out(fresh, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + fresh.string());
    }
    fs::rename(fresh, path);
}

int Run(const fs::path& catalogueFolder, const fs::path& dataFolder, const fs::path& fontFolder, unsigned jobCount)
{
    const std::vector<PictureOrder> orders = ReadCatalogue(catalogueFolder);
    for (const PictureOrder& order : orders) CheckOrder(order);
    fs::create_directories(dataFolder);
    const Manifest previous = ReadManifest(dataFolder);
    std::unordered_map<std::string, std::string> present;  // lower-case name -> name in the folder
    for (const auto& entry : fs::directory_iterator(dataFolder)) present[Lower(entry.path().filename().string())] = entry.path().filename().string();

    const uint64_t tool = ToolFingerprint(fontFolder);
    Manifest made;
    std::vector<Job> jobs;
    size_t keptAsFound = 0;
    for (const PictureOrder& order : orders) {
        const uint64_t fingerprint = Fingerprint(order.Key(), tool);
        auto file = present.find(Lower(order.name));
        if (file == present.end()) {
            jobs.push_back({&order, order.name, fingerprint});
            continue;
        }
        auto mine = previous.find(file->second);
        if (mine == previous.end() || FileFingerprint(dataFolder / file->second) != mine->second.content) {
            ++keptAsFound;  // a person's picture
            continue;
        }
        if (mine->second.order == fingerprint)
            made[file->second] = mine->second;
        else
            jobs.push_back({&order, file->second, fingerprint});
    }

    // Pictures this tool made that the catalogue no longer names go, unless a person changed them.
    std::set<std::string> ordered;
    for (const PictureOrder& order : orders) ordered.insert(Lower(order.name));
    size_t removed = 0;
    for (const auto& [name, file] : previous)
        if (!ordered.count(Lower(name)) && FileFingerprint(dataFolder / name) == file.content) {
            fs::remove(dataFolder / name);
            ++removed;
        }

    std::mutex madeLock;
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::vector<std::string> clipped;  // "picture: words" for every picture whose words did not fit
    auto work = [&] {
        try {
            Lettering lettering(fontFolder.string());
            for (size_t i = next++; i < jobs.size(); i = next++) {
                const Job& job = jobs[i];
                const Raster picture = DrawPicture(*job.order, lettering);
                const std::vector<std::string> cut = lettering.TakeCutWords();
                if (!cut.empty()) {
                    // Not written, and an older drawing of ours goes, so that the next run tries again.
                    fs::remove(dataFolder / job.fileName);
                    std::lock_guard lock(madeLock);
                    for (const std::string& words : cut) clipped.push_back(job.fileName + ": " + words);
                    continue;
                }
                const std::vector<uint8_t> bytes = EncodePictureFile(picture, job.fileName, job.order->Has("lossless"));
                WriteWhole(dataFolder / job.fileName, bytes);
                std::lock_guard lock(madeLock);
                made[job.fileName] = {job.fingerprint, Fingerprint(bytes.data(), bytes.size())};
            }
        } catch (...) {
            std::lock_guard lock(madeLock);
            if (!failure) failure = std::current_exception();
            next = jobs.size();
        }
    };
    const LetteringSession session;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(1u, jobCount); ++t) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    WriteManifest(dataFolder, made);  // also after a failure: what was written is still ours
    const size_t sheets = failure || !clipped.empty() ? 0 : WriteContactSheets(orders, dataFolder, fontFolder.string(), tool, jobCount);
    if (failure) std::rethrow_exception(failure);
    if (!clipped.empty()) {
        std::sort(clipped.begin(), clipped.end());
        for (const std::string& picture : clipped) std::cerr << "words do not fit on " << picture << '\n';
        throw std::runtime_error(std::to_string(clipped.size()) + " pictures have words cut at their edges");
    }

    std::printf("Pictures: %zu drawn, %zu up to date, %zu left as found (not made here), %zu removed; %zu contact sheets drawn in %s\n",
                jobs.size(), made.size() - jobs.size(), keptAsFound, removed, sheets, (dataFolder / ContactSheetFolder).c_str());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: vizizide5_artgen <catalogue folder> <data folder> <font folder> [--jobs N]\n";
        return 2;
    }
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    if (argc >= 6 && std::string(argv[4]) == "--jobs") jobs = unsigned(std::max(1, std::atoi(argv[5])));
    try {
        return Run(argv[1], argv[2], argv[3], jobs);
    } catch (const std::exception& e) {
        std::cerr << "vizizide5_artgen: " << e.what() << '\n';
        return 1;
    }
}
