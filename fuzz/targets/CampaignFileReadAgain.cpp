// The campaign file read again, as every new game and load reads it: over tables that hold it
// already, after a new game's clear, after another file. The input is the head of one or two files
// (split at the first NUL byte), each completed with empty lines to a whole file whose numbers and
// texts both start with the head. However it is
// read, a file that loads must leave the tables as a read of it from scratch does.
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "state/CampaignTables.h"
#include "state/DataFileLayout.h"
#include "state/DataFiles.h"
#include "state/Variables.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace {

namespace Layout = CampaignFile;

// The head, its last line ended, at the start of the numbers and again at the start of the texts,
// and the empty lines a whole file needs after each.
std::string WholeFile(std::string_view head)
{
    std::string lines(head);
    if (!lines.empty() && lines.back() != '\r' && lines.back() != '\n') lines += '\n';
    int64_t count = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == '\n' || (lines[i] == '\r' && (i + 1 == lines.size() || lines[i + 1] != '\n'))) ++count;
    std::string bytes = lines;
    for (int64_t line = count; line < Layout::NumberLines; ++line) bytes += "0\r\n";
    if (count >= Layout::NumberLines) return bytes;
    bytes += lines;
    for (int64_t line = Layout::NumberLines + count; line < Layout::Lines; ++line) bytes += "\r\n";
    return bytes;
}

// Everything the file fills, folded into one number.
size_t TablesPrint()
{
    const std::string_view data(reinterpret_cast<const char*>(&CampaignData), sizeof CampaignData);
    size_t print = std::hash<std::string_view>{}(data);
    size_t slot = 0;  // the text's place in the file's order
    for (int s = 0; s < Layout::Systems; ++s)
        for (int l = 0; l < Layout::Locations; ++l)
            for (int t = 0; t < Layout::Tiers; ++t)
                for (int k = 0; k < Layout::Steps; ++k)
                    for (int e = 0; e < Layout::Texts; ++e, ++slot)
                        if (const TableText& text = CampaignTexts[s][l][t][k][e]; !text.empty())
                            print = (print * 31 + slot) * 31 + std::hash<std::string>{}(text.str());
    return print;
}

struct File {
    std::filesystem::path path;
    bool loads = false;
    size_t print = 0;  // of the tables after a read from scratch
};

// A read from scratch: the tables written by hand and nothing moved aside, which a failed read of
// an empty file ensures.
void ReadFromScratch(File& file, const std::filesystem::path& empty)
{
    ClearGameState();
    (void)LoadCampaignFile(empty);
    WritableCampaignData();
    file.loads = LoadCampaignFile(file.path).Ok();
    if (file.loads) file.print = TablesPrint();
}

void ReadAgain(const File& file)
{
    const size_t before = TablesPrint();
    const bool loads = LoadCampaignFile(file.path).Ok();
    if (loads != file.loads) std::abort();
    if (TablesPrint() != (loads ? file.print : before)) std::abort();
}

} // namespace

VIZIZIDE_FUZZ_TARGET(CampaignFileReadAgain)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(input.find('\0'), input.size());
    const std::string first = WholeFile(input.substr(0, split));
    const std::string second = WholeFile(input.substr(std::min(split + 1, input.size())));
    File a{WriteScratchFile("a.vgx", reinterpret_cast<const uint8_t*>(first.data()), first.size())};
    File b{WriteScratchFile("b.vgx", reinterpret_cast<const uint8_t*>(second.data()), second.size())};
    const std::filesystem::path empty = WriteScratchFile("empty.vgx", data, 0);
    ReadFromScratch(a, empty);
    ReadFromScratch(b, empty);
    for (const File* next : {&a, &a, &b, &a}) ReadAgain(*next);
    for (const File* next : {&a, &b}) {
        ClearGameState();
        ReadAgain(*next);
        ReadAgain(*next);
    }
    return 0;
}
