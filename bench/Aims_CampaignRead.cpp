// The campaign file's read as the player waits for it: the first in the program, when a new game
// starts, into tables that nothing has touched yet. Each measurement runs in a process forked
// before anything else ran, so that every one is a first read, beside a raw read of the same bytes
// into memory as new, timed just before it in the same process: both pay for the memory they
// touch first. A second read and a raw read into the same buffer again are shown beside them. All
// in processor time, which other programs on a shared machine do not lengthen; the file is in the
// system's cache throughout.
#include "Aims.h"

#include "files/Folders.h"
#include "state/DataFileLayout.h"
#include "state/DataFiles.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double CampaignReadRatio = 2.0;  // times a raw read
constexpr int FreshPrograms = 9;

struct ReadTimes {
    std::vector<double> first, rawIntoNewMemory, second, rawAgain;
};

} // namespace

AimResult MeasureCampaignFirstRead()
{
    const std::filesystem::path file = ProgramFilePath(std::string(CampaignFile::Stem) + CampaignFile::Extension);
    ReadTimes times;
    std::string failure;
    for (int i = 0; i < FreshPrograms; ++i) {
        const std::string text = InForkedProcess([&file] {
            std::vector<char> buffer;
            const double rawIntoNewMemory = ThreadCpuMs([&] { RawRead(file, buffer); });
            const double rawAgain = ThreadCpuMs([&] { RawRead(file, buffer); });
            DataFileStatus read;
            const double first = ThreadCpuMs([&] { read = LoadCampaignFile(file); });
            if (!read.Ok()) throw std::runtime_error(read.error);
            const double second = ThreadCpuMs([&] { read = LoadCampaignFile(file); });
            return FormatAim("%f %f %f %f", first, rawIntoNewMemory, second, rawAgain);
        }, &failure);
        double first = 0, rawIntoNewMemory = 0, second = 0, rawAgain = 0;
        if (std::sscanf(text.c_str(), "%lf %lf %lf %lf", &first, &rawIntoNewMemory, &second, &rawAgain) != 4) continue;
        times.first.push_back(first);
        times.rawIntoNewMemory.push_back(rawIntoNewMemory);
        times.second.push_back(second);
        times.rawAgain.push_back(rawAgain);
    }
    const std::string figure = "campaign file, first read in a fresh program";
    if (times.first.empty()) return NotMeasured(figure, failure);
    return RatioAim(figure, CampaignReadRatio, Median(times.first),
                    Median(times.rawIntoNewMemory),
                    FormatAim(" into new memory; a second read %.1f ms, raw %.1f ms; processor time, medians of %zu "
                              "fresh programs%s",
                              Median(times.second), Median(times.rawAgain), times.first.size(), HeadlessDriver));
}
