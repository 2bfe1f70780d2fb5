// Writes the game's picture set into the data folder from the catalogue in content/art/:
//   vizizide5_artgen <catalogue folder> <data folder> <font folder> [--jobs N]
// Draws only what is missing or was drawn from another catalogue row or another build of this tool,
// in parallel, and leaves every file it did not make as it finds it. The files of the catalogue
// folder's "files" folder are copied in place of the drawings of their names.
#include "Catalogue.h"
#include "ContactSheets.h"
#include "Faces.h"
#include "Lettering.h"
#include "PictureSet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {
int Run(const fs::path& catalogueFolder, const PictureSetPlace& place, unsigned jobs)
{
    const std::vector<PictureOrder> orders = ReadCatalogue(catalogueFolder);
    for (const PictureOrder& order : orders) CheckOrder(order);
    const LetteringSession session;
    const uint64_t tool = ToolFingerprint(place.fontFolder);
    const PictureSetReport report = UpdatePictureSet(orders, place, tool, jobs);
    if (!report.cutWords.empty()) {
        for (const std::string& picture : report.cutWords) std::cerr << "words do not fit on " << picture << '\n';
        throw std::runtime_error(std::to_string(report.cutWords.size()) + " pictures have words cut at their edges");
    }
    const size_t sheets = WriteContactSheets(orders, place.dataFolder, place.fontFolder, tool, jobs);
    std::printf("Pictures: %zu drawn, %zu up to date, %zu given, %zu left as found (not made here), %zu removed; "
                "%zu contact sheets drawn in %s\n",
                report.drawn, report.upToDate, report.given, report.kept, report.removed, sheets,
                (place.dataFolder / ContactSheetFolder).c_str());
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
        return Run(argv[1], {argv[2], fs::path(argv[1]) / "files", argv[3]}, jobs);
    } catch (const std::exception& e) {
        std::cerr << "vizizide5_artgen: " << e.what() << '\n';
        return 1;
    }
}
